#pragma once

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

class ShootingGalleryTarget;

// One target of a wave with its timing.
class ShootingGallerySpawn : public engine::Ref {
public:
    static ShootingGallerySpawn* create(ShootingGalleryTarget* target, float delay, float stay);

    ShootingGalleryTarget* getTarget() const { return target_; }
    void setTarget(ShootingGalleryTarget* target);
    // Seconds from this spawn getting its cell to the next spawn's queueing.
    float getDelay() const { return delay_; }
    void setDelay(float delay) { delay_ = delay; }
    // Seconds the target stays up after entering.
    float getStay() const { return stay_; }
    void setStay(float stay) { stay_ = stay; }

private:
    ShootingGallerySpawn(ShootingGalleryTarget* target, float delay, float stay);

    engine::RefPtr<ShootingGalleryTarget> target_;
    float delay_;
    float stay_;
};

#pragma once

#include "engine/base/RefPtr.h"
#include "engine/render/FrameAnimation.h"
#include "engine/time/ActionInterval.h"

namespace engine {

class Sprite;
class SpriteFrame;

// Plays a frame animation on a sprite: frame i (of n, counting through all
// loops) shows from i × delay seconds on; the duration is n × delay × loops.
// Ends on the last frame unless the animation restores the original one.
class Animate : public ActionInterval {
public:
    static Animate* create(FrameAnimation* animation);

    FrameAnimation* getAnimation() const { return animation_.get(); }

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

protected:
    explicit Animate(FrameAnimation* animation);

private:
    RefPtr<FrameAnimation> animation_;
    RefPtr<SpriteFrame> originalFrame_;
    Sprite* sprite_ = nullptr;
    // Index shown last over all loops; -1 before the first.
    long shown_ = -1;
};

} // namespace engine

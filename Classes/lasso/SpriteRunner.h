#pragma once

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

class LassoSprite;

// An animal that has just run off the screen, with the seconds it still
// runs out of sight before it escapes. Travels to animalDidGoOffScreen.
class SpriteRunner : public engine::Ref {
public:
    static SpriteRunner* create(LassoSprite* sprite, float duration);

    LassoSprite* getSprite() const { return sprite_; }
    void setSprite(LassoSprite* sprite);
    float getDuration() const { return duration_; }
    void setDuration(float duration) { duration_ = duration; }

private:
    SpriteRunner(LassoSprite* sprite, float duration);

    engine::RefPtr<LassoSprite> sprite_;
    float duration_; // seconds
};

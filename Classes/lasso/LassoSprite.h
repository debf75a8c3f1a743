#pragma once

#include "lasso/LassoAnimal.h"
#include "sprites/AnimatedSprite.h"
#include "sprites/Animation.h"

namespace engine {
class Ref;
}

// A cow or bull on the playfield. Its state picks its animation: running
// (a bull's charge restarts itself, vibrating each time), slowed (a bull's
// trot) or caught (once, then the completion).
class LassoSprite : public AnimatedSprite {
public:
    // The puff an animal leaves when its capture is done.
    static constexpr char kAnimalPopAnimation[] = "Steerstorm/Cow_pop";
    static constexpr int kBullChargeVibration = 10;

    // A running animal of the type.
    static LassoSprite* create(LassoAnimal type);
    // The animation of the animal in that state, with whether it loops; a
    // running bull's charge does not loop (it restarts itself).
    static Animation animationForAnimalState(LassoAnimal type, LassoAnimalState state);

    virtual LassoAnimal getType() const { return type_; }
    virtual LassoAnimalState getState() const { return state_; }
    virtual void setType(LassoAnimal type) { type_ = type; }
    // Stores the state and plays its animation; only the caught animation
    // runs callback(object) when it ends (target and object retained until
    // then).
    virtual void setState(LassoAnimalState state, engine::Ref* target = nullptr, AnimationCallback callback = {},
                          engine::Ref* object = nullptr);

    // One charge of a running bull, then the next.
    void playBullRunningAnimation(engine::Ref* object);
    // The pop, after which the animal leaves its parent.
    void playPopAnimation();
    void popAnimationDidFinish(engine::Ref* object);

protected:
    LassoSprite() = default;

private:
    LassoAnimal type_ = LassoAnimalCow3;
    LassoAnimalState state_ = LassoAnimalStateRunning;
};

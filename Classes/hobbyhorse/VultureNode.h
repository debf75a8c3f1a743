#pragma once

#include "sprites/AnimatedPhysicsSprite.h"

// A vulture gliding in the sky behind the course: it rocks gently and flaps
// its wings now and then.
class VultureNode : public AnimatedPhysicsSprite {
public:
    static constexpr char kFlapAnimation[] = "HobbyHorseJumping/Vulture";

    static VultureNode* create();

    // One flap; the next comes 0.1 to 2 s after it ends.
    void playFlapAnimation(float dt);
    void scheduleFlap(engine::Ref* object);

    // Starts the rocking and the first flap.
    void onEnterTransitionDidFinish() override;
    void onExit() override;

protected:
    VultureNode() = default;
    bool init() override;
};

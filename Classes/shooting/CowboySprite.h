#pragma once

#include "sprites/AnimatedSprite.h"

#include "engine/scene/DeferredJobs.h"

namespace engine {
class Ref;
}

// The player's cowboy at the bottom of the shooting games. Every animation
// plays once at the default frame rate.
class CowboySprite : public AnimatedSprite {
public:
    static constexpr char kReadyImage[] = "SHOOTING GALLERY/CB_PlayerReady.png";
    static constexpr char kShootAnimation[] = "CB_PlayerShoot";
    static constexpr char kReloadAnimation[] = "CB_PlayerReload";
    static constexpr char kDeathAnimation[] = "Deaths/Death_07";
    static constexpr char kEnterAnimation[] = "CB_PlayerEnter";

    // Preloads the four animations, one a frame once the cowboy is on the
    // stage (the walk-in first), so that building a level never loads them
    // all in one frame.
    static CowboySprite* create();

    // The still image of the cowboy ready to draw.
    void standReadyToDraw();
    void playShootAnimation();
    void playReloadAnimation();
    void playDeathAnimation();
    // The walk-in, then callback(object) (target and object retained until
    // then).
    void playEnterAnimation(engine::Ref* target, AnimationCallback callback, engine::Ref* object);

protected:
    CowboySprite() = default;

private:
    engine::DeferredJobs preloads_{*this, "preloads"};
};

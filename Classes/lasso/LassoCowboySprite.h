#pragma once

#include "lasso/RopeThrowType.h"
#include "sprites/AnimatedSprite.h"

#include <map>
#include <string>

namespace engine {
class Ref;
}

// The roping cowboy in his bottom corner: he starts, swings his rope in a
// loop, and throws with a sound for the throw's length and size.
class LassoCowboySprite : public AnimatedSprite {
public:
    static constexpr char kStartAnimation[] = "Steerstorm/LassoPlayerStart";
    static constexpr char kLoopAnimation[] = "Steerstorm/LassoPlayerLoop";
    static constexpr char kThrowAnimation[] = "Steerstorm/LassoPlayerThrow";
    static constexpr int kThrowVibration = 9;

    // Preloads his three animations.
    static LassoCowboySprite* create();

    // The start once, then the loop (the argument is not used).
    void playStartAnimation(bool animated = true);
    // The rope swung once, then again.
    void playLoopAnimation(engine::Ref* object);
    // The throw once with its sound, then the loop.
    void playThrowAnimation(RopeThrowType type);

    const std::map<RopeThrowType, std::string>& getThrowSounds() const { return throwSounds_; }

protected:
    // Fills the throw sounds and preloads them.
    LassoCowboySprite();
    // Unloads the throw sounds.
    ~LassoCowboySprite() override;

private:
    std::map<RopeThrowType, std::string> throwSounds_;
};

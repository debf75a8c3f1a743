#pragma once

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

namespace engine {
class Sprite;
}

// A balloon tied to a rock on the home screen, one for every mastered game;
// it sways to either side for as long as it lives.
class BalloonMasteryNode : public engine::Node {
public:
    static constexpr char kRockImage[] = "UI/BALLOONS/Rock.png";
    // Largest sway angle, in degrees.
    static constexpr float kMaximumSway = 5;
    // Seconds of each quarter of a sway.
    static constexpr float kSwayStep = 1;

    static BalloonMasteryNode* create(const char* balloonImage);

    // Starts the endless sway: out to one side, back, out to the other, back.
    void blow();

    engine::Sprite* getRock() const { return rock_; }
    engine::Sprite* getBalloon() const { return balloon_; }
    float getSwayAngle() const { return swayAngle_; }

protected:
    BalloonMasteryNode() = default;
    bool initWithBalloonImage(const char* balloonImage);

private:
    engine::RefPtr<engine::Sprite> rock_;
    engine::RefPtr<engine::Sprite> balloon_;
    float swayAngle_ = 0; // degrees
};

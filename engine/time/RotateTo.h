#pragma once

#include "engine/time/RotateBy.h"

namespace engine {

// Turns the target to an angle (degrees, clockwise) the short way round:
// the turn is never more than 180 degrees either way.
class RotateTo : public RotateBy {
public:
    static RotateTo* create(float durationSeconds, float degreesClockwise);

    void startWithTarget(Node* target) override;

private:
    RotateTo(float durationSeconds, float degreesClockwise) : RotateBy(durationSeconds, 0), end_(degreesClockwise) {}

    float end_ = 0;
};

} // namespace engine

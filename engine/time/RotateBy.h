#pragma once

#include "engine/time/ActionInterval.h"

namespace engine {

// Turns the target by an angle (degrees, clockwise) from its rotation when
// the action starts.
class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float durationSeconds, float degreesClockwise);

    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    RotateBy(float durationSeconds, float degreesClockwise) : ActionInterval(durationSeconds), angle_(degreesClockwise) {}

    float start_ = 0;
    float angle_ = 0;
};

} // namespace engine

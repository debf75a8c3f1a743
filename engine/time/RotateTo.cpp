#include "engine/time/RotateTo.h"

#include <cmath>

namespace engine {

RotateTo* RotateTo::create(float durationSeconds, float degreesClockwise)
{
    auto* action = new RotateTo(durationSeconds, degreesClockwise);
    action->autorelease();
    return action;
}

void RotateTo::startWithTarget(Node* target)
{
    RotateBy::startWithTarget(target);
    // The shortest turn to the end angle, at most 180 degrees either way.
    angle_ = std::remainder(end_ - start_, 360.0f);
    // Start from the same visible angle expressed so that the turn ends at
    // exactly the requested value (10, not 370).
    start_ = end_ - angle_;
}

} // namespace engine

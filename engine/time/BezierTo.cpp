/*
 * Turns absolute curve points into offsets at start and leaves the motion to BezierBy.
 */
#include "engine/time/BezierTo.h"

namespace engine {

BezierTo* BezierTo::create(float durationSeconds, const BezierConfig& points)
{
    auto* action = new BezierTo(durationSeconds, points);
    action->autorelease();
    return action;
}

void BezierTo::startWithTarget(Node* target)
{
    BezierBy::startWithTarget(target);
    // Needs start_, which the base call has just set. points_ stays unchanged, so a restart from
    // elsewhere still ends at the same place.
    config_ = {points_.controlPoint1 - start_, points_.controlPoint2 - start_, points_.endPosition - start_};
}

} // namespace engine

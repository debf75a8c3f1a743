/*
 * Derives the offset at start and leaves the interpolation to MoveBy.
 */
#include "engine/time/MoveTo.h"

namespace engine {

MoveTo* MoveTo::create(float durationSeconds, const Point& position)
{
    auto* action = new MoveTo(durationSeconds, position);
    action->autorelease();
    return action;
}

void MoveTo::startWithTarget(Node* target)
{
    MoveBy::startWithTarget(target);
    // Needs start_ from the base call: 30 to 100 gives 70.
    delta_ = end_ - start_;
}

} // namespace engine

/*
 * Computes each position from the start captured in startWithTarget plus a fraction of the offset,
 * so rounding errors do not add up over frames.
 */
#include "engine/time/MoveBy.h"

#include "engine/scene/Node.h"

namespace engine {

MoveBy* MoveBy::create(float durationSeconds, const Point& delta)
{
    auto* action = new MoveBy(durationSeconds, delta);
    action->autorelease();
    return action;
}

void MoveBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

void MoveBy::update(float t)
{
    target_->setPosition(start_ + delta_ * t);
}

} // namespace engine

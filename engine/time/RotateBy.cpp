/*
 * Adds the fraction t of the turn to the rotation captured at start; from 350 with a turn of 20, t
 * = 0.5 sets 360.
 */
#include "engine/time/RotateBy.h"

#include "engine/scene/Node.h"

namespace engine {

RotateBy* RotateBy::create(float durationSeconds, float degreesClockwise)
{
    auto* action = new RotateBy(durationSeconds, degreesClockwise);
    action->autorelease();
    return action;
}

void RotateBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
}

void RotateBy::update(float t)
{
    target_->setRotation(start_ + angle_ * t);
}

} // namespace engine

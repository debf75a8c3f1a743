#include "engine/time/BezierBy.h"

#include "engine/scene/Node.h"

namespace engine {

BezierBy* BezierBy::create(float durationSeconds, const BezierConfig& offsets)
{
    auto* action = new BezierBy(durationSeconds, offsets);
    action->autorelease();
    return action;
}

void BezierBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

void BezierBy::update(float t)
{
    // Bernstein form with the start as the origin (its weight drops out).
    const float u = 1 - t;
    const float w1 = 3 * u * u * t;
    const float w2 = 3 * u * t * t;
    const float w3 = t * t * t;
    target_->setPosition(start_ + config_.controlPoint1 * w1 + config_.controlPoint2 * w2 + config_.endPosition * w3);
}

} // namespace engine

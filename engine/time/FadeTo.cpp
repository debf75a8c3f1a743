#include "engine/time/FadeTo.h"

#include "engine/scene/Node.h"

#include <cmath>

namespace engine {

FadeTo* FadeTo::create(float durationSeconds, std::uint8_t opacity)
{
    auto* action = new FadeTo(durationSeconds, opacity);
    action->autorelease();
    return action;
}

void FadeTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    start_ = target->getOpacity();
}

void FadeTo::update(float t)
{
    target_->setOpacity(static_cast<std::uint8_t>(std::lround(start_ + (end_ - start_) * t)));
}

} // namespace engine

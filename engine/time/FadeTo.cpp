#include "engine/time/FadeTo.h"

#include "engine/scene/Node.h"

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
    // Both ends lie in 0..255, so adding one half and truncating rounds.
    target_->setOpacity(static_cast<std::uint8_t>(start_ + (end_ - start_) * t + 0.5f));
}

} // namespace engine

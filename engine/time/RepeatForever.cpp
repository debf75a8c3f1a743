#include "engine/time/RepeatForever.h"

#include "engine/time/ActionInterval.h"

#include <algorithm>

namespace engine {

RepeatForever* RepeatForever::create(ActionInterval* action)
{
    if (!action)
        return nullptr;
    auto* repeat = new RepeatForever(action);
    repeat->autorelease();
    return repeat;
}

RepeatForever::RepeatForever(ActionInterval* action) : inner_(action)
{
    endless_ = true;
}

void RepeatForever::startWithTarget(Node* target)
{
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
    elapsed_ = 0;
    const float duration = inner_->getDuration();
    inverseDuration_ = duration > 0 ? 1.0 / duration : 0.0;
}

void RepeatForever::stop()
{
    inner_->stop();
    Action::stop();
}

void RepeatForever::step(float dt)
{
    elapsed_ += dt;
    // Most steps stay within the current run; this path needs no frame.
    if (isRunEnded()) [[unlikely]] {
        stepAcrossRunEnd();
        return;
    }
    inner_->update(static_cast<float>(elapsed_ * inverseDuration_));
}

void RepeatForever::stepAcrossRunEnd()
{
    const float duration = inner_->getDuration();
    // Every run that ends within this step completes and the next starts
    // from the target's state at that moment. A call-back of the inner
    // action may stop this action; it then has no target any more.
    while (elapsed_ + kTimeTolerance >= duration) {
        inner_->update(1);
        if (!target_)
            return;
        inner_->stop();
        inner_->startWithTarget(target_);
        // A zero-length inner action runs once per step, not endlessly.
        if (duration <= 0) {
            elapsed_ = 0;
            return;
        }
        elapsed_ = std::max(elapsed_ - duration, 0.0);
    }
    inner_->update(static_cast<float>(elapsed_ * inverseDuration_));
}

void RepeatForever::update(float t)
{
    inner_->update(t);
}

} // namespace engine

#include "engine/time/RepeatForever.h"

#include "engine/time/ActionInterval.h"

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
}

void RepeatForever::startWithTarget(Node* target)
{
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}

void RepeatForever::stop()
{
    inner_->stop();
    Action::stop();
}

void RepeatForever::step(float dt)
{
    inner_->step(dt);
    // A call-back of the inner action may stop this action (no target then).
    while (target_ && inner_->isDone()) {
        const float left = inner_->getElapsed() - inner_->getDuration();
        inner_->stop();
        inner_->startWithTarget(target_);
        // A zero-length inner action runs once per step, not endlessly.
        if (inner_->getDuration() <= 0 || left <= 0)
            return;
        inner_->step(left);
    }
}

void RepeatForever::update(float t)
{
    inner_->update(t);
}

} // namespace engine

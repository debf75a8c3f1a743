#include "engine/time/RepeatForever.h"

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

RepeatForever::RepeatForever(ActionInterval* action) : inner_(action), sequence_(dynamic_cast<Sequence*>(action))
{
    endless_ = true;
}

void RepeatForever::startWithTarget(Node* target)
{
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
    copyRunningStep();
    elapsed_ = 0;
    runDuration_ = inner_->getDuration();
    inverseDuration_ = runDuration_ > 0 ? 1.0 / runDuration_ : 0.0;
}

void RepeatForever::stop()
{
    inner_->stop();
    copyRunningStep();
    Action::stop();
}

void RepeatForever::step(float dt)
{
    elapsed_ += dt;
    // Most steps stay within the current run, and within the running step
    // of an inner sequence; this path needs no stack frame.
    if (isRunEnded()) [[unlikely]] {
        stepAcrossRunEnd();
        return;
    }
    const float t = static_cast<float>(elapsed_ * inverseDuration_);
    if (!sequenceStep_.advance(t)) [[unlikely]]
        updateInner(t);
}

void RepeatForever::stepAcrossRunEnd()
{
    if (completeEndedRuns())
        updateInner(static_cast<float>(elapsed_ * inverseDuration_));
    else
        copyRunningStep();
}

bool RepeatForever::completeEndedRuns()
{
    const float duration = runDuration_;
    // Every run that ends within this step completes and the next starts
    // from the target's state at that moment. A call-back of the inner
    // action may stop this action; it then has no target any more.
    while (elapsed_ + kTimeTolerance >= duration) {
        inner_->update(1);
        if (!target_)
            return false;
        inner_->stop();
        inner_->startWithTarget(target_);
        // A zero-length inner action runs once per step, not endlessly.
        if (duration <= 0) {
            elapsed_ = 0;
            return false;
        }
        elapsed_ = std::max(elapsed_ - duration, 0.0);
    }
    return true;
}

void RepeatForever::update(float t)
{
    updateInner(t);
}

void RepeatForever::updateInner(float t)
{
    inner_->update(t);
    copyRunningStep();
}

void RepeatForever::copyRunningStep()
{
    if (sequence_)
        sequenceStep_ = sequence_->getRunningStep();
}

} // namespace engine

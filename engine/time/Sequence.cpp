#include "engine/time/Sequence.h"

#include <utility>

namespace engine {

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions)
{
    std::vector<Step> steps;
    float total = 0;
    for (FiniteTimeAction* action : actions) {
        if (!action)
            continue;
        total += action->getDuration();
        steps.push_back({action, total});
    }
    auto* sequence = new Sequence(std::move(steps), total);
    sequence->autorelease();
    return sequence;
}

Sequence::Sequence(std::vector<Step> steps, float durationSeconds)
    : ActionInterval(durationSeconds), steps_(std::move(steps))
{
}

void Sequence::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    index_ = 0;
    running_ = {};
}

void Sequence::stop()
{
    if (running_.action_)
        running_.action_->stop();
    running_ = {};
    ActionInterval::stop();
}

void Sequence::update(float t)
{
    // Most frames only advance the running step (set only while there is a
    // target); this path needs no stack frame. The rest first finish the
    // steps that have ended.
    if (!running_.advance(t)) [[unlikely]]
        updateAcrossSteps(t);
}

void Sequence::updateAcrossSteps(float t)
{
    // Several steps may end on a long frame, each is completed exactly once.
    // A call-back may stop this sequence; it then has no target any more.
    while (target_) {
        if (!running_.action_) {
            if (index_ == steps_.size())
                return;
            const Step& step = steps_[index_];
            const float duration = step.action->getDuration();
            running_.action_ = step.action;
            running_.sequenceDuration_ = getDuration();
            running_.end_ = step.end;
            running_.start_ = step.end - duration;
            running_.inverseDuration_ = duration > 0 ? 1 / duration : 0;
            running_.action_->startWithTarget(target_);
        }
        // Only a step with a duration can be part-way: an instant one is
        // reached exactly when the step before it has ended.
        if (running_.advance(t))
            return;
        FiniteTimeAction* finished = std::exchange(running_.action_, nullptr);
        ++index_;
        finished->update(1);
        finished->stop();
    }
}

} // namespace engine

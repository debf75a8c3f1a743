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
    current_ = nullptr;
}

void Sequence::stop()
{
    if (current_)
        current_->stop();
    current_ = nullptr;
    ActionInterval::stop();
}

void Sequence::update(float t)
{
    const float now = t * getDuration();
    // Most frames only advance the running step (set only while there is a
    // target); this path needs no frame. The rest first finish the steps
    // that have ended.
    if (!current_ || !isPartWay(t, now)) [[unlikely]] {
        updateAcrossSteps(t, now);
        return;
    }
    updateCurrent(now);
}

void Sequence::updateAcrossSteps(float t, float now)
{
    // Several steps may end on a long frame, each is completed exactly once.
    // A call-back may stop this sequence; it then has no target any more.
    while (target_) {
        if (!current_) {
            if (index_ == steps_.size())
                return;
            const Step& step = steps_[index_];
            current_ = step.action;
            currentEnd_ = step.end;
            const float duration = current_->getDuration();
            currentStart_ = currentEnd_ - duration;
            currentInverseDuration_ = duration > 0 ? 1 / duration : 0;
            current_->startWithTarget(target_);
        }
        // Only a step with a duration can be part-way: an instant one is
        // reached exactly when the step before it has ended.
        if (isPartWay(t, now)) {
            updateCurrent(now);
            return;
        }
        FiniteTimeAction* finished = std::exchange(current_, nullptr);
        ++index_;
        finished->update(1);
        finished->stop();
    }
}

} // namespace engine

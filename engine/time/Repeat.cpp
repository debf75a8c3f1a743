#include "engine/time/Repeat.h"

#include <algorithm>

namespace engine {

namespace {

// Progress is counted in repetitions from float times: a boundary reached
// within this fraction of a repetition is reached.
constexpr double kCycleTolerance = 1e-6;

} // namespace

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times)
{
    if (!action)
        return nullptr;
    auto* repeat = new Repeat(action, times);
    repeat->autorelease();
    return repeat;
}

Repeat::Repeat(FiniteTimeAction* action, unsigned times)
    : ActionInterval(action->getDuration() * static_cast<float>(times)), inner_(action), times_(times)
{
}

void Repeat::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    completed_ = 0;
    if (times_ > 0)
        inner_->startWithTarget(target);
}

void Repeat::stop()
{
    if (completed_ < times_)
        inner_->stop();
    completed_ = times_;
    ActionInterval::stop();
}

void Repeat::update(float t)
{
    const double cycles = static_cast<double>(t) * times_;
    // A call-back of the inner action may stop this repeat (no target then).
    while (completed_ < times_ && target_ && (t >= 1 || cycles + kCycleTolerance >= completed_ + 1.0)) {
        inner_->update(1);
        inner_->stop();
        ++completed_;
        if (completed_ < times_ && target_)
            inner_->startWithTarget(target_);
    }
    if (completed_ < times_ && target_)
        inner_->update(static_cast<float>(std::clamp(cycles - completed_, 0.0, 1.0)));
}

} // namespace engine

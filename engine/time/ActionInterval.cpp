#include "engine/time/ActionInterval.h"

#include <algorithm>

namespace engine {

namespace {

// Frame times are sums of float steps; a duration reached within this many
// seconds counts as reached, so 60 steps of 1/60 s finish a 1 s action.
constexpr double kTimeTolerance = 1e-6;

} // namespace

void ActionInterval::startWithTarget(Node* target)
{
    Action::startWithTarget(target);
    elapsed_ = 0;
    const float duration = getDuration();
    inverseDuration_ = duration > 0 ? 1 / duration : 0;
}

void ActionInterval::step(float dt)
{
    elapsed_ += dt;
    stepped_ = true;
    const float duration = getDuration();
    if (duration <= 0 || elapsed_ + kTimeTolerance >= duration)
        update(1);
    else
        update(static_cast<float>(std::max(elapsed_ * inverseDuration_, 0.0)));
}

bool ActionInterval::isDone() const
{
    return stepped_ && elapsed_ + kTimeTolerance >= getDuration();
}

} // namespace engine

/*
 * Eases by taking a root of the progress: rate 2 turns 0.25 into 0.5.
 */
#include "engine/time/EaseOut.h"

#include <cmath>

namespace engine {

EaseOut* EaseOut::create(ActionInterval* action, float rate)
{
    // The negated test also refuses NaN, and a zero rate never reaches the division in ease().
    if (!action || !(rate > 0))
        return nullptr;
    auto* wrapper = new EaseOut(action, rate);
    wrapper->autorelease();
    return wrapper;
}

float EaseOut::ease(float t) const
{
    return std::pow(t, 1 / rate_);
}

} // namespace engine

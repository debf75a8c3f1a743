/*
 * Eases by raising progress to a power: rate 2 turns 0.5 into 0.25.
 */
#include "engine/time/EaseIn.h"

#include <cmath>

namespace engine {

EaseIn* EaseIn::create(ActionInterval* action, float rate)
{
    // Written as a negation so that a NaN rate is refused too.
    if (!action || !(rate > 0))
        return nullptr;
    auto* wrapper = new EaseIn(action, rate);
    wrapper->autorelease();
    return wrapper;
}

float EaseIn::ease(float t) const
{
    return std::pow(t, rate_);
}

} // namespace engine

/*
 * Eases each half of the progress with a power curve, the halves meeting at 0.5.
 */
#include "engine/time/EaseInOut.h"

#include <cmath>

namespace engine {

EaseInOut* EaseInOut::create(ActionInterval* action, float rate)
{
    if (!action || !(rate > 0))
        return nullptr;
    auto* wrapper = new EaseInOut(action, rate);
    wrapper->autorelease();
    return wrapper;
}

float EaseInOut::ease(float t) const
{
    // With rate 2, t = 0.25 gives 0.5 * 0.5^2 = 0.125, and t = 0.75 gives 1 - 0.125 = 0.875.
    t *= 2;
    if (t < 1)
        return 0.5f * std::pow(t, rate_);
    return 1 - 0.5f * std::pow(2 - t, rate_);
}

} // namespace engine

#include "engine/time/EaseExponentialInOut.h"

#include <cmath>

namespace engine {

EaseExponentialInOut* EaseExponentialInOut::create(ActionInterval* action)
{
    if (!action)
        return nullptr;
    auto* wrapper = new EaseExponentialInOut(action);
    wrapper->autorelease();
    return wrapper;
}

float EaseExponentialInOut::ease(float t) const
{
    // The curve itself misses the ends by 2^-11; pin them so the inner
    // action starts and finishes exactly.
    if (t <= 0 || t >= 1)
        return t <= 0 ? 0 : 1;
    t *= 2;
    if (t < 1)
        return 0.5f * std::exp2(10 * (t - 1));
    return 0.5f * (2 - std::exp2(-10 * (t - 1)));
}

} // namespace engine

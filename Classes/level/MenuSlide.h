#pragma once

#include "engine/base/Point.h"

namespace engine {
class ActionInterval;
}

// The slide of the sheets that come up over a game (settings page,
// achievements list) and go down again: past the end point in 0.2 s, easing
// in, then back onto it in 0.04 s, easing out.
class MenuSlide {
public:
    static constexpr float kOvershootSeconds = 0.2f;
    static constexpr float kSettleSeconds = 0.04f;
    static constexpr float kEaseRate = 2;
    // Design points a sheet travels beyond its end point.
    static constexpr float kOvershoot = 50;

    // A new autoreleased action moving its node to overshoot, then to end.
    static engine::ActionInterval* create(const engine::Point& overshoot, const engine::Point& end);
};

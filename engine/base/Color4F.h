/*
 * Converts byte colours to floats by dividing by 255, so 51 becomes 0.2 and 255 exactly 1.
 */
#pragma once

#include "engine/base/Color4B.h"

namespace engine {

// RGBA colour, one float a channel in 0..1.
struct Color4F {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color4F from(Color4B c)
    {
        return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
    }
    // Alpha is already a float in 0..1 and passes through undivided.
    static constexpr Color4F from(Color3B c, float alpha = 1)
    {
        return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, alpha};
    }
    constexpr bool operator==(const Color4F&) const = default;
};

} // namespace engine

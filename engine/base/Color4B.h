#pragma once

#include "engine/base/Color3B.h"

#include <cstdint>

namespace engine {

// RGBA colour, one byte a channel (alpha 255 is opaque).
struct Color4B {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr Color3B rgb() const { return {r, g, b}; }
    constexpr bool operator==(const Color4B&) const = default;
};

} // namespace engine

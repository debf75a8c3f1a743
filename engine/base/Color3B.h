#pragma once

#include <cstdint>

namespace engine {

// Opaque RGB colour, one byte a channel.
struct Color3B {
    std::uint8_t r = 255, g = 255, b = 255;
    constexpr bool operator==(const Color3B&) const = default;
};

} // namespace engine

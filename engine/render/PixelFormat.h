#pragma once

#include <cstddef>

namespace engine {

// Pixel layouts a texture can hold. Packed 16-bit formats are stored as
// native-endian 16-bit words, as GL expects them.
enum class PixelFormat {
    RGBA8888,
    RGB888,
    RGBA4444,
    RGBA5551,
    RGB565,
    A8,
};

constexpr std::size_t bytesPerPixel(PixelFormat format)
{
    switch (format) {
    case PixelFormat::RGBA8888: return 4;
    case PixelFormat::RGB888: return 3;
    case PixelFormat::RGBA4444:
    case PixelFormat::RGBA5551:
    case PixelFormat::RGB565: return 2;
    case PixelFormat::A8: return 1;
    }
    return 4;
}

} // namespace engine

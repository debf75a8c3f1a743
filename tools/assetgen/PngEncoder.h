#pragma once

#include <cstdint>
#include <vector>

struct SDL_Surface;

// Encodes a 32-bit RGBA surface as PNG with the fastest zlib level: the
// placeholders are flat colours, so this keeps the pack small and quick to
// draw.
class PngEncoder {
public:
    // The PNG file bytes; empty when compression fails.
    static std::vector<std::uint8_t> encode(const SDL_Surface* surface);
};

#pragma once

#include "engine/render/PixelFormat.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

// Decoded pixels on the CPU, first row = top of the picture.
struct Image {
    // Largest accepted width or height in pixels; anything bigger is
    // treated as damaged before memory is reserved for it.
    static constexpr std::uint32_t kMaxDimension = 8192;

    PixelFormat format = PixelFormat::RGBA8888;
    int width = 0;
    int height = 0;
    bool premultipliedAlpha = false;
    std::vector<std::uint8_t> pixels;

    // Decodes PNG, PVR (v2/v3) or CCZ-wrapped PVR bytes, told apart by their
    // leading bytes. On failure, logs one line naming `name` and returns
    // nothing.
    static std::optional<Image> decode(std::span<const std::uint8_t> bytes, const std::string& name);
    static std::optional<Image> decodePng(std::span<const std::uint8_t> bytes, std::string& error);

    // True when every pixel is fully opaque (formats without alpha always).
    bool isOpaque() const;

    // Writes an RGBA8888 image as PNG; false (with a log line) on failure.
    bool savePng(const std::string& path) const;
};

} // namespace engine

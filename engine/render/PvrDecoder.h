#pragma once

#include "engine/render/Image.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

// Uncompressed PVR textures with a version 2 or version 3 header: RGBA8888,
// RGB888, RGBA4444, RGBA5551, RGB565 and A8. The first surface's largest
// mipmap is used. Every length and dimension in the header is checked
// against the data before anything is allocated.
class PvrDecoder {
public:
    static constexpr std::size_t kHeaderSize = 52;

    static bool hasSignature(std::span<const std::uint8_t> bytes);
    static std::optional<Image> decode(std::span<const std::uint8_t> bytes, std::string& error);
    // The same, reusing the buffer of bytes for the pixels instead of
    // copying them.
    static std::optional<Image> decode(std::vector<std::uint8_t>&& bytes, std::string& error);

    // Whether PVR pixels are taken as premultiplied (the game's PVR art is);
    // a version 3 header can also say so itself. Off by default.
    static void setImagesHavePremultipliedAlpha(bool premultiplied);
    static bool imagesHavePremultipliedAlpha();
};

} // namespace engine

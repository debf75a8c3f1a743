#include "engine/render/Image.h"

#include "engine/render/CczArchive.h"
#include "engine/render/PvrDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <utility>

namespace engine {

namespace {

constexpr std::uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// Signature, IHDR length and type, width and height.
constexpr std::size_t kPngHeaderBytes = 24;

bool isPng(std::span<const std::uint8_t> bytes)
{
    return bytes.size() >= sizeof kPngSignature && std::memcmp(bytes.data(), kPngSignature, sizeof kPngSignature) == 0;
}

std::uint32_t readBE32(const std::uint8_t* p)
{
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

} // namespace

std::optional<Image> Image::decodePng(std::span<const std::uint8_t> bytes, std::string& error)
{
    // The dimensions are checked from the header before the decoder
    // allocates anything.
    if (bytes.size() < kPngHeaderBytes || !isPng(bytes) || std::memcmp(&bytes[12], "IHDR", 4) != 0) {
        error = "PNG header truncated or damaged";
        return std::nullopt;
    }
    std::uint32_t width = readBE32(&bytes[16]);
    std::uint32_t height = readBE32(&bytes[20]);
    if (width == 0 || height == 0 || width > kMaxDimension || height > kMaxDimension) {
        error = "PNG dimensions " + std::to_string(width) + "x" + std::to_string(height) + " out of range";
        return std::nullopt;
    }
    if (bytes.size() > static_cast<std::size_t>(INT32_MAX)) {
        error = "PNG file too large";
        return std::nullopt;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* decoded = rw ? IMG_LoadPNG_RW(rw) : nullptr;
    if (rw)
        SDL_RWclose(rw);
    if (!decoded) {
        error = std::string("PNG cannot be decoded: ") + IMG_GetError();
        return std::nullopt;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(decoded);
    if (!rgba) {
        error = std::string("PNG cannot be converted: ") + SDL_GetError();
        return std::nullopt;
    }
    Image image;
    image.format = PixelFormat::RGBA8888;
    image.width = rgba->w;
    image.height = rgba->h;
    std::size_t stride = static_cast<std::size_t>(rgba->w) * 4;
    image.pixels.resize(stride * static_cast<std::size_t>(rgba->h));
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(image.pixels.data() + stride * static_cast<std::size_t>(y),
                    static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(rgba->pitch) * y, stride);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

std::optional<Image> Image::decode(std::span<const std::uint8_t> bytes, const std::string& name)
{
    std::string error;
    std::optional<Image> image;
    if (CczArchive::hasSignature(bytes)) {
        if (auto payload = CczArchive::inflate(bytes, error))
            image = PvrDecoder::decode(std::move(*payload), error);
    } else if (PvrDecoder::hasSignature(bytes)) {
        image = PvrDecoder::decode(bytes, error);
    } else if (isPng(bytes)) {
        image = decodePng(bytes, error);
    } else {
        error = "unknown image format";
    }
    if (!image)
        std::fprintf(stderr, "Image: %s: %s\n", name.c_str(), error.c_str());
    return image;
}

bool Image::isOpaque() const
{
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    if (pixels.size() < count * bytesPerPixel(format))
        return false;
    // Packed formats are native-endian words with alpha in the low bits.
    auto allWords = [&](std::uint16_t mask) {
        for (std::size_t i = 0; i < count; ++i) {
            std::uint16_t word;
            std::memcpy(&word, pixels.data() + i * 2, 2);
            if ((word & mask) != mask)
                return false;
        }
        return true;
    };
    switch (format) {
    case PixelFormat::RGB888:
    case PixelFormat::RGB565: return true;
    case PixelFormat::A8: return false;
    case PixelFormat::RGBA4444: return allWords(0x000f);
    case PixelFormat::RGBA5551: return allWords(0x0001);
    case PixelFormat::RGBA8888:
        for (std::size_t i = 3; i < count * 4; i += 4)
            if (pixels[i] != 255)
                return false;
        return true;
    }
    return false;
}

bool Image::savePng(const std::string& path) const
{
    if (format != PixelFormat::RGBA8888 || width <= 0 || height <= 0 ||
        pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        std::fprintf(stderr, "Image: %s: only complete RGBA8888 images can be saved\n", path.c_str());
        return false;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.data()), width, height,
                                                              32, width * 4, SDL_PIXELFORMAT_RGBA32);
    bool saved = surface && IMG_SavePNG(surface, path.c_str()) == 0;
    if (!saved)
        std::fprintf(stderr, "Image: %s: cannot save PNG: %s\n", path.c_str(), IMG_GetError());
    SDL_FreeSurface(surface);
    return saved;
}

} // namespace engine

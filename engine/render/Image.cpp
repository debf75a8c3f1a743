/*
 * Tells encoded image bytes apart, hands them to the matching decoder, and inspects or saves the
 * resulting pixels. In decode, a CCZ container is inflated first and its payload goes straight to
 * the PVR decoder, while PNG bytes go through libpng. The steps share one error string, which
 * decode logs with the image's name; a direct caller of decodePng gets the string but no log line.
 */
#include "engine/render/Image.h"

#include "engine/render/CczArchive.h"
#include "engine/render/PvrDecoder.h"

#include <png.h>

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
    // The size test comes first so that memcmp cannot read past a short buffer.
    return bytes.size() >= sizeof kPngSignature && std::memcmp(bytes.data(), kPngSignature, sizeof kPngSignature) == 0;
}

std::uint32_t readBE32(const std::uint8_t* p)
{
    // Needs four readable bytes. Widening before the shift keeps a top byte of 0x80 or more out of
    // the sign bit of int. Bytes 00 00 02 80 give 640.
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
    // Compared while still unsigned, so a huge value cannot turn negative in the later casts to
    // int. At the limit the pixels take 8192 * 8192 * 4 bytes, 256 MiB.
    if (width == 0 || height == 0 || width > kMaxDimension || height > kMaxDimension) {
        error = "PNG dimensions " + std::to_string(width) + "x" + std::to_string(height) + " out of range";
        return std::nullopt;
    }
    // libpng's simplified reader turns every colour type and depth into
    // RGBA8888 rows straight into the image; its errors come back as
    // messages, never as jumps through this code.
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) {
        error = std::string("PNG cannot be decoded: ") + png.message;
        return std::nullopt;
    }
    // 16-bit channels without a stated gamma are narrowed as they are,
    // like 8-bit ones, instead of being taken as linear light.
    png.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    png.format = PNG_FORMAT_RGBA;
    Image image;
    image.format = PixelFormat::RGBA8888;
    image.width = static_cast<int>(png.width);
    image.height = static_cast<int>(png.height);
    // PNG_IMAGE_SIZE depends on png.format, so the format must be set before this. A 3x2 image
    // takes 24 bytes.
    image.pixels.resize(PNG_IMAGE_SIZE(png));
    // Stride 0 means tightly packed rows, top row first. No background colour is needed because
    // the output keeps its alpha. libpng releases its own state here, on success and on failure.
    if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) {
        error = std::string("PNG cannot be decoded: ") + png.message;
        return std::nullopt;
    }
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
    // Too few bytes for the dimensions count as not opaque, which also keeps the loops below
    // inside the buffer.
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    if (pixels.size() < count * bytesPerPixel(format))
        return false;
    // Packed formats are native-endian words with alpha in the low bits.
    auto allWords = [&](std::uint16_t mask) {
        for (std::size_t i = 0; i < count; ++i) {
            std::uint16_t word;
            // Copied out because the byte buffer promises no 16-bit alignment. With mask 0x000f,
            // the word 0x123f passes and 0x1237 does not.
            std::memcpy(&word, pixels.data() + i * 2, 2);
            if ((word & mask) != mask)
                return false;
        }
        return true;
    };
    switch (format) {
    case PixelFormat::RGB888:
    case PixelFormat::RGB565: return true;
    // The format stores nothing but alpha, and it is reported as not opaque even if every byte is
    // 255.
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
    // The size must match exactly: libpng is given no buffer length and reads width * height * 4
    // bytes.
    if (format != PixelFormat::RGBA8888 || width <= 0 || height <= 0 ||
        pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        std::fprintf(stderr, "Image: %s: only complete RGBA8888 images can be saved\n", path.c_str());
        return false;
    }
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(width);
    png.height = static_cast<png_uint_32>(height);
    png.format = PNG_FORMAT_RGBA;
    const bool saved = png_image_write_to_file(&png, path.c_str(), 0, pixels.data(), 0, nullptr) != 0;
    if (!saved)
        std::fprintf(stderr, "Image: %s: cannot save PNG: %s\n", path.c_str(), png.message);
    return saved;
}

} // namespace engine

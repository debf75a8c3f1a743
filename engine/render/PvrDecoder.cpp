/*
 * Turns the bytes of a PVR file into an Image without converting the pixels. Both decode overloads
 * first call layout, which picks the reader for the header version and gets back a checked
 * description of where the pixels lie, or an error text. Only then is pixel memory touched: one
 * overload copies the range, the other trims the caller's buffer down to it. A process-wide flag,
 * combined with what the header says, decides whether the image is marked as premultiplied.
 */
#include "engine/render/PvrDecoder.h"

#include <cstdio>
#include <cstring>

namespace engine {

namespace {

bool gPremultiplied = false;

// Assembled byte by byte, so the result depends neither on the machine's byte order nor on the
// alignment of p. The caller must have checked that four bytes are there.
std::uint32_t readLE32(const std::uint8_t* p)
{
    return std::uint32_t{p[0]} | (std::uint32_t{p[1]} << 8) | (std::uint32_t{p[2]} << 16) | (std::uint32_t{p[3]} << 24);
}

std::uint64_t readLE64(const std::uint8_t* p) { return readLE32(p) | (std::uint64_t{readLE32(p + 4)} << 32); }

constexpr std::uint32_t kV3Version = 0x03525650; // "PVR" 3
constexpr std::uint32_t kV3FlagPremultiplied = 0x02;
// The tag takes bytes 44 to 47, so a file needs at least 48 bytes to be recognised as version 2.
constexpr std::size_t kV2TagOffset = 44;

// Version 2: the low byte of the flags is the pixel type.
struct V2Format {
    std::uint32_t type;
    PixelFormat format;
};
constexpr V2Format kV2Formats[] = {
    {0x10, PixelFormat::RGBA4444}, {0x11, PixelFormat::RGBA5551}, {0x12, PixelFormat::RGBA8888},
    {0x13, PixelFormat::RGB565},   {0x15, PixelFormat::RGB888},   {0x1B, PixelFormat::A8},
};

// Version 3: channel names in the low four bytes, bits per channel in the
// high four.
struct V3Format {
    std::uint64_t code;
    PixelFormat format;
};
// The first channel lands in the lowest byte, matching readLE64. "rgba" with 8, 8, 8, 8 gives
// 0x61626772 in the low half and 0x08080808 in the high half. The array has five elements because
// the literal brings its own terminator; shorter names are padded with \0 to four characters.
constexpr std::uint64_t v3Code(const char (&channels)[5], std::uint8_t b0, std::uint8_t b1, std::uint8_t b2,
                               std::uint8_t b3)
{
    std::uint64_t low = 0;
    for (int i = 0; i < 4; ++i)
        low |= std::uint64_t{static_cast<std::uint8_t>(channels[i])} << (8 * i);
    std::uint64_t high = std::uint64_t{b0} | (std::uint64_t{b1} << 8) | (std::uint64_t{b2} << 16) |
                         (std::uint64_t{b3} << 24);
    return low | (high << 32);
}
constexpr V3Format kV3Formats[] = {
    {v3Code("rgba", 8, 8, 8, 8), PixelFormat::RGBA8888},
    {v3Code("rgb\0", 8, 8, 8, 0), PixelFormat::RGB888},
    {v3Code("rgba", 4, 4, 4, 4), PixelFormat::RGBA4444},
    {v3Code("rgba", 5, 5, 5, 1), PixelFormat::RGBA5551},
    {v3Code("rgb\0", 5, 6, 5, 0), PixelFormat::RGB565},
    {v3Code("a\0\0\0", 8, 0, 0, 0), PixelFormat::A8},
};

bool isV2(std::span<const std::uint8_t> bytes)
{
    return bytes.size() >= kV2TagOffset + 4 && std::memcmp(&bytes[kV2TagOffset], "PVR!", 4) == 0;
}

bool isV3(std::span<const std::uint8_t> bytes) { return bytes.size() >= 4 && readLE32(bytes.data()) == kV3Version; }

// Zero is refused as well as anything over the limit. makeLayout relies on this check for its size
// calculation, so both readers call it first.
bool checkDimensions(std::uint32_t width, std::uint32_t height, std::string& error)
{
    if (width == 0 || height == 0 || width > Image::kMaxDimension || height > Image::kMaxDimension) {
        error = "PVR dimensions " + std::to_string(width) + "x" + std::to_string(height) + " out of range";
        return false;
    }
    return true;
}

// Where the pixels of the first surface lie in a PVR file, once its header
// has been checked.
struct Layout {
    PixelFormat format;
    std::uint32_t width;
    std::uint32_t height;
    bool premultiplied;
    std::size_t offset;
    std::size_t length;
};

// available counts the bytes from offset on and may exceed what is needed; the length then covers
// just the first image, leaving later mipmaps or surfaces out. A 4x4 RGBA8888 image needs 64
// bytes.
std::optional<Layout> makeLayout(PixelFormat format, std::uint32_t width, std::uint32_t height, bool premultiplied,
                                 std::size_t offset, std::size_t available, std::string& error)
{
    // Dimensions are at most 8192 each, so this product fits in 64 bits.
    std::uint64_t needed = std::uint64_t{width} * height * bytesPerPixel(format);
    if (available < needed) {
        error = "PVR pixel data is " + std::to_string(available) + " bytes, " + std::to_string(needed) +
                " needed";
        return std::nullopt;
    }
    // The cast loses nothing, because needed is no larger than available, which is itself a
    // size_t.
    return Layout{format, width, height, premultiplied, offset, static_cast<std::size_t>(needed)};
}

Image emptyImage(const Layout& layout)
{
    Image image;
    image.format = layout.format;
    image.width = static_cast<int>(layout.width);
    image.height = static_cast<int>(layout.height);
    // Either source is enough: turning the global flag off does not override a version 3 header
    // that declares premultiplied pixels.
    image.premultipliedAlpha = layout.premultiplied || gPremultiplied;
    return image;
}

// Expects at least kHeaderSize bytes, which layout has checked; the fixed offsets below are read
// without further tests.
std::optional<Layout> layoutV2(std::span<const std::uint8_t> bytes, std::string& error)
{
    const std::uint8_t* h = bytes.data();
    std::uint32_t headerLength = readLE32(h);
    std::uint32_t height = readLE32(h + 4);
    std::uint32_t width = readLE32(h + 8);
    std::uint32_t type = readLE32(h + 16) & 0xff;
    std::uint32_t dataLength = readLE32(h + 20);
    std::uint32_t bitsPerPixel = readLE32(h + 24);
    // This must come before the data length test: with headerLength within the file, bytes.size()
    // - headerLength cannot wrap around. A header longer than kHeaderSize is accepted and the
    // pixels start after it.
    if (headerLength < PvrDecoder::kHeaderSize || headerLength > bytes.size()) {
        error = "PVR header length " + std::to_string(headerLength) + " out of range";
        return std::nullopt;
    }
    const V2Format* found = nullptr;
    for (const V2Format& f : kV2Formats)
        if (f.type == type)
            found = &f;
    if (!found) {
        char text[64];
        std::snprintf(text, sizeof text, "PVR pixel type 0x%02x is not supported", type);
        error = text;
        return std::nullopt;
    }
    // The header states the depth twice, and both must agree: type 0x13 is RGB565 with 2 bytes per
    // pixel, so the field has to say 16.
    if (bitsPerPixel != bytesPerPixel(found->format) * 8) {
        error = "PVR bits per pixel " + std::to_string(bitsPerPixel) + " do not match the pixel type";
        return std::nullopt;
    }
    if (!checkDimensions(width, height, error))
        return std::nullopt;
    if (dataLength > bytes.size() - headerLength) {
        error = "PVR data length " + std::to_string(dataLength) + " exceeds the file";
        return std::nullopt;
    }
    // Passes false for premultiplied, so for version 2 files the global flag alone decides.
    return makeLayout(found->format, width, height, false, headerLength, dataLength, error);
}

// Relies on the same minimum size as layoutV2. This header has no data length that is read here,
// so everything after the metadata counts as available.
std::optional<Layout> layoutV3(std::span<const std::uint8_t> bytes, std::string& error)
{
    const std::uint8_t* h = bytes.data();
    std::uint32_t flags = readLE32(h + 4);
    std::uint64_t code = readLE64(h + 8);
    std::uint32_t height = readLE32(h + 24);
    std::uint32_t width = readLE32(h + 28);
    std::uint32_t depth = readLE32(h + 32);
    std::uint32_t surfaces = readLE32(h + 36);
    std::uint32_t faces = readLE32(h + 40);
    std::uint32_t metadataSize = readLE32(h + 48);
    const V3Format* found = nullptr;
    for (const V3Format& f : kV3Formats)
        if (f.code == code)
            found = &f;
    if (!found) {
        error = "PVR pixel format is not supported";
        return std::nullopt;
    }
    // A depth of 0 passes like 1. Several surfaces or faces are accepted too, since the pixels are
    // taken from the start of the data.
    if (depth > 1 || surfaces == 0 || faces == 0) {
        error = "PVR volume, surface or face count not supported";
        return std::nullopt;
    }
    if (!checkDimensions(width, height, error))
        return std::nullopt;
    if (metadataSize > bytes.size() - PvrDecoder::kHeaderSize) {
        error = "PVR metadata size " + std::to_string(metadataSize) + " exceeds the file";
        return std::nullopt;
    }
    // The metadata sits between header and pixels: with 15 bytes of it the pixels start at 52 + 15
    // = 67.
    const std::size_t offset = PvrDecoder::kHeaderSize + metadataSize;
    return makeLayout(found->format, width, height, (flags & kV3FlagPremultiplied) != 0, offset,
                      bytes.size() - offset, error);
}

std::optional<Layout> layout(std::span<const std::uint8_t> bytes, std::string& error)
{
    // Checked before the version, so that the readers may use any offset within the fixed header.
    if (bytes.size() < PvrDecoder::kHeaderSize) {
        error = "PVR header truncated";
        return std::nullopt;
    }
    if (isV3(bytes))
        return layoutV3(bytes, error);
    if (isV2(bytes))
        return layoutV2(bytes, error);
    error = "not a PVR file";
    return std::nullopt;
}

} // namespace

// Looks at the tags alone, so a true result does not promise that decode succeeds: a file cut off
// after its version word still matches.
bool PvrDecoder::hasSignature(std::span<const std::uint8_t> bytes) { return isV2(bytes) || isV3(bytes); }

std::optional<Image> PvrDecoder::decode(std::span<const std::uint8_t> bytes, std::string& error)
{
    std::optional<Layout> found = layout(bytes, error);
    if (!found)
        return std::nullopt;
    Image image = emptyImage(*found);
    const auto first = bytes.begin() + static_cast<std::ptrdiff_t>(found->offset);
    image.pixels.assign(first, first + static_cast<std::ptrdiff_t>(found->length));
    return image;
}

std::optional<Image> PvrDecoder::decode(std::vector<std::uint8_t>&& bytes, std::string& error)
{
    // Must run before the move below, as it reads bytes. Layout holds plain values and no
    // pointers, so it stays valid afterwards, and on failure the caller's buffer is left
    // untouched.
    std::optional<Layout> found = layout(bytes, error);
    if (!found)
        return std::nullopt;
    Image image = emptyImage(*found);
    image.pixels = std::move(bytes);
    // Erasing the header shifts the pixels to the front of the same buffer. The resize then drops
    // what follows them; it cannot grow the vector, because makeLayout found enough data after the
    // offset.
    image.pixels.erase(image.pixels.begin(), image.pixels.begin() + static_cast<std::ptrdiff_t>(found->offset));
    image.pixels.resize(found->length);
    return image;
}

void PvrDecoder::setImagesHavePremultipliedAlpha(bool premultiplied) { gPremultiplied = premultiplied; }

bool PvrDecoder::imagesHavePremultipliedAlpha() { return gPremultiplied; }

} // namespace engine

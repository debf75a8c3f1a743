/*
 * Copies a surface into one buffer of rows, deflates it with zlib and wraps the result in the PNG
 * signature and three chunks. Pixels are taken as four bytes each in memory order without
 * conversion, so the surface must hold R, G, B, A in that order.
 */
#include "PngEncoder.h"

#include <SDL.h>
#include <zlib.h>

#include <cstring>

namespace {

void appendBig32(std::vector<std::uint8_t>& out, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(std::uint8_t(value >> shift));
}

void appendChunk(std::vector<std::uint8_t>& out, const char type[4], const std::uint8_t* data, std::size_t size)
{
    appendBig32(out, std::uint32_t(size));
    // Taken after the length is written, because the checksum covers the type and the data but not
    // the length.
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    if (size > 0)
        out.insert(out.end(), data, data + size);
    appendBig32(out, std::uint32_t(crc32(0, out.data() + start, uInt(out.size() - start))));
}

} // namespace

std::vector<std::uint8_t> PngEncoder::encode(const SDL_Surface* surface)
{
    const auto width = std::size_t(surface->w);
    const auto height = std::size_t(surface->h);

    // Every row starts with filter type 0 (none).
    std::vector<std::uint8_t> raw((width * 4 + 1) * height);
    const auto* pixels = static_cast<const std::uint8_t*>(surface->pixels);
    for (std::size_t row = 0; row < height; ++row) {
        std::uint8_t* line = raw.data() + row * (width * 4 + 1);
        line[0] = 0;
        // Rows are copied one at a time because the pitch may be larger than width * 4.
        std::memcpy(line + 1, pixels + row * std::size_t(surface->pitch), width * 4);
    }
    // The worst-case size, which compress2 replaces with the real one; the IDAT chunk takes just
    // that many bytes of the buffer.
    uLongf compressedSize = compressBound(uLong(raw.size()));
    std::vector<std::uint8_t> compressed(compressedSize);
    if (compress2(compressed.data(), &compressedSize, raw.data(), uLong(raw.size()), Z_BEST_SPEED) != Z_OK)
        return {};

    std::vector<std::uint8_t> out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<std::uint8_t> header;
    appendBig32(header, std::uint32_t(width));
    appendBig32(header, std::uint32_t(height));
    // 8 bits per channel, colour type 6 (RGBA), deflate, adaptive filtering, no interlace.
    header.insert(header.end(), {8, 6, 0, 0, 0});
    appendChunk(out, "IHDR", header.data(), header.size());
    appendChunk(out, "IDAT", compressed.data(), compressedSize);
    appendChunk(out, "IEND", nullptr, 0);
    return out;
}

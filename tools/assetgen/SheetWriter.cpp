/*
 * Produces the two halves of a sprite sheet, a compressed texture and the property list that
 * locates the frames on it, and writes byte buffers to disk. The encoders work in memory and do
 * not depend on each other; what ties them together is that the caller passes the same sheet's
 * size, frames and texture name. Helpers append integers in a stated byte order, since the texture
 * header is little-endian and the wrapper around it big-endian.
 */
#include "SheetWriter.h"

#include <SDL.h>
#include <zlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

void appendLittle32(std::vector<std::uint8_t>& out, std::uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(std::uint8_t(value >> shift));
}

void appendBig16(std::vector<std::uint8_t>& out, std::uint16_t value)
{
    out.push_back(std::uint8_t(value >> 8));
    out.push_back(std::uint8_t(value));
}

void appendBig32(std::vector<std::uint8_t>& out, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(std::uint8_t(value >> shift));
}

// Origin and size in nested braces: 1, 2, 3, 4 gives {{1,2},{3,4}}.
std::string rectText(int x, int y, int w, int h)
{
    return "{{" + std::to_string(x) + "," + std::to_string(y) + "},{" + std::to_string(w) + "," +
           std::to_string(h) + "}}";
}

std::string sizeText(int w, int h)
{
    return "{" + std::to_string(w) + "," + std::to_string(h) + "}";
}

// A number given as twice its value, which is a whole or a half.
std::string halfText(int twice)
{
    // The sign is written apart from the whole part, because -1 / 2 is 0 and would lose it: -1
    // becomes "-0.5" and -3 becomes "-1.5".
    const std::string whole = std::to_string(std::abs(twice) / 2);
    return (twice < 0 ? "-" : "") + whole + (twice % 2 != 0 ? ".5" : "");
}

// Works character by character, so the ampersands it inserts are not escaped again. Quotes stay as
// they are, which suits element text but not attribute values.
std::string escapeXml(const std::string& text)
{
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        default: out += c;
        }
    }
    return out;
}

} // namespace

std::vector<std::uint8_t> SheetWriter::encodePvrCcz(const SDL_Surface* surface)
{
    const auto width = std::uint32_t(surface->w);
    const auto height = std::uint32_t(surface->h);

    // PVR v3 header, little-endian: version, flags (2 = premultiplied alpha),
    // pixel format as channel names 'r','g','b','a' then their bit counts,
    // colour space, channel type, height, width, depth, surfaces, faces,
    // mipmap levels, metadata size.
    std::vector<std::uint8_t> pvr;
    // The header takes 52 bytes: two words, eight bytes of pixel format and nine more words.
    pvr.reserve(52 + std::size_t(width) * height * 4);
    appendLittle32(pvr, 0x03525650u);
    // The flag states a property of the pixels and converts nothing. The rows are copied as they
    // are, so the surface must already hold premultiplied colours.
    appendLittle32(pvr, 2);
    for (char channel : {'r', 'g', 'b', 'a'})
        pvr.push_back(std::uint8_t(channel));
    for (int i = 0; i < 4; ++i)
        pvr.push_back(8);
    for (std::uint32_t field : {0u, 0u, height, width, 1u, 1u, 1u, 1u, 0u})
        appendLittle32(pvr, field);
    const auto* pixels = static_cast<const std::uint8_t*>(surface->pixels);
    for (std::uint32_t row = 0; row < height; ++row) {
        // Stepping by the pitch skips any padding at the end of a row, which the texture data must
        // not contain.
        const std::uint8_t* line = pixels + std::size_t(row) * std::size_t(surface->pitch);
        pvr.insert(pvr.end(), line, line + std::size_t(width) * 4);
    }

    // CCZ wrapper: magic, compression type 0 (zlib) and version 2 as
    // big-endian 16-bit values, a reserved word, the big-endian uncompressed
    // length, then the zlib stream. Placeholders are flat colours, so the
    // fastest level already compresses them well.
    uLongf compressedSize = compressBound(uLong(pvr.size()));
    std::vector<std::uint8_t> out{'C', 'C', 'Z', '!'};
    appendBig16(out, 0);
    appendBig16(out, 2);
    appendBig32(out, 0);
    appendBig32(out, std::uint32_t(pvr.size()));
    const std::size_t headerSize = out.size();
    // Makes room for the worst case so that zlib can write straight behind the 16 header bytes.
    // The resize after compression cuts the buffer to the real length, which compress2 stores in
    // compressedSize.
    out.resize(headerSize + compressedSize);
    if (compress2(out.data() + headerSize, &compressedSize, pvr.data(), uLong(pvr.size()), Z_BEST_SPEED) != Z_OK)
        return {};
    out.resize(headerSize + compressedSize);
    return out;
}

std::string SheetWriter::framesPlist(const std::vector<Frame>& frames, int sheetWidth, int sheetHeight,
                                     const std::string& textureFileName)
{
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                      "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
                      "<plist version=\"1.0\">\n<dict>\n<key>frames</key>\n<dict>\n";
    for (const Frame& frame : frames) {
        // The offset moves the trimmed pixels' centre from the cell's, y up.
        const int offsetX = 2 * frame.trimX + frame.width - frame.sourceWidth;
        // Both offsets are doubled so that half pixels stay whole numbers. In a cell 64 high,
        // trimY 4 and height 20 give 64 - 8 - 20 = 36, written as 18: the centre lies 14 below the
        // top, 18 above the middle. A frame covering its whole cell gets 0.
        const int offsetY = frame.sourceHeight - 2 * frame.trimY - frame.height;
        xml += "<key>" + escapeXml(frame.name) + "</key>\n<dict>\n";
        xml += "<key>frame</key><string>" + rectText(frame.x, frame.y, frame.width, frame.height) + "</string>\n";
        xml += "<key>offset</key><string>{" + halfText(offsetX) + "," + halfText(offsetY) + "}</string>\n";
        xml += "<key>rotated</key><false/>\n";
        // The same size as "frame" above, but placed within the original cell instead of on the
        // sheet.
        xml += "<key>sourceColorRect</key><string>" + rectText(frame.trimX, frame.trimY, frame.width, frame.height) +
               "</string>\n";
        xml += "<key>sourceSize</key><string>" + sizeText(frame.sourceWidth, frame.sourceHeight) + "</string>\n";
        xml += "</dict>\n";
    }
    xml += "</dict>\n<key>metadata</key>\n<dict>\n";
    xml += "<key>format</key><integer>2</integer>\n";
    xml += "<key>realTextureFileName</key><string>" + escapeXml(textureFileName) + "</string>\n";
    xml += "<key>size</key><string>" + sizeText(sheetWidth, sheetHeight) + "</string>\n";
    xml += "<key>textureFileName</key><string>" + escapeXml(textureFileName) + "</string>\n";
    xml += "</dict>\n</dict>\n</plist>\n";
    return xml;
}

bool SheetWriter::writeFile(const std::string& path, const void* data, std::size_t size)
{
    // The error is not looked at, because a directory that is still missing makes the open fail as
    // well. A stream that failed to open ignores the write and stays failed, so the one check
    // below reports it.
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(static_cast<const char*>(data), std::streamsize(size));
    if (!file) {
        std::fprintf(stderr, "assetgen: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

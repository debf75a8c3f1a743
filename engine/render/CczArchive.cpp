#include "engine/render/CczArchive.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>

namespace engine {

namespace {

std::uint32_t readBE32(const std::uint8_t* p)
{
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

std::uint16_t readBE16(const std::uint8_t* p) { return static_cast<std::uint16_t>((p[0] << 8) | p[1]); }

constexpr std::uint16_t kCompressionZlib = 0;
constexpr std::uint16_t kNewestVersion = 2;
constexpr std::size_t kFirstChunk = 64 * 1024;

} // namespace

bool CczArchive::hasSignature(std::span<const std::uint8_t> bytes)
{
    return bytes.size() >= 4 && bytes[0] == 'C' && bytes[1] == 'C' && bytes[2] == 'Z' &&
           (bytes[3] == '!' || bytes[3] == 'p');
}

std::optional<std::vector<std::uint8_t>> CczArchive::inflate(std::span<const std::uint8_t> bytes, std::string& error)
{
    if (bytes.size() < kHeaderSize) {
        error = "CCZ header truncated";
        return std::nullopt;
    }
    if (!hasSignature(bytes)) {
        error = "not a CCZ file";
        return std::nullopt;
    }
    if (bytes[3] == 'p') {
        error = "encrypted CCZ is not supported";
        return std::nullopt;
    }
    std::uint16_t compression = readBE16(&bytes[4]);
    std::uint16_t version = readBE16(&bytes[6]);
    std::uint32_t length = readBE32(&bytes[12]);
    if (compression != kCompressionZlib) {
        error = "CCZ compression type " + std::to_string(compression) + " is not supported";
        return std::nullopt;
    }
    if (version > kNewestVersion) {
        error = "CCZ version " + std::to_string(version) + " is not supported";
        return std::nullopt;
    }
    if (length == 0 || length > kMaxUncompressed) {
        error = "CCZ uncompressed length " + std::to_string(length) + " out of range";
        return std::nullopt;
    }

    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) {
        error = "zlib cannot start";
        return std::nullopt;
    }
    std::span<const std::uint8_t> input = bytes.subspan(kHeaderSize);
    stream.next_in = const_cast<Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());

    std::vector<std::uint8_t> out(std::min<std::size_t>(length, kFirstChunk));
    std::size_t produced = 0;
    int status = Z_OK;
    while (status == Z_OK) {
        if (produced == out.size()) {
            if (out.size() == length) {
                // The stream has more to give than the header declared.
                unsigned char extra = 0;
                stream.next_out = &extra;
                stream.avail_out = 1;
                status = ::inflate(&stream, Z_NO_FLUSH);
                if (stream.avail_out == 0) {
                    error = "CCZ data longer than its declared length";
                    inflateEnd(&stream);
                    return std::nullopt;
                }
                break;
            }
            out.resize(std::min<std::size_t>(std::size_t{length}, out.size() * 2));
        }
        stream.next_out = out.data() + produced;
        stream.avail_out = static_cast<uInt>(out.size() - produced);
        status = ::inflate(&stream, Z_NO_FLUSH);
        produced = out.size() - stream.avail_out;
    }
    inflateEnd(&stream);
    if (status != Z_STREAM_END) {
        error = status == Z_BUF_ERROR || status == Z_OK ? "CCZ data truncated" : "CCZ data damaged";
        return std::nullopt;
    }
    if (produced != length) {
        error = "CCZ data is " + std::to_string(produced) + " bytes, header says " + std::to_string(length);
        return std::nullopt;
    }
    return out;
}

} // namespace engine

/*
 * Unpacks a CCZ file held in memory into the bytes it wraps. Size and signature are checked before
 * any header field is read, then the zlib stream is inflated in one call into a buffer of exactly
 * the declared length. The bytes are returned only if the stream ended properly and filled that
 * buffer; otherwise error gets the reason. On success error is left as it was.
 */
#include "engine/render/CczArchive.h"

#include <zlib.h>

#include <cstring>

namespace engine {

namespace {

std::uint32_t readBE32(const std::uint8_t* p)
{
    // Each byte is widened before its shift, since p[0] << 24 as an int would reach the sign bit.
    // The bytes 00 01 00 00 read as 65536.
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

std::uint16_t readBE16(const std::uint8_t* p) { return static_cast<std::uint16_t>((p[0] << 8) | p[1]); }

constexpr std::uint16_t kCompressionZlib = 0;
constexpr std::uint16_t kNewestVersion = 2;

} // namespace

bool CczArchive::hasSignature(std::span<const std::uint8_t> bytes)
{
    // The size test comes first so that short input is never indexed. The 'p' variant counts as a
    // signature too, which lets inflate report encryption instead of a foreign file.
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

    // With 1000 payload bytes the bound below is 1032000; with none it is 0, so even a length of 1
    // is refused.
    std::span<const std::uint8_t> input = bytes.subspan(kHeaderSize);
    // Deflate cannot pack more than 1032 bytes into one, so a longer claim is
    // a damaged header; anything within the bound is allocated once, exactly.
    if (std::uint64_t{length} > std::uint64_t{input.size()} * kMaxDeflateRatio) {
        error = "CCZ uncompressed length " + std::to_string(length) + " exceeds what its " +
                std::to_string(input.size()) + " compressed bytes can hold";
        return std::nullopt;
    }

    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) {
        error = "zlib cannot start";
        return std::nullopt;
    }
    // The cast only satisfies zlib's non-const field; inflating reads the input and does not write
    // to it.
    stream.next_in = const_cast<Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());
    std::vector<std::uint8_t> out(length);
    stream.next_out = out.data();
    stream.avail_out = length;
    int status = ::inflate(&stream, Z_FINISH);
    // Taken before the probe below, which points avail_out at its one-byte buffer and would spoil
    // the count.
    const std::size_t produced = length - stream.avail_out;
    if (status == Z_BUF_ERROR && stream.avail_out == 0) {
        // The output is full: the stream either ends exactly here or holds
        // more than the header declared.
        unsigned char extra = 0;
        stream.next_out = &extra;
        stream.avail_out = 1;
        status = ::inflate(&stream, Z_FINISH);
        if (stream.avail_out == 0) {
            error = "CCZ data longer than its declared length";
            inflateEnd(&stream);
            return std::nullopt;
        }
    }
    inflateEnd(&stream);
    if (status != Z_STREAM_END) {
        // Z_BUF_ERROR here means the input ran out before the end of the stream. A failed checksum
        // or invalid code counts as damaged.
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

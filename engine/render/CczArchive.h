#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

// The CCZ wrapper around compressed textures: a 16-byte header ("CCZ!",
// big-endian 16-bit compression type (0: zlib) and version, 32 reserved
// bits, big-endian 32-bit uncompressed length) followed by a zlib stream.
class CczArchive {
public:
    static constexpr std::size_t kHeaderSize = 16;
    // Largest accepted uncompressed length: an 8192 × 8192 RGBA texture plus
    // room for its header and metadata.
    static constexpr std::uint32_t kMaxUncompressed = 8192u * 8192u * 4u + (1u << 20);

    // Deflate's largest expansion: one compressed byte yields at most 1032.
    static constexpr std::uint64_t kMaxDeflateRatio = 1032;

    static bool hasSignature(std::span<const std::uint8_t> bytes);
    // The uncompressed payload, or nothing with the reason in error. A
    // declared length beyond what deflate can expand the data to is refused
    // before anything is reserved for it.
    static std::optional<std::vector<std::uint8_t>> inflate(std::span<const std::uint8_t> bytes, std::string& error);
};

} // namespace engine

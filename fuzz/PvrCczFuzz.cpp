// Feeds arbitrary bytes to the compressed-texture loader: the CCZ wrapper
// and the PVR v2/v3 decoder behind it. Every input must end in an image or
// an error message, never a crash, a hang or an oversized allocation.
#include "engine/render/CczArchive.h"
#include "engine/render/PvrDecoder.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <utility>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::span<const std::uint8_t> bytes(data, size);
    std::string error;
    if (engine::CczArchive::hasSignature(bytes)) {
        if (auto payload = engine::CczArchive::inflate(bytes, error))
            engine::PvrDecoder::decode(std::move(*payload), error);
    } else {
        engine::PvrDecoder::decode(bytes, error);
    }
    return 0;
}

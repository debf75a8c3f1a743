#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Encodes mono samples at the synthesiser's rate as an OGG Vorbis file.
class OggEncoder {
public:
    // The file's bytes; empty on encoder failure. The stream's serial number
    // is given so the output is the same on every run.
    static std::vector<std::uint8_t> encode(const std::vector<float>& samples, const std::string& title,
                                            std::uint32_t serial);

    // As encode, but lowers the level and encodes again while the decoded
    // file would peak above ceiling: the lossy coder overshoots on sharp,
    // bright sounds (breaking glass) by more than any fixed headroom.
    static std::vector<std::uint8_t> encodeUnder(std::vector<float> samples, float ceiling, const std::string& title,
                                                 std::uint32_t serial);

    // The largest magnitude of the decoded samples of an encoded file; -1
    // when it does not decode.
    static float decodedPeak(const std::vector<std::uint8_t>& file);
};

#pragma once

#include <cmath>
#include <cstdint>
#include <string>

namespace tone_wav {

inline void putLE(std::string& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
    }
}

// A mono 16-bit PCM WAV file holding a 440 Hz tone.
inline std::string toneWav(float seconds)
{
    const std::uint32_t rate = 22050;
    const auto samples = static_cast<std::uint32_t>(seconds * rate);
    std::string out;
    auto tag = [&out](const char* text) { out.append(text, 4); };
    tag("RIFF");
    putLE(out, 36 + samples * 2, 4);
    tag("WAVE");
    tag("fmt ");
    putLE(out, 16, 4);
    putLE(out, 1, 2);        // PCM
    putLE(out, 1, 2);        // channels
    putLE(out, rate, 4);
    putLE(out, rate * 2, 4); // bytes per second
    putLE(out, 2, 2);        // bytes per frame
    putLE(out, 16, 2);       // bits per sample
    tag("data");
    putLE(out, samples * 2, 4);
    for (std::uint32_t i = 0; i < samples; ++i) {
        auto value = static_cast<std::int16_t>(8000 * std::sin(2 * 3.14159265 * 440 * i / rate));
        putLE(out, static_cast<std::uint16_t>(value), 2);
    }
    return out;
}

} // namespace tone_wav

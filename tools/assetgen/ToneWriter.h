#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Synthesises placeholder sounds and encodes them as OGG Vorbis (mono,
// 22,050 Hz). Effects are one decaying tone; music is a looping run of notes.
class ToneWriter {
public:
    enum class Kind { Effect, Music };

    // The OGG file bytes for name, lasting seconds; empty on encoder failure.
    static std::vector<std::uint8_t> encode(const std::string& name, float seconds, Kind kind);
};

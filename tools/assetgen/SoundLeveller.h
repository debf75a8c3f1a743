#pragma once

#include <vector>

// Brings a sound to the pack's common loudness: scales it so its sounding
// part has the target RMS level, then bends any peak above the knee softly
// towards the ceiling, so nothing comes near full scale after encoding.
// Memoryless per sample, so a seamless loop stays seamless.
class SoundLeveller {
public:
    static constexpr float kTargetRms = 0.18f;
    static constexpr float kKnee = 0.6f;
    // -1 dBFS: room for the encoder's usual overshoot.
    static constexpr float kCeiling = 0.89f;

    static void level(std::vector<float>& samples);

    // The RMS level of the sound's sounding part: what a listener hears, not
    // the silence around it.
    static float activeRms(const std::vector<float>& samples);
};

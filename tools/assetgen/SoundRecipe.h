#pragma once

#include <rapidjson/fwd.h>

#include <optional>
#include <string>
#include <vector>

// How one sound effect is synthesised: layers of oscillators or noise, each
// with its own envelope, pitch sweep and filter, mixed, optionally repeated
// (hoof beats, cricket chirps). Read from the manifest's "soundRecipes".
struct SoundRecipe {
    enum class Wave { Sine, Square, Saw, Triangle, Noise };

    struct Layer {
        Wave wave = Wave::Sine;
        // Frequencies in Hz, swept exponentially from one to the next over the
        // layer's length; one value holds still. Noise ignores them.
        std::vector<float> frequencies{440};
        float startSeconds = 0;
        float lengthSeconds = 0.1f;
        float attackSeconds = 0.002f;
        // Time constant of the exponential decay after the attack; 0 holds.
        float decaySeconds = 0;
        // A linear fade over the layer's last moments, so it never ends on a step.
        float releaseSeconds = 0.01f;
        float gain = 1;
        // Biquad filters; 0 leaves them out.
        float lowpassHz = 0;
        float highpassHz = 0;
        float bandpassHz = 0;
        float bandpassQ = 1;
        // Periodic pitch and level wobble: rate in Hz, depth in semitones or
        // as a fraction of the level.
        float vibratoHz = 0;
        float vibratoSemitones = 0;
        float tremoloHz = 0;
        float tremoloDepth = 0;
        // Shifts the filters' cutoffs from their value to this factor of it
        // over the layer's length (1 keeps them still).
        float filterSweep = 1;
    };

    std::vector<Layer> layers;
    // The whole set of layers played this many times, each copy this much
    // later and this factor louder than the one before.
    int repeatCount = 1;
    float repeatEverySeconds = 0;
    float repeatGainStep = 1;

    // The length of the rendered sound: the end of the last layer's last copy.
    float lengthSeconds() const;

    // Reads one recipe object; on a malformed one sets why and returns nothing.
    static std::optional<SoundRecipe> read(const rapidjson::Value& value, std::string& why);
};

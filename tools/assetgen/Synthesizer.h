#pragma once

#include "SoundRecipe.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// Renders sound recipes into mono samples at kSampleRate. Noise comes from a
// generator seeded at construction, so the same seed renders the same sound.
class Synthesizer {
public:
    static constexpr int kSampleRate = 22050;

    explicit Synthesizer(std::uint32_t seed);

    // Mixes the recipe into out from sample offset on, every frequency and
    // cutoff multiplied by pitch and the level by gain. With wrap, what would
    // fall past the end continues from the start (for seamless loops);
    // without, out grows to hold it.
    void render(const SoundRecipe& recipe, float pitch, float gain, std::vector<float>& out, std::size_t offset,
                bool wrap);

    // The recipe alone, from sample 0, exactly as long as the recipe.
    std::vector<float> render(const SoundRecipe& recipe, float pitch);

private:
    void renderLayer(const SoundRecipe::Layer& layer, float pitch, float gain, std::vector<float>& out,
                     std::size_t offset, bool wrap);
    float noise();

    std::uint32_t state_;
};

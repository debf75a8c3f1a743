#pragma once

#include "SoundRecipe.h"
#include "TuneRecipe.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// Plays a tune's voices into one loop: an oom-pah bass on the strong beats,
// chord stabs between them, a melody that walks the scale around each bar's
// chord, and the drum pattern. The melody is drawn from a generator seeded by
// the track's name, so every build writes the same tune. The loop is exactly
// the tune's bars long; notes ringing past its end continue at its start, so
// it repeats without a gap or a click.
class TuneComposer {
public:
    TuneComposer(const std::map<std::string, SoundRecipe>& recipes, std::uint32_t seed);

    // The mixed samples at the synthesiser's rate; empty when the tune names
    // a recipe the manifest lacks.
    std::vector<float> compose(const TuneRecipe& tune);

private:
    void playNote(const std::string& recipeName, int midiNote, float gain, double atSeconds,
                  std::vector<float>& out);
    void playDrums(const TuneRecipe& tune, std::vector<float>& out);
    void playBassAndChords(const TuneRecipe& tune, std::vector<float>& out);
    void playMelody(const TuneRecipe& tune, std::vector<float>& out);
    std::uint32_t nextRandom();

    const std::map<std::string, SoundRecipe>& recipes_;
    std::uint32_t seed_;
    std::uint32_t random_;
};

#include "TuneComposer.h"

#include "Synthesizer.h"

#include <array>
#include <cmath>

namespace {

// Semitones of the major scale above the key.
constexpr std::array<int, 7> kMajorScale = {0, 2, 4, 5, 7, 9, 11};

double midiToHz(int note)
{
    return 440.0 * std::pow(2.0, double(note - 69) / 12.0);
}

// The chord's three notes as semitones above the key.
std::array<int, 3> triad(const TuneRecipe::Chord& chord)
{
    return {chord.rootSemitones, chord.rootSemitones + (chord.minor ? 3 : 4), chord.rootSemitones + 7};
}

// True when a scale degree's pitch class belongs to the chord.
bool inChord(int semitones, const TuneRecipe::Chord& chord)
{
    for (int tone : triad(chord))
        if (((semitones - tone) % 12 + 12) % 12 == 0)
            return true;
    return false;
}

// The pitch of scale step `step` (0 the key, 7 an octave higher, negative
// below), in semitones above the key.
int scaleSemitones(int step)
{
    const int octave = step >= 0 ? step / 7 : -((-step + 6) / 7);
    return 12 * octave + kMajorScale[std::size_t(step - 7 * octave)];
}

} // namespace

TuneComposer::TuneComposer(const std::map<std::string, SoundRecipe>& recipes, std::uint32_t seed)
    : recipes_(recipes), seed_(seed), random_(seed ? seed : 1)
{
}

std::uint32_t TuneComposer::nextRandom()
{
    random_ ^= random_ << 13;
    random_ ^= random_ >> 17;
    random_ ^= random_ << 5;
    return random_;
}

std::vector<float> TuneComposer::compose(const TuneRecipe& tune)
{
    for (const std::string* name : {&tune.bassRecipe, &tune.chordRecipe, &tune.leadRecipe})
        if (!name->empty() && !recipes_.count(*name))
            return {};
    for (const TuneRecipe::DrumVoice& drum : tune.drums)
        if (!recipes_.count(drum.recipe))
            return {};

    const std::size_t length = std::size_t(std::lround(double(tune.lengthSeconds()) * Synthesizer::kSampleRate));
    std::vector<float> out(length, 0.0f);
    random_ = seed_ ? seed_ : 1;
    playDrums(tune, out);
    playBassAndChords(tune, out);
    playMelody(tune, out);
    for (float& sample : out)
        sample *= tune.gain;
    return out;
}

void TuneComposer::playNote(const std::string& recipeName, int midiNote, float gain, double atSeconds,
                            std::vector<float>& out)
{
    if (recipeName.empty())
        return;
    const SoundRecipe& recipe = recipes_.at(recipeName);
    const double base = recipe.layers.front().frequencies.front();
    // Each note gets its own noise, so the same note twice is not one copy.
    Synthesizer synthesizer(nextRandom());
    synthesizer.render(recipe, float(midiToHz(midiNote) / base), gain, out,
                       std::size_t(std::lround(atSeconds * Synthesizer::kSampleRate)), true);
}

void TuneComposer::playDrums(const TuneRecipe& tune, std::vector<float>& out)
{
    const double eighth = tune.beatSeconds() / 2;
    for (int bar = 0; bar < tune.bars; ++bar)
        for (std::size_t step = 0; step < tune.drumSteps.size(); ++step)
            for (char symbol : tune.drumSteps[step])
                for (const TuneRecipe::DrumVoice& drum : tune.drums)
                    if (drum.symbol == symbol) {
                        const double at = (bar * tune.beatsPerBar) * double(tune.beatSeconds()) + step * eighth;
                        Synthesizer synthesizer(nextRandom());
                        synthesizer.render(recipes_.at(drum.recipe), 1, 1, out,
                                           std::size_t(std::lround(at * Synthesizer::kSampleRate)), true);
                    }
}

void TuneComposer::playBassAndChords(const TuneRecipe& tune, std::vector<float>& out)
{
    const double beat = tune.beatSeconds();
    for (int bar = 0; bar < tune.bars; ++bar) {
        const TuneRecipe::Chord& chord = tune.chords[std::size_t(bar) % tune.chords.size()];
        const std::array<int, 3> tones = triad(chord);
        for (int b = 0; b < tune.beatsPerBar; ++b) {
            const double at = (bar * tune.beatsPerBar + b) * beat;
            if (b % 2 == 0) {
                // Oom: the root, then the fifth below it on the next strong beat.
                const int bassNote = tune.key - 12 + tones[0] - (b % 4 == 2 ? 5 : 0);
                playNote(tune.bassRecipe, bassNote, 1.0f, at, out);
            } else {
                // Pah: the chord an octave above the bass.
                for (int tone : tones)
                    playNote(tune.chordRecipe, tune.key + tone, 0.45f, at, out);
            }
        }
    }
}

void TuneComposer::playMelody(const TuneRecipe& tune, std::vector<float>& out)
{
    if (tune.leadRecipe.empty())
        return;
    const double noteSeconds = tune.beatSeconds() / tune.leadNotesPerBeat;
    const int notesPerBar = tune.beatsPerBar * tune.leadNotesPerBeat;
    // A scale step around the key's upper octave: the melody wanders by small
    // steps, leans on chord notes at the start of each beat and comes home to
    // the key at the end of the loop.
    int step = 7;
    for (int bar = 0; bar < tune.bars; ++bar) {
        const TuneRecipe::Chord& chord = tune.chords[std::size_t(bar) % tune.chords.size()];
        for (int n = 0; n < notesPerBar; ++n) {
            const bool onBeat = n % tune.leadNotesPerBeat == 0;
            const bool lastNote = bar == tune.bars - 1 && n == notesPerBar - tune.leadNotesPerBeat;
            // A rest now and then, never on the first beat of a bar.
            if (n > 0 && !lastNote && nextRandom() % 5 == 0)
                continue;
            if (lastNote) {
                step = 7;
            } else {
                const int moves[] = {-2, -1, -1, 1, 1, 2, 0, 3};
                step += moves[nextRandom() % 8];
                if (step < 3)
                    step += 2;
                if (step > 12)
                    step -= 2;
                // On a beat, settle on the nearest chord note.
                for (int k = 0; onBeat && k < 3 && !inChord(scaleSemitones(step), chord); ++k)
                    step += (nextRandom() & 1) ? 1 : -1;
            }
            const double at = (bar * notesPerBar + n) * noteSeconds;
            playNote(tune.leadRecipe, tune.key + scaleSemitones(step), onBeat ? 0.8f : 0.6f, at, out);
            if (lastNote)
                break;
        }
    }
}

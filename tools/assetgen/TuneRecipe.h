#pragma once

#include <rapidjson/fwd.h>

#include <optional>
#include <string>
#include <vector>

// A looping tune: a tempo, a chord per bar, a bass line, chord stabs, a lead
// melody and a drum pattern, each voice played by a sound recipe of the
// manifest (the recipe's first frequency is taken as the note it sounds, and
// pitched to every note it plays). Read from the manifest's "tunes".
struct TuneRecipe {
    struct Chord {
        int rootSemitones = 0; // above the key
        bool minor = false;
    };
    struct DrumVoice {
        char symbol = 'K';
        std::string recipe;
    };

    float beatsPerMinute = 120;
    int beatsPerBar = 4;
    int bars = 4;
    // MIDI note number of the key's root (60 is middle C).
    int key = 55;
    std::vector<Chord> chords;
    std::string bassRecipe;
    std::string chordRecipe;
    std::string leadRecipe;
    // Lead notes per beat: 1 keeps every onset on the beat, 2 plays eighths.
    int leadNotesPerBeat = 2;
    // One token per eighth note of a bar, each a string of drum symbols or
    // "." for none, e.g. "K . S . K K S .".
    std::vector<std::string> drumSteps;
    std::vector<DrumVoice> drums;
    float gain = 1;

    float beatSeconds() const { return 60.0f / beatsPerMinute; }
    float lengthSeconds() const { return float(bars * beatsPerBar) * beatSeconds(); }

    static std::optional<TuneRecipe> read(const rapidjson::Value& value, std::string& why);
};

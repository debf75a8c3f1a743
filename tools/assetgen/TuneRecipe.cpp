/*
 * Turns a JSON object into a checked tune, stopping at the first fault with a reason and no
 * partial result. Plain values are read first, with fallbacks, and checked for range together. The
 * chords and drums follow, and the drum check relies on the bar length already being valid. Recipe
 * names are taken as they are; TuneComposer::compose looks them up before it plays.
 */
#include "TuneRecipe.h"

#include <rapidjson/document.h>

#include <array>
#include <sstream>
#include <utility>

namespace {

using rapidjson::Value;

// A missing member and one of the wrong type both give an empty string, which for bass, chords or
// lead means that voice stays silent.
std::string text(const Value& object, const char* key)
{
    auto found = object.FindMember(key);
    return found != object.MemberEnd() && found->value.IsString() ? found->value.GetString() : std::string();
}

// A value of the wrong type counts as missing: "key" given as a string quietly becomes the
// fallback.
double number(const Value& object, const char* key, double fallback)
{
    auto found = object.FindMember(key);
    return found != object.MemberEnd() && found->value.IsNumber() ? found->value.GetDouble() : fallback;
}

// Roman numerals of the major key's chords, upper case major, lower case minor.
std::optional<TuneRecipe::Chord> chordNamed(const std::string& name)
{
    // Matching is exact and case matters, as "I" and "i" differ only in their third. "vi" is a
    // minor chord 9 semitones up, which the composer spells 9, 12, 16.
    static const std::array<std::pair<const char*, TuneRecipe::Chord>, 8> kChords = {{
        {"I", {0, false}},
        {"ii", {2, true}},
        {"iii", {4, true}},
        {"IV", {5, false}},
        {"V", {7, false}},
        {"vi", {9, true}},
        {"bVII", {10, false}},
        {"i", {0, true}},
    }};
    for (const auto& [numeral, chord] : kChords)
        if (name == numeral)
            return chord;
    return std::nullopt;
}

} // namespace

std::optional<TuneRecipe> TuneRecipe::read(const Value& value, std::string& why)
{
    if (!value.IsObject()) {
        why = "a tune is not an object";
        return std::nullopt;
    }
    TuneRecipe tune;
    // The zero fallbacks for bpm and bars lie outside the allowed range, which makes both members
    // compulsory. Whole-number fields drop fractions before the check, so 2.7 lead notes pass as
    // 2.
    tune.beatsPerMinute = float(number(value, "bpm", 0));
    tune.beatsPerBar = int(number(value, "beatsPerBar", 4));
    tune.bars = int(number(value, "bars", 0));
    tune.key = int(number(value, "key", 55));
    tune.leadNotesPerBeat = int(number(value, "leadNotesPerBeat", 2));
    tune.gain = float(number(value, "gain", 1));
    tune.bassRecipe = text(value, "bass");
    tune.chordRecipe = text(value, "chords");
    tune.leadRecipe = text(value, "lead");
    // The composer divides by the tempo and by the lead notes per beat, so neither may be zero.
    // The limits also bound the loop: 64 bars of 8 beats at 30 bpm last 1024 s.
    if (tune.beatsPerMinute < 30 || tune.beatsPerMinute > 300 || tune.beatsPerBar < 2 || tune.beatsPerBar > 8 ||
        tune.bars < 1 || tune.bars > 64 || tune.key < 24 || tune.key > 84 || tune.leadNotesPerBeat < 1 ||
        tune.leadNotesPerBeat > 2 || tune.gain <= 0) {
        why = "a tune needs \"bpm\" 30-300, \"bars\" 1-64, \"beatsPerBar\" 2-8, \"key\" 24-84 and "
              "\"leadNotesPerBeat\" 1 or 2";
        return std::nullopt;
    }

    // The composer picks chords by bar number modulo the list's size, so it can't be empty. A list
    // shorter than the tune repeats.
    auto progression = value.FindMember("progression");
    if (progression == value.MemberEnd() || !progression->value.IsArray() || progression->value.Empty()) {
        why = "a tune needs a \"progression\" of chords";
        return std::nullopt;
    }
    for (const Value& numeral : progression->value.GetArray()) {
        std::optional<Chord> chord = numeral.IsString() ? chordNamed(numeral.GetString()) : std::nullopt;
        if (!chord) {
            why = "unknown chord in \"progression\"";
            return std::nullopt;
        }
        tune.chords.push_back(*chord);
    }

    auto drums = value.FindMember("drums");
    if (drums != value.MemberEnd()) {
        const Value& kit = drums->value;
        if (!kit.IsObject()) {
            why = "\"drums\" is an object";
            return std::nullopt;
        }
        std::istringstream steps(text(kit, "pattern"));
        for (std::string step; steps >> step;)
            tune.drumSteps.push_back(step);
        // Four beats need eight tokens. A missing pattern yields none and is refused here too, as
        // a bar has at least two beats.
        if (tune.drumSteps.size() != std::size_t(2 * tune.beatsPerBar)) {
            why = "a drum \"pattern\" has one token per eighth note of a bar";
            return std::nullopt;
        }
        for (auto member = kit.MemberBegin(); member != kit.MemberEnd(); ++member) {
            const std::string symbol = member->name.GetString();
            if (symbol == "pattern")
                continue;
            // The size counts bytes, so a symbol outside ASCII is refused. The dot is reserved for
            // a rest.
            if (symbol.size() != 1 || symbol == "." || !member->value.IsString()) {
                why = "a drum voice is one symbol naming a recipe";
                return std::nullopt;
            }
            tune.drums.push_back({symbol[0], member->value.GetString()});
        }
    }
    return tune;
}

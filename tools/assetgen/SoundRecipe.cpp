/*
 * Turns a parsed JSON value into a checked recipe of layers with an optional repeat.
 * SoundRecipe::read passes the entries of "layers" to readLayer, which starts from a default Layer
 * and overwrites what the JSON supplies. The first error ends the reading with nullopt and a
 * reason in why, which is left untouched on success. The limit on the total length comes last,
 * since it depends on both the layers and the repeat.
 */
#include "SoundRecipe.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <array>
#include <utility>

namespace {

using rapidjson::Value;

// A value of the wrong type counts as missing: "gain": "2" is a string and gives the fallback,
// without an error.
float number(const Value& object, const char* key, float fallback)
{
    auto found = object.FindMember(key);
    return found != object.MemberEnd() && found->value.IsNumber() ? float(found->value.GetDouble()) : fallback;
}

// A two-number array such as "vibrato": [rate, depth]; false when present but malformed.
bool pair(const Value& object, const char* key, float& first, float& second)
{
    // An absent key is fine and leaves both outputs at their defaults. They are assigned after
    // both elements have been checked, so a malformed array changes neither.
    auto found = object.FindMember(key);
    if (found == object.MemberEnd())
        return true;
    const Value& array = found->value;
    if (!array.IsArray() || array.Size() != 2 || !array[0].IsNumber() || !array[1].IsNumber())
        return false;
    first = float(array[0].GetDouble());
    second = float(array[1].GetDouble());
    return true;
}

std::optional<SoundRecipe::Wave> waveNamed(const std::string& name)
{
    static const std::array<std::pair<const char*, SoundRecipe::Wave>, 5> kWaves = {{
        {"sine", SoundRecipe::Wave::Sine},
        {"square", SoundRecipe::Wave::Square},
        {"saw", SoundRecipe::Wave::Saw},
        {"triangle", SoundRecipe::Wave::Triangle},
        {"noise", SoundRecipe::Wave::Noise},
    }};
    // Compares the text itself, so "Sine" with a capital does not match.
    for (const auto& [key, wave] : kWaves)
        if (name == key)
            return wave;
    return std::nullopt;
}

std::optional<SoundRecipe::Layer> readLayer(const Value& value, std::string& why)
{
    if (!value.IsObject()) {
        why = "a layer is not an object";
        return std::nullopt;
    }
    SoundRecipe::Layer layer;
    auto wave = value.FindMember("wave");
    // A missing or non-string wave takes the same path as a misspelt one: waveNamed finds nothing
    // and the layer is refused.
    const std::string waveName = wave != value.MemberEnd() && wave->value.IsString() ? wave->value.GetString() : "";
    std::optional<SoundRecipe::Wave> kind = waveNamed(waveName);
    if (!kind) {
        why = "unknown wave '" + waveName + "'";
        return std::nullopt;
    }
    layer.wave = *kind;
    auto frequencies = value.FindMember("freq");
    if (frequencies != value.MemberEnd()) {
        // Given frequencies replace the default list instead of adding to it. From a list the
        // positive numbers are kept and other entries skipped, so [440, 0, "x", 880] leaves 440
        // and 880.
        layer.frequencies.clear();
        if (frequencies->value.IsNumber())
            layer.frequencies.push_back(float(frequencies->value.GetDouble()));
        else if (frequencies->value.IsArray())
            for (const Value& f : frequencies->value.GetArray())
                if (f.IsNumber() && f.GetDouble() > 0)
                    layer.frequencies.push_back(float(f.GetDouble()));
        if (layer.frequencies.empty()) {
            why = "\"freq\" needs positive numbers";
            return std::nullopt;
        }
    }
    // The fallback is the layer's own initial value, so the defaults for these fields are kept in
    // one place, the Layer struct.
    layer.startSeconds = number(value, "start", layer.startSeconds);
    layer.lengthSeconds = number(value, "length", layer.lengthSeconds);
    layer.attackSeconds = number(value, "attack", layer.attackSeconds);
    layer.decaySeconds = number(value, "decay", layer.decaySeconds);
    layer.releaseSeconds = number(value, "release", layer.releaseSeconds);
    layer.gain = number(value, "gain", layer.gain);
    layer.lowpassHz = number(value, "lowpass", 0);
    layer.highpassHz = number(value, "highpass", 0);
    layer.filterSweep = number(value, "filterSweep", 1);
    if (!pair(value, "bandpass", layer.bandpassHz, layer.bandpassQ) ||
        !pair(value, "vibrato", layer.vibratoHz, layer.vibratoSemitones) ||
        !pair(value, "tremolo", layer.tremoloHz, layer.tremoloDepth)) {
        why = "\"bandpass\", \"vibrato\" and \"tremolo\" take two numbers";
        return std::nullopt;
    }
    // A start of 0 is accepted but a length of 0 is not. The Q of the band-pass matters only when
    // its frequency is above 0, so it is checked only then.
    if (layer.startSeconds < 0 || layer.lengthSeconds <= 0 || layer.lengthSeconds > 60 || layer.attackSeconds < 0 ||
        layer.decaySeconds < 0 || layer.releaseSeconds < 0 || layer.filterSweep <= 0 ||
        (layer.bandpassHz > 0 && layer.bandpassQ <= 0)) {
        why = "a layer's times must be positive and at most 60 s";
        return std::nullopt;
    }
    return layer;
}

} // namespace

// The latest end among the layers plus the delay of the last repetition. Layers ending at 0.5 and
// 0.8 s, played 3 times every 0.4 s, give 0.8 + 2 * 0.4 = 1.6 s. Release times are not added.
float SoundRecipe::lengthSeconds() const
{
    float end = 0;
    for (const Layer& layer : layers)
        end = std::max(end, layer.startSeconds + layer.lengthSeconds);
    return end + float(repeatCount - 1) * repeatEverySeconds;
}

std::optional<SoundRecipe> SoundRecipe::read(const Value& value, std::string& why)
{
    // FindMember requires an object, so other values get a default iterator. The condition below
    // tests IsObject first and so does not touch that iterator.
    auto layers = value.IsObject() ? value.FindMember("layers") : Value::ConstMemberIterator();
    if (!value.IsObject() || layers == value.MemberEnd() || !layers->value.IsArray() || layers->value.Empty()) {
        why = "a recipe needs a non-empty \"layers\" list";
        return std::nullopt;
    }
    SoundRecipe recipe;
    for (const Value& entry : layers->value.GetArray()) {
        std::optional<Layer> layer = readLayer(entry, why);
        if (!layer)
            return std::nullopt;
        recipe.layers.push_back(*layer);
    }
    auto repeat = value.FindMember("repeat");
    if (repeat != value.MemberEnd()) {
        const Value& r = repeat->value;
        // A "repeat" that is not an object gets values outside the permitted ranges, so the check
        // below refuses it along with bad numbers. The count is truncated to a whole number: 2.9
        // plays twice, and 0.5 becomes 0 and is refused.
        recipe.repeatCount = r.IsObject() ? int(number(r, "count", 1)) : 0;
        recipe.repeatEverySeconds = r.IsObject() ? number(r, "every", 0) : -1;
        recipe.repeatGainStep = r.IsObject() ? number(r, "gainStep", 1) : -1;
        if (recipe.repeatCount < 1 || recipe.repeatCount > 64 || recipe.repeatEverySeconds < 0 ||
            recipe.repeatGainStep <= 0) {
            why = "\"repeat\" needs a count of 1 to 64, a time \"every\" and a positive \"gainStep\"";
            return std::nullopt;
        }
    }
    // Layers within their own limit can still exceed this one through their start or the repeat: a
    // 2 s layer played 64 times every second lasts 2 + 63 = 65 s and is refused.
    if (recipe.lengthSeconds() > 60) {
        why = "a recipe lasts at most 60 s";
        return std::nullopt;
    }
    return recipe;
}

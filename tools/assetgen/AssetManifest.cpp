/*
 * Turns the manifest's JSON text into an AssetManifest, or into nothing when a part is malformed.
 * parse() runs one chain of steps, in which forEachEntry and forEachMember find and walk a list or
 * object while lambdas store the values and judge them. The small read helpers take one field from
 * one entry. Cross-references are checked only after the whole chain has passed, because sounds
 * and music are read before the recipes and tunes they name. A failure stops the chain, writes to
 * stderr and discards what was gathered so far.
 */
#include "AssetManifest.h"

#include <rapidjson/document.h>

#include <cstdio>

namespace {

using rapidjson::Value;

// Reads a [width, height] pair. Fractions are cut off before the range check, so [0.9, 40] becomes
// 0 by 40 and is refused. The outputs may already be written when this returns false.
bool readSize(const Value& entry, const char* key, int& width, int& height)
{
    auto found = entry.FindMember(key);
    if (found == entry.MemberEnd() || !found->value.IsArray() || found->value.Size() != 2)
        return false;
    const Value& size = found->value;
    if (!size[0].IsNumber() || !size[1].IsNumber())
        return false;
    width = int(size[0].GetDouble());
    height = int(size[1].GetDouble());
    return width > 0 && height > 0;
}

// A missing key and a value of another type both give an empty string, so callers test for empty
// to find out whether a field was given. The entry must be a JSON object, which FindMember
// requires.
std::string readString(const Value& entry, const char* key)
{
    auto found = entry.FindMember(key);
    return found != entry.MemberEnd() && found->value.IsString() ? found->value.GetString() : std::string();
}

// Gives 0 for a missing or non-numeric field. Callers that need the field refuse 0 through their
// own range checks, as for scale and frames.
double readNumber(const Value& entry, const char* key)
{
    auto found = entry.FindMember(key);
    return found != entry.MemberEnd() && found->value.IsNumber() ? found->value.GetDouble() : 0;
}

// Calls read(entry) for every object of the array under key; false when the
// array is missing or an entry is rejected.
template <typename Read>
bool forEachEntry(const Value& root, const char* key, Read read)
{
    auto found = root.FindMember(key);
    if (found == root.MemberEnd() || !found->value.IsArray()) {
        std::fprintf(stderr, "assetgen: manifest has no \"%s\" list\n", key);
        return false;
    }
    for (const Value& entry : found->value.GetArray()) {
        // The object test comes first because readString may only be used on objects. Tiers are
        // identified by "directory" and the other lists by "name", so either one is enough here;
        // the caller's lambda enforces what its own list needs.
        if (!entry.IsObject() || (readString(entry, "name").empty() && readString(entry, "directory").empty())) {
            std::fprintf(stderr, "assetgen: an entry of \"%s\" has no name\n", key);
            return false;
        }
        if (!read(entry)) {
            std::fprintf(stderr, "assetgen: bad entry \"%s\" in \"%s\"\n", readString(entry, "name").c_str(), key);
            return false;
        }
    }
    return true;
}

// Reads every member of the object under key with read(name, value, why).
template <typename Read>
bool forEachMember(const Value& root, const char* key, Read read)
{
    auto found = root.FindMember(key);
    if (found == root.MemberEnd() || !found->value.IsObject()) {
        std::fprintf(stderr, "assetgen: manifest has no \"%s\" object\n", key);
        return false;
    }
    for (auto member = found->value.MemberBegin(); member != found->value.MemberEnd(); ++member) {
        // A fresh string per member, filled in by read on failure, so a message never carries over
        // from an earlier member.
        std::string why;
        if (!read(member->name.GetString(), member->value, why)) {
            std::fprintf(stderr, "assetgen: \"%s\" in \"%s\": %s\n", member->name.GetString(), key, why.c_str());
            return false;
        }
    }
    return true;
}

AssetManifest::Sound readSound(const Value& e)
{
    AssetManifest::Sound sound;
    sound.name = readString(e, "name");
    sound.recipe = readString(e, "recipe");
    sound.tune = readString(e, "tune");
    sound.seconds = float(readNumber(e, "seconds"));
    // A missing pitch keeps the default of 1, but one that is present and not a number becomes 0,
    // which the range check on sounds then refuses instead of quietly playing at normal pitch.
    auto pitch = e.FindMember("pitch");
    if (pitch != e.MemberEnd())
        sound.pitch = pitch->value.IsNumber() ? float(pitch->value.GetDouble()) : 0;
    return sound;
}

// Every recipe a sound or tune names must exist; says which one is missing.
bool checkReferences(const AssetManifest& manifest)
{
    auto missing = [](const std::string& what, const std::string& name) {
        std::fprintf(stderr, "assetgen: %s names \"%s\", which the manifest does not define\n", what.c_str(),
                     name.c_str());
        return false;
    };
    for (const auto& [name, tune] : manifest.tunes) {
        // The bass, chord and lead voices are optional, so an empty name is skipped. A drum's
        // recipe gets no such exemption below and must be found.
        for (const std::string* voice : {&tune.bassRecipe, &tune.chordRecipe, &tune.leadRecipe})
            if (!voice->empty() && !manifest.soundRecipes.count(*voice))
                return missing("tune " + name, *voice);
        for (const TuneRecipe::DrumVoice& drum : tune.drums)
            if (!manifest.soundRecipes.count(drum.recipe))
                return missing("tune " + name, drum.recipe);
    }
    for (const AssetManifest::Sound& sound : manifest.sounds)
        if (!manifest.soundRecipes.count(sound.recipe))
            return missing("sound " + sound.name, sound.recipe);
    // parse() has already made sure that a track has either a tune or a recipe and not both, so
    // exactly one of these two lookups applies to a track.
    for (const AssetManifest::Sound& track : manifest.music) {
        if (!track.tune.empty() && !manifest.tunes.count(track.tune))
            return missing("music " + track.name, track.tune);
        if (track.tune.empty() && !manifest.soundRecipes.count(track.recipe))
            return missing("music " + track.name, track.recipe);
    }
    return true;
}

// Reads the optional "art" object of an entry; false (with a message)
// when it is malformed.
bool readArt(const Value& entry, ArtRecipe& art)
{
    // An entry without "art" is valid and leaves the recipe at its defaults.
    auto found = entry.FindMember("art");
    if (found == entry.MemberEnd())
        return true;
    std::string error;
    if (ArtRecipe::parse(found->value, art, error))
        return true;
    std::fprintf(stderr, "assetgen: %s: %s\n", readString(entry, "name").c_str(), error.c_str());
    return false;
}

// Reads the optional "untrimmed" flag of an animation; false (with a
// message) when it is not a boolean.
bool readUntrimmed(const Value& entry, bool& untrimmed)
{
    auto found = entry.FindMember("untrimmed");
    if (found == entry.MemberEnd())
        return true;
    if (!found->value.IsBool()) {
        std::fprintf(stderr, "assetgen: %s: \"untrimmed\" is not true or false\n", readString(entry, "name").c_str());
        return false;
    }
    untrimmed = found->value.GetBool();
    return true;
}

} // namespace

std::optional<AssetManifest> AssetManifest::parse(const std::string& json)
{
    rapidjson::Document document;
    // Parsing by length means the text's size, not a terminating zero, marks its end.
    document.Parse(json.c_str(), json.size());
    if (document.HasParseError() || !document.IsObject()) {
        std::fprintf(stderr, "assetgen: the manifest is not a JSON object (offset %zu)\n", document.GetErrorOffset());
        return std::nullopt;
    }

    AssetManifest manifest;
    // The && chain stops at the first failing step, so later lists are not read after an error.
    // The lambdas store an entry before judging it, which is harmless because a false result drops
    // the whole manifest.
    const bool ok =
        forEachEntry(document, "tiers",
                     [&](const Value& e) {
                         Tier tier{readString(e, "directory"), float(readNumber(e, "scale"))};
                         manifest.tiers.push_back(tier);
                         return !tier.directory.empty() && tier.scale > 0;
                     }) &&
        forEachEntry(document, "images",
                     [&](const Value& e) {
                         manifest.images.push_back({readString(e, "name"), 0, 0, {}});
                         // This reference holds only until the next push_back, which may move the
                         // vector's storage; it is not kept beyond this entry.
                         Image& image = manifest.images.back();
                         return readSize(e, "size", image.width, image.height) && readArt(e, image.art);
                     }) &&
        forEachEntry(document, "animations",
                     [&](const Value& e) {
                         // The initialiser stops before untrimmed, which stays false unless
                         // readUntrimmed finds the flag.
                         manifest.animations.push_back(
                             {readString(e, "name"), int(readNumber(e, "frames")), 0, 0, {}});
                         Animation& animation = manifest.animations.back();
                         return animation.frames > 0 && readUntrimmed(e, animation.untrimmed) &&
                                readSize(e, "frameSize", animation.frameWidth, animation.frameHeight) &&
                                readArt(e, animation.art);
                     }) &&
        forEachEntry(document, "sounds",
                     [&](const Value& e) {
                         manifest.sounds.push_back(readSound(e));
                         const Sound& sound = manifest.sounds.back();
                         // Both limits are exclusive: a pitch of 0.1 or 10 is refused, while 0.5
                         // passes.
                         return !sound.recipe.empty() && sound.pitch > 0.1f && sound.pitch < 10;
                     }) &&
        forEachEntry(document, "music",
                     [&](const Value& e) {
                         manifest.music.push_back(readSound(e));
                         // With no tune, a recipe and a length above 0 and up to 120 seconds are
                         // required. With a tune, a recipe is an error and the seconds are not
                         // checked.
                         const Sound& track = manifest.music.back();
                         // A looped recipe needs the loop's length; a tune has its own.
                         return track.tune.empty() ? !track.recipe.empty() && track.seconds > 0 &&
                                                         track.seconds <= 120
                                                   : track.recipe.empty();
                     }) &&
        forEachMember(document, "soundRecipes",
                      [&](const std::string& name, const Value& v, std::string& why) {
                          std::optional<SoundRecipe> recipe = SoundRecipe::read(v, why);
                          // emplace keeps the first value when a name occurs twice in the JSON
                          // object, though a later duplicate must still parse. Tunes below behave
                          // the same way.
                          if (recipe)
                              manifest.soundRecipes.emplace(name, std::move(*recipe));
                          return recipe.has_value();
                      }) &&
        forEachMember(document, "tunes",
                      [&](const std::string& name, const Value& v, std::string& why) {
                          std::optional<TuneRecipe> tune = TuneRecipe::read(v, why);
                          if (tune)
                              manifest.tunes.emplace(name, std::move(*tune));
                          return tune.has_value();
                      }) &&
        forEachEntry(document, "fonts", [&](const Value& e) {
            manifest.fonts.push_back({readString(e, "name"), readString(e, "source")});
            return !manifest.fonts.back().source.empty();
        });
    if (!ok || !checkReferences(manifest))
        return std::nullopt;
    return manifest;
}

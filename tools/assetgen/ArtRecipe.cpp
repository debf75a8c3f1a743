/*
 * Turns the "art" JSON object of a manifest entry into an ArtRecipe. ArtRecipe::parse reads the
 * whole-picture fields, then hands each element of "layers" to readLayer, which fills one Layer
 * through the small typed readers. Those readers share one contract: an absent key succeeds and
 * leaves the caller's default, while a wrong type sets error and returns false. The first failure
 * ends the parse, so error describes that one problem.
 */
#include "ArtRecipe.h"

#include <cstdlib>

namespace {

using rapidjson::Value;

// A key that is present but null is not absent: it fails the string test and is reported.
bool readColour(const Value& layer, const char* key, Canvas::Colour& out, std::string& error)
{
    auto found = layer.FindMember(key);
    if (found == layer.MemberEnd())
        return true;
    if (!found->value.IsString() || !ArtRecipe::parseColour(found->value.GetString(), out)) {
        error = std::string("bad colour in \"") + key + "\"";
        return false;
    }
    return true;
}

bool readFloat(const Value& object, const char* key, float& out, std::string& error)
{
    auto found = object.FindMember(key);
    if (found == object.MemberEnd())
        return true;
    if (!found->value.IsNumber()) {
        error = std::string("\"") + key + "\" is not a number";
        return false;
    }
    // GetDouble also converts JSON integers, so 1 and 1.0 read the same.
    out = float(found->value.GetDouble());
    return true;
}

bool readBool(const Value& object, const char* key, bool& out, std::string& error)
{
    auto found = object.FindMember(key);
    if (found == object.MemberEnd())
        return true;
    // Only JSON true and false pass; 0 and 1 are rejected.
    if (!found->value.IsBool()) {
        error = std::string("\"") + key + "\" is not true or false";
        return false;
    }
    out = found->value.GetBool();
    return true;
}

bool readText(const Value& object, const char* key, std::string& out, std::string& error)
{
    auto found = object.FindMember(key);
    if (found == object.MemberEnd())
        return true;
    if (!found->value.IsString()) {
        error = std::string("\"") + key + "\" is not text";
        return false;
    }
    out = found->value.GetString();
    return true;
}

// Four numbers x, y, width, height; left as they are when the key is absent.
bool readBox(const Value& object, const char* key, float (&out)[4], std::string& error)
{
    auto found = object.FindMember(key);
    if (found == object.MemberEnd())
        return true;
    const Value& box = found->value;
    // The loop stops once valid is false, so a non-array or a short array is never indexed.
    bool valid = box.IsArray() && box.Size() == 4;
    for (rapidjson::SizeType i = 0; valid && i < 4; ++i)
        valid = box[i].IsNumber();
    if (!valid) {
        error = std::string("\"") + key + "\" is not four numbers";
        return false;
    }
    // Copying starts only after all four elements have passed, so a bad box leaves out untouched.
    for (rapidjson::SizeType i = 0; i < 4; ++i)
        out[i] = float(box[i].GetDouble());
    return true;
}

bool readLayer(const Value& value, ArtRecipe::Layer& layer, std::string& error)
{
    if (!value.IsObject()) {
        error = "a layer is not an object";
        return false;
    }
    // The || chain stops at the first reader that fails, which keeps its message from being
    // overwritten by a later one.
    if (!readText(value, "draw", layer.draw, error) || !readText(value, "glyph", layer.glyph, error) ||
        !readColour(value, "colour", layer.colour, error) || !readColour(value, "colour2", layer.colour2, error) ||
        !readFloat(value, "turn", layer.turn, error) || !readBool(value, "flip", layer.flip, error) ||
        !readText(value, "motion", layer.motion, error) || !readFloat(value, "amount", layer.amount, error) ||
        !readFloat(value, "from", layer.from, error) || !readFloat(value, "to", layer.to, error))
        return false;
    // Layer::draw starts empty, so this catches both a missing key and an empty string.
    if (layer.draw.empty()) {
        error = "a layer has no \"draw\"";
        return false;
    }
    if (!readBox(value, "box", layer.box, error) || !readBox(value, "clip", layer.clip, error))
        return false;
    // The default clip box is the whole frame, so the numbers alone can't show whether a clip was
    // given.
    layer.clipped = value.HasMember("clip");
    return true;
}

} // namespace

bool ArtRecipe::parseColour(const std::string& text, Canvas::Colour& out)
{
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#')
        return false;
    // Alpha starts at 1 and stays there for the seven-character form.
    float channels[4] = {1, 1, 1, 1};
    // Steps over the digit pairs after '#': "#ff8000" gives ff, 80, 00 at i = 0, 2, 4, hence 1,
    // 128/255 (about 0.5) and 0.
    for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
        const std::string pair = text.substr(i + 1, 2);
        char* end = nullptr;
        const long value = std::strtol(pair.c_str(), &end, 16);
        // Both characters must be consumed, so a pair such as "1g" fails.
        if (end != pair.c_str() + 2)
            return false;
        channels[i / 2] = float(value) / 255.0f;
    }
    out = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

// Layers are appended to out, not replaced, and those read before a failure remain in it.
bool ArtRecipe::parse(const Value& art, ArtRecipe& out, std::string& error)
{
    if (!art.IsObject()) {
        error = "\"art\" is not an object";
        return false;
    }
    if (!readFloat(art, "turn", out.turn, error) || !readBool(art, "flip", out.flip, error))
        return false;
    auto layers = art.FindMember("layers");
    if (layers == art.MemberEnd() || !layers->value.IsArray() || layers->value.Empty()) {
        error = "\"art\" has no \"layers\"";
        return false;
    }
    for (const Value& value : layers->value.GetArray()) {
        // A new Layer per element keeps one layer's values from becoming the next one's defaults.
        Layer layer;
        if (!readLayer(value, layer, error))
            return false;
        out.layers.push_back(layer);
    }
    return true;
}

/*
 * Takes a snapshot of the running game from three engine singletons (the director, the key-value
 * store and the host bridge) and returns it as indented JSON text. toJson opens the root object
 * and writes its members in a fixed order, while the helpers append nodes, strings and host
 * arguments to the same streaming writer. Because that writer emits text as it is called, calls
 * must come in document order and each Start needs its matching End.
 */
#include "SceneDump.h"

#include "engine/host/HostBridge.h"
#include "engine/io/KeyValueStore.h"
#include "engine/render/Label.h"
#include "engine/scene/Director.h"

#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>

namespace {

using JsonWriter = rapidjson::PrettyWriter<rapidjson::StringBuffer>;

// The explicit length keeps text with embedded zero bytes whole.
void writeString(JsonWriter& writer, const std::string& text)
{
    writer.String(text.c_str(), rapidjson::SizeType(text.size()));
}

// Widening float to double is exact but shows the float's rounding: 0.1f comes out as
// 0.10000000149011612, so readers should compare with a tolerance.
void writePair(JsonWriter& writer, float a, float b)
{
    writer.StartArray();
    writer.Double(double(a));
    writer.Double(double(b));
    writer.EndArray();
}

// Writes the node and then, depth first, its whole subtree. Invisible nodes are written with their
// children too, so a reader has to look at the ancestors' "visible" as well.
void writeNode(JsonWriter& writer, const engine::Node& node)
{
    writer.StartObject();
    writer.Key("class");
    writeString(writer, SceneDump::className(&node));
    writer.Key("tag");
    writer.Int(node.getTag());
    // The position as the parent places it, in world design points.
    const engine::Point world =
        node.getParent() ? node.getParent()->convertToWorldSpace(node.getPosition()) : node.getPosition();
    writer.Key("position");
    writePair(writer, world.x, world.y);
    // Unlike the position, the size is written as the node reports it, without conversion to world
    // space.
    writer.Key("size");
    writePair(writer, node.getContentSize().width, node.getContentSize().height);
    writer.Key("visible");
    writer.Bool(node.isVisible());
    // The cast also matches classes derived from Label; other nodes get no "text", "box" or
    // "colour" key.
    if (const auto* label = dynamic_cast<const engine::Label*>(&node)) {
        writer.Key("text");
        writeString(writer, label->getString());
        // Where the text is drawn and in which colour, for the checks that
        // every label stands out from the pixels behind it.
        const engine::Rect box = node.getBoundingBox();
        const engine::Point low = node.getParent() ? node.getParent()->convertToWorldSpace(box.origin) : box.origin;
        const engine::Point high =
            node.getParent() ? node.getParent()->convertToWorldSpace({box.maxX(), box.maxY()})
                             : engine::Point{box.maxX(), box.maxY()};
        writer.Key("box");
        writer.StartArray();
        // The box is x, y, width, height. A mirroring parent can swap the corners, hence min and
        // fabs: low (30, 10) and high (10, 40) give 10, 10, 20, 30.
        for (const float value : {std::min(low.x, high.x), std::min(low.y, high.y), std::fabs(high.x - low.x),
                                  std::fabs(high.y - low.y)})
            writer.Double(double(value));
        writer.EndArray();
        const engine::Color3B& colour = label->getDisplayedColor();
        writer.Key("colour");
        writer.StartArray();
        // Four numbers: red, green, blue, then opacity.
        for (const int channel : {int(colour.r), int(colour.g), int(colour.b), int(label->getDisplayedOpacity())})
            writer.Int(channel);
        writer.EndArray();
    }
    // A leaf gets an empty array, so the key is present on every node.
    writer.Key("children");
    writer.StartArray();
    for (const auto& child : node.getChildren())
        writeNode(writer, *child);
    writer.EndArray();
    writer.EndObject();
}

void writeHostValue(JsonWriter& writer, const engine::HostValue& value)
{
    std::visit(
        [&writer](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            // The types are matched exactly, so a bool stays true or false and is not written as a
            // number. The branches must be constexpr, since each body compiles only for its own
            // type.
            if constexpr (std::is_same_v<T, std::monostate>)
                writer.Null();
            else if constexpr (std::is_same_v<T, bool>)
                writer.Bool(v);
            else if constexpr (std::is_same_v<T, std::int32_t>)
                writer.Int(v);
            else if constexpr (std::is_same_v<T, std::int64_t>)
                writer.Int64(v);
            else if constexpr (std::is_same_v<T, double>)
                writer.Double(v);
            else if constexpr (std::is_same_v<T, std::string>)
                writeString(writer, v);
            else {
                // What remains is a list of strings. A new variant alternative that cannot be
                // iterated as strings stops the build here instead of being dropped silently.
                writer.StartArray();
                for (const std::string& item : v)
                    writeString(writer, item);
                writer.EndArray();
            }
        },
        value);
}

} // namespace

std::string SceneDump::className(const engine::Node* node)
{
    // Must come before typeid, which throws std::bad_typeid on a dereferenced null pointer.
    if (!node)
        return {};
    const char* mangled = typeid(*node).name();
    int status = 0;
    // __cxa_demangle returns a malloc'ed buffer, so it is released with free, not delete.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                    std::free);
    // When demangling fails, the mangled name is used.
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    // Cuts after the last "::": in "engine::Scene" it is found at 6, so the name starts at 8.
    const std::size_t scope = name.rfind("::");
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

std::string SceneDump::toJson()
{
    engine::Director* director = engine::Director::getInstance();
    rapidjson::StringBuffer buffer;
    JsonWriter writer(buffer);
    writer.SetIndent(' ', 2);
    writer.StartObject();

    writer.Key("scene");
    // With no running scene this is "", while "tree" below becomes null.
    writeString(writer, className(director->getRunningScene()));
    writer.Key("stack");
    writer.StartArray();
    for (const auto& scene : director->getSceneStack())
        writeString(writer, className(scene.get()));
    writer.EndArray();

    writer.Key("tree");
    if (const engine::Scene* running = director->getRunningScene())
        writeNode(writer, *running);
    else
        writer.Null();

    writer.Key("settings");
    writer.StartObject();
    for (const auto& [key, text] : engine::KeyValueStore::shared()->entries()) {
        writer.Key(key.c_str(), rapidjson::SizeType(key.size()));
        writeString(writer, text);
    }
    writer.EndObject();

    writer.Key("host_calls");
    writer.StartArray();
    for (const engine::HostBridge::Call& call : engine::HostBridge::getInstance()->callLog()) {
        writer.StartObject();
        writer.Key("method");
        writeString(writer, call.method);
        writer.Key("args");
        writer.StartArray();
        for (const engine::HostValue& arg : call.args)
            writeHostValue(writer, arg);
        writer.EndArray();
        writer.EndObject();
    }
    writer.EndArray();
    writer.Key("host_calls_dropped");
    // Written beside the log so that a reader can tell whether calls were dropped.
    writer.Uint64(engine::HostBridge::getInstance()->droppedCallCount());

    writer.EndObject();
    return std::string(buffer.GetString(), buffer.GetSize()) + "\n";
}

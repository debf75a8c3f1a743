/*
 * Parses JSON text into a document while limiting how deep containers may nest. The reader sends
 * its events through the limiter, which forwards them to the document; a false from any event ends
 * the parse. Parsing is iterative, so nested input does not use up the call stack.
 */
#include "model/GameStateReader.h"

#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

namespace {

// Forwards every parse event to the document, counting open containers and
// stopping the parse once they nest too deep.
template <class Handler>
class DepthLimitedHandler {
public:
    explicit DepthLimitedHandler(Handler& handler) : handler_(handler) {}

    bool Null() { return handler_.Null(); }
    bool Bool(bool b) { return handler_.Bool(b); }
    bool Int(int i) { return handler_.Int(i); }
    bool Uint(unsigned u) { return handler_.Uint(u); }
    bool Int64(int64_t i) { return handler_.Int64(i); }
    bool Uint64(uint64_t u) { return handler_.Uint64(u); }
    bool Double(double d) { return handler_.Double(d); }
    bool RawNumber(const char* str, rapidjson::SizeType length, bool copy)
    {
        return handler_.RawNumber(str, length, copy);
    }
    bool String(const char* str, rapidjson::SizeType length, bool copy) { return handler_.String(str, length, copy); }
    bool Key(const char* str, rapidjson::SizeType length, bool copy) { return handler_.Key(str, length, copy); }
    // enter runs first, so the document is not told of a container beyond the limit.
    bool StartObject() { return enter() && handler_.StartObject(); }
    bool EndObject(rapidjson::SizeType count)
    {
        --depth_;
        return handler_.EndObject(count);
    }
    bool StartArray() { return enter() && handler_.StartArray(); }
    bool EndArray(rapidjson::SizeType count)
    {
        --depth_;
        return handler_.EndArray(count);
    }

private:
    // Counts before comparing: a container at exactly kMaxDepth is accepted, the next one inside
    // it is refused.
    bool enter() { return ++depth_ <= GameStateReader::kMaxDepth; }

    Handler& handler_;
    unsigned depth_ = 0;
};

} // namespace

bool GameStateReader::parse(std::string_view text, GameStateDocument& document)
{
    bool parsed = false;
    auto generator = [&](GameStateDocument& handler) {
        // Bounded by the size, so text needs no terminating null.
        rapidjson::MemoryStream stream(text.data(), text.size());
        rapidjson::GenericReader<rapidjson::UTF8<>, rapidjson::UTF8<>, rapidjson::CrtAllocator> reader;
        DepthLimitedHandler<GameStateDocument> limited(handler);
        parsed = !reader.Parse<rapidjson::kParseIterativeFlag>(stream, limited).IsError();
        // Populate takes over the parsed root only when this is true.
        return parsed;
    };
    document.Populate(generator);
    // After a failure the document would still hold its earlier value, so it is emptied. Callers
    // need the result to tell this from a stored empty object.
    if (!parsed)
        document.SetObject();
    return parsed;
}

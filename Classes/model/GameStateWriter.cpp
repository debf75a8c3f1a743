#include "model/GameStateWriter.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

namespace {

constexpr int kIndentSpaces = 4;
// A line break and the indent of the next line are written with one copy
// from here; deeper levels add the rest space by space.
constexpr char kNewlineAndSpaces[] = "\n                                                                ";
constexpr std::size_t kMaxCopiedIndent = sizeof kNewlineAndSpaces - 2;

// Appends to a string through a cursor, growing it in large steps, so that
// writing a character costs a store rather than a call: a save writes the
// whole document on the main thread.
class Output {
public:
    explicit Output(std::string& out) : out_(out), length_(out.size()) {}
    ~Output() { out_.resize(length_); }

    void put(char c)
    {
        reserve(1);
        out_[length_++] = c;
    }

    void put(const char* text, std::size_t count)
    {
        reserve(count);
        std::memcpy(out_.data() + length_, text, count);
        length_ += count;
    }

    template <std::size_t N>
    void put(const char (&literal)[N])
    {
        put(literal, N - 1);
    }

    void spaces(std::size_t count)
    {
        reserve(count);
        std::memset(out_.data() + length_, ' ', count);
        length_ += count;
    }

    // Room for at least count more characters at cursor().
    char* cursor(std::size_t count)
    {
        reserve(count);
        return out_.data() + length_;
    }
    void advance(char* end) { length_ = static_cast<std::size_t>(end - out_.data()); }

private:
    void reserve(std::size_t count)
    {
        if (length_ + count > out_.size())
            grow(count);
    }

    // Kept out of line so that the common path above stays small enough to
    // be inlined everywhere.
    [[gnu::noinline]] void grow(std::size_t count)
    {
        out_.resize(std::max(out_.size() * 2, length_ + count + 4096));
    }

    std::string& out_;
    std::size_t length_;
};

// A line break, then the indent of a line at the nesting level.
void writeNewline(unsigned level, Output& out)
{
    std::size_t indent = static_cast<std::size_t>(level) * kIndentSpaces;
    std::size_t copied = std::min(indent, kMaxCopiedIndent);
    out.put(kNewlineAndSpaces, 1 + copied);
    if (indent > copied)
        out.spaces(indent - copied);
}

void writeString(const char* text, rapidjson::SizeType length, Output& out)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    out.put('"');
    // Runs of characters that need no escape are copied in one go.
    rapidjson::SizeType runStart = 0;
    for (rapidjson::SizeType i = 0; i < length; ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c != '"' && c != '\\')
            continue;
        out.put(text + runStart, i - runStart);
        runStart = i + 1;
        switch (c) {
        case '"': out.put("\\\""); break;
        case '\\': out.put("\\\\"); break;
        case '\b': out.put("\\b"); break;
        case '\f': out.put("\\f"); break;
        case '\n': out.put("\\n"); break;
        case '\r': out.put("\\r"); break;
        case '\t': out.put("\\t"); break;
        default: {
            const char escape[] = {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 15]};
            out.put(escape, sizeof escape);
        }
        }
    }
    out.put(text + runStart, length - runStart);
    out.put('"');
}

// "%g" in the C locale whatever the process locale: to_chars with the
// general format and precision 6 is defined as exactly that printf form.
void writeDouble(double value, Output& out)
{
    // Text such as "nan" is not JSON and would make the whole state
    // unreadable next time; the store never holds such values, but a stray
    // one is written as 0 rather than lose everything.
    if (!std::isfinite(value))
        value = 0;
    // "-0" would read back as the integer 0 and be written differently the
    // next time; the sign of a zero carries nothing here.
    if (value == 0)
        value = 0;
    constexpr std::size_t kMaxLength = 32;
    char* start = out.cursor(kMaxLength);
    out.advance(std::to_chars(start, start + kMaxLength, value, std::chars_format::general, 6).ptr);
}

template <class Integer>
void writeInteger(Integer value, Output& out)
{
    constexpr std::size_t kMaxLength = 24;
    char* start = out.cursor(kMaxLength);
    out.advance(std::to_chars(start, start + kMaxLength, value).ptr);
}

void writeValue(const GameStateValue& value, unsigned level, Output& out);

// A member of an object at the nesting level: the line break, the name and
// the value (no comma).
void writeMember(const GameStateValue& name, const GameStateValue& value, unsigned level, Output& out)
{
    writeNewline(level + 1, out);
    writeString(name.GetString(), name.GetStringLength(), out);
    out.put(": ");
    writeValue(value, level + 1, out);
}

void writeValue(const GameStateValue& value, unsigned level, Output& out)
{
    switch (value.GetType()) {
    case rapidjson::kNullType: out.put("null"); break;
    case rapidjson::kFalseType: out.put("false"); break;
    case rapidjson::kTrueType: out.put("true"); break;
    case rapidjson::kStringType: writeString(value.GetString(), value.GetStringLength(), out); break;
    case rapidjson::kNumberType:
        if (value.IsDouble())
            writeDouble(value.GetDouble(), out);
        else if (value.IsInt64())
            writeInteger(value.GetInt64(), out);
        else
            writeInteger(value.GetUint64(), out);
        break;
    case rapidjson::kObjectType:
        if (value.MemberCount() == 0) {
            out.put("{}");
            break;
        }
        out.put('{');
        for (auto member = value.MemberBegin(); member != value.MemberEnd(); ++member) {
            if (member != value.MemberBegin())
                out.put(',');
            writeMember(member->name, member->value, level, out);
        }
        writeNewline(level, out);
        out.put('}');
        break;
    case rapidjson::kArrayType:
        if (value.Empty()) {
            out.put("[]");
            break;
        }
        out.put('[');
        for (auto element = value.Begin(); element != value.End(); ++element) {
            if (element != value.Begin())
                out.put(',');
            writeNewline(level + 1, out);
            writeValue(*element, level + 1, out);
        }
        writeNewline(level, out);
        out.put(']');
        break;
    }
}

} // namespace

void GameStateWriter::write(const GameStateValue& value, std::string& out)
{
    Output output(out);
    writeValue(value, 0, output);
}

void GameStateWriter::writeRoot(const GameStateValue& root, std::string& out)
{
    if (!root.IsObject() || root.MemberCount() == 0) {
        members_.clear();
        write(root, out);
        return;
    }
    members_.resize(root.MemberCount());
    Output output(out);
    output.put('{');
    std::size_t index = 0;
    for (auto member = root.MemberBegin(); member != root.MemberEnd(); ++member, ++index) {
        if (index > 0)
            output.put(',');
        Member& cached = members_[index];
        const std::string_view name(member->name.GetString(), member->name.GetStringLength());
        if (cached.changed || cached.name != name || cached.text.empty()) {
            cached.name = name;
            cached.text.clear();
            Output memberOutput(cached.text);
            writeMember(member->name, member->value, 0, memberOutput);
            cached.changed = false;
        }
        output.put(cached.text.data(), cached.text.size());
    }
    writeNewline(0, output);
    output.put('}');
}

void GameStateWriter::markChanged(std::string_view memberName)
{
    for (Member& member : members_) {
        if (member.name == memberName)
            member.changed = true;
    }
}

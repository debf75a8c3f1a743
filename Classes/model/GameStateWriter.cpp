#include "model/GameStateWriter.h"

#include <charconv>
#include <cmath>

namespace {

constexpr int kIndentSpaces = 4;

void writeIndent(unsigned level, std::string& out)
{
    out.append(static_cast<std::size_t>(level) * kIndentSpaces, ' ');
}

void writeString(const char* text, rapidjson::SizeType length, std::string& out)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    out.push_back('"');
    for (rapidjson::SizeType i = 0; i < length; ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        switch (c) {
        case '"': out.append("\\\""); break;
        case '\\': out.append("\\\\"); break;
        case '\b': out.append("\\b"); break;
        case '\f': out.append("\\f"); break;
        case '\n': out.append("\\n"); break;
        case '\r': out.append("\\r"); break;
        case '\t': out.append("\\t"); break;
        default:
            if (c < 0x20) {
                out.append("\\u00");
                out.push_back(kHex[c >> 4]);
                out.push_back(kHex[c & 15]);
            } else {
                out.push_back(static_cast<char>(c));
            }
        }
    }
    out.push_back('"');
}

// "%g" in the C locale whatever the process locale: to_chars with the
// general format and precision 6 is defined as exactly that printf form.
void writeDouble(double value, std::string& out)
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
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 6);
    out.append(buffer, result.ptr);
}

template <class Integer>
void writeInteger(Integer value, std::string& out)
{
    char buffer[24];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

void writeValue(const GameStateValue& value, unsigned level, std::string& out)
{
    switch (value.GetType()) {
    case rapidjson::kNullType: out.append("null"); break;
    case rapidjson::kFalseType: out.append("false"); break;
    case rapidjson::kTrueType: out.append("true"); break;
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
            out.append("{}");
            break;
        }
        out.append("{\n");
        for (auto member = value.MemberBegin(); member != value.MemberEnd(); ++member) {
            if (member != value.MemberBegin())
                out.append(",\n");
            writeIndent(level + 1, out);
            writeString(member->name.GetString(), member->name.GetStringLength(), out);
            out.append(": ");
            writeValue(member->value, level + 1, out);
        }
        out.push_back('\n');
        writeIndent(level, out);
        out.push_back('}');
        break;
    case rapidjson::kArrayType:
        if (value.Empty()) {
            out.append("[]");
            break;
        }
        out.append("[\n");
        for (auto element = value.Begin(); element != value.End(); ++element) {
            if (element != value.Begin())
                out.append(",\n");
            writeIndent(level + 1, out);
            writeValue(*element, level + 1, out);
        }
        out.push_back('\n');
        writeIndent(level, out);
        out.push_back(']');
        break;
    }
}

} // namespace

void GameStateWriter::write(const GameStateValue& value, std::string& out)
{
    writeValue(value, 0, out);
}

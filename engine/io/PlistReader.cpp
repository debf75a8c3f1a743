/*
 * Converts property-list XML into PlistValue trees. tinyxml2 first parses the text into a
 * document, then a recursive converter walks its elements and builds values from the leaves up.
 * The first fault ends the walk: every level returns an empty optional and the description stays
 * in the converter until parse() hands it out. The overloads without an error argument, and the
 * file reader, log that description instead.
 */
#include "engine/io/PlistReader.h"

#include "engine/io/FileUtils.h"

#include <tinyxml2.h>

#include <charconv>
#include <cstdio>
#include <cstring>

namespace engine {

namespace {

using tinyxml2::XMLElement;
using tinyxml2::XMLNode;

bool isBlank(const char* text)
{
    // Skips the leading white space and checks that this reached the terminator, so empty text
    // counts as blank.
    return text[std::strspn(text, " \t\r\n")] == '\0';
}

std::string_view trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {};
    // For two spaces, "42" and a newline, first is 2 and the last kept index is 3, giving a length
    // of 2. The result is a view into the input and must not outlive it.
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// Builds values from the elements of a parsed document, stopping at the
// first fault with its description.
class Converter {
public:
    // Meaningful only after a conversion has returned nothing.
    std::string error;

    // The depth counts the containers around this element. The top value is converted with 0, so
    // an outermost dict or array is level 1; scalars add no level.
    std::optional<PlistValue> value(const XMLElement& element, int depth)
    {
        const std::string_view tag = element.Name();
        if (tag == "dict")
            return dict(element, depth + 1);
        if (tag == "array")
            return array(element, depth + 1);
        const bool isScalar = tag == "string" || tag == "integer" || tag == "real" || tag == "true" ||
                              tag == "false" || tag == "date" || tag == "data";
        if (!isScalar)
            return fail(element, "unknown element <" + std::string(tag) + ">");
        // Content is collected before the scalar kinds are told apart, so a child element is
        // refused in all of them, <true> and <false> included.
        std::optional<std::string> content = text(element);
        if (!content)
            return std::nullopt;
        // A string keeps its surrounding spaces, unlike the other scalars, which are trimmed
        // before use.
        if (tag == "string")
            return PlistValue(std::move(*content));
        if (tag == "integer")
            return integer(element, *content);
        if (tag == "real")
            return real(element, *content);
        // Both kinds stay text: a date is not interpreted and data is not decoded.
        if (tag == "date" || tag == "data")
            return PlistValue(std::string(trimmed(*content)));
        if (!trimmed(*content).empty())
            return fail(element, "<" + std::string(tag) + "> holds text");
        // Only "true" and "false" are left at this point.
        return PlistValue(tag == "true");
    }

private:
    // Returning nullopt_t lets one helper serve functions with different optional result types, in
    // the form "return fail(...)".
    std::nullopt_t fail(const XMLNode& node, const std::string& what)
    {
        error = "line " + std::to_string(node.GetLineNum()) + ": " + what;
        return std::nullopt;
    }

    // The text inside an element without child elements (comments allowed).
    std::optional<std::string> text(const XMLElement& element)
    {
        std::string content;
        for (const XMLNode* child = element.FirstChild(); child; child = child->NextSibling()) {
            // A comment splits text into several nodes, so the pieces are joined: "ab", a comment
            // and "cd" give "abcd".
            if (child->ToText())
                content += child->Value();
            else if (child->ToElement())
                return fail(*child, "element <" + std::string(child->Value()) + "> inside <" +
                                        element.Name() + ">");
        }
        return content;
    }

    // The child elements of a container; stray text is a fault.
    template <class Visit>
    bool forEachChildElement(const XMLElement& element, Visit visit)
    {
        for (const XMLNode* child = element.FirstChild(); child; child = child->NextSibling()) {
            if (const XMLElement* childElement = child->ToElement()) {
                // A visitor that returns false has already recorded the fault, so nothing is added
                // here.
                if (!visit(*childElement))
                    return false;
            } else if (child->ToText() && !isBlank(child->Value())) {
                fail(*child, std::string("text inside <") + element.Name() + ">");
                return false;
            }
        }
        return true;
    }

    std::optional<PlistValue> dict(const XMLElement& element, int depth)
    {
        // The limit bounds the mutual recursion of value(), dict() and array(), and with it the
        // stack a deeply nested document can use.
        if (depth > PlistReader::kMaxDepth)
            return fail(element, "nested deeper than " + std::to_string(PlistReader::kMaxDepth) + " levels");
        PlistValue::Dict entries;
        std::optional<std::string> key;
        const bool complete = forEachChildElement(element, [&](const XMLElement& child) {
            // The pending key is the state of the loop: without one the next child must be a
            // <key>, with one it is that key's value. For key "a", integer 1, key "b", the loop
            // ends with "b" pending. Two keys in a row fail in value() as an unknown element
            // <key>.
            if (!key) {
                if (std::string_view(child.Name()) != "key") {
                    fail(child, "<" + std::string(child.Name()) + "> where a <key> belongs");
                    return false;
                }
                key = text(child);
                // Tests presence, not length, so an empty <key> is a valid key.
                return key.has_value();
            }
            std::optional<PlistValue> entry = value(child, depth);
            if (!entry)
                return false;
            // When a key is repeated, the last value wins.
            entries.insert_or_assign(std::move(*key), std::move(*entry));
            // Moving from the string leaves the optional engaged, so without the reset the next
            // <key> would be taken for a value.
            key.reset();
            return true;
        });
        // Checked before the pending key: a value that failed leaves its key set, and the message
        // below would overwrite the real fault.
        if (!complete)
            return std::nullopt;
        if (key)
            return fail(element, "key \"" + *key + "\" without a value");
        return std::optional<PlistValue>(std::in_place, std::move(entries));
    }

    std::optional<PlistValue> array(const XMLElement& element, int depth)
    {
        if (depth > PlistReader::kMaxDepth)
            return fail(element, "nested deeper than " + std::to_string(PlistReader::kMaxDepth) + " levels");
        PlistValue::Array items;
        const bool complete = forEachChildElement(element, [&](const XMLElement& child) {
            std::optional<PlistValue> item = value(child, depth);
            if (item)
                items.push_back(std::move(*item));
            // A failed item ends the loop at once, and the items gathered so far are discarded.
            return item.has_value();
        });
        if (!complete)
            return std::nullopt;
        return std::optional<PlistValue>(std::in_place, std::move(items));
    }

    std::optional<PlistValue> integer(const XMLElement& element, std::string_view content)
    {
        std::string_view digits = trimmed(content);
        // from_chars does not accept a plus sign, so one is removed by hand.
        if (digits.starts_with('+'))
            digits.remove_prefix(1);
        std::int64_t number = 0;
        auto [end, status] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
        // The end test refuses "12abc" and "0x10", which parse only in part; 9223372036854775808
        // is one above the largest value and fails through the status.
        if (digits.empty() || status != std::errc() || end != digits.data() + digits.size())
            return fail(element, "<integer> \"" + std::string(trimmed(content)) + "\" is not a 64-bit integer");
        return PlistValue(number);
    }

    std::optional<PlistValue> real(const XMLElement& element, std::string_view content)
    {
        std::string_view digits = trimmed(content);
        if (digits.starts_with('+'))
            digits.remove_prefix(1);
        double number = 0;
        auto [end, status] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
        // Exponents are accepted, so "1e3" gives 1000. "1,5" stops at the comma and is refused,
        // and "1e999" is out of range.
        if (digits.empty() || status != std::errc() || end != digits.data() + digits.size())
            return fail(element, "<real> \"" + std::string(trimmed(content)) + "\" is not a number");
        return PlistValue(number);
    }
};

} // namespace

std::optional<PlistValue> PlistReader::parse(std::string_view text, std::string& error)
{
    // The first argument turns on entity decoding, so "&amp;" arrives as "&". Preserving white
    // space is what keeps the spaces around a string's text.
    tinyxml2::XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
    // tinyxml2 reads a null pointer as "no document", so empty input gets a
    // valid empty string.
    if (document.Parse(text.empty() ? "" : text.data(), text.size()) != tinyxml2::XML_SUCCESS) {
        error = std::string("malformed XML: ") + document.ErrorStr();
        return std::nullopt;
    }
    const XMLElement* root = document.RootElement();
    if (!root || std::string_view(root->Name()) != "plist") {
        error = "the root element is not <plist>";
        return std::nullopt;
    }
    const XMLElement* top = root->FirstChildElement();
    if (!top) {
        error = "<plist> holds no value";
        return std::nullopt;
    }
    if (top->NextSiblingElement()) {
        error = "<plist> holds more than one value";
        return std::nullopt;
    }
    Converter converter;
    // The finished tree owns its strings, so it stays valid after the document is destroyed on
    // return.
    std::optional<PlistValue> value = converter.value(*top, 0);
    // The caller's error is written on failure only; after a success it keeps whatever it held
    // before.
    if (!value)
        error = std::move(converter.error);
    return value;
}

std::optional<PlistValue> PlistReader::parse(std::string_view text)
{
    std::string error;
    std::optional<PlistValue> value = parse(text, error);
    if (!value)
        std::fprintf(stderr, "PlistReader: %s\n", error.c_str());
    return value;
}

std::optional<PlistValue> PlistReader::parse(std::span<const std::uint8_t> bytes)
{
    // Goes to the overload that logs, so a fault in raw bytes is reported without a file name.
    return parse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::optional<PlistValue> PlistReader::readFile(const std::string& name)
{
    // A missing or refused file was logged by FileUtils.
    std::optional<std::vector<std::uint8_t>> bytes = FileUtils::getInstance()->getDataFromFile(name);
    if (!bytes)
        return std::nullopt;
    std::string error;
    // Uses the overload that hands the error back, so the fault is logged once and together with
    // the file name.
    std::optional<PlistValue> value =
        parse(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), error);
    if (!value)
        std::fprintf(stderr, "PlistReader: %s: %s\n", name.c_str(), error.c_str());
    return value;
}

} // namespace engine

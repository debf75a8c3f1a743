#pragma once

#include "engine/io/PlistValue.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// Reads XML property lists: <plist> holding one value of dict, array, string,
// integer, real, true or false; date and data are read as their text.
// Damaged input answers nothing: the plain forms log one line saying why,
// the forms with an error string fill it in instead.
class PlistReader {
public:
    // Dictionaries and arrays nested deeper than this are refused.
    static constexpr int kMaxDepth = 64;

    static std::optional<PlistValue> parse(std::span<const std::uint8_t> bytes);
    static std::optional<PlistValue> parse(std::string_view text);
    static std::optional<PlistValue> parse(std::string_view text, std::string& error);

    // Reads an asset by name (or full path) through FileUtils.
    static std::optional<PlistValue> readFile(const std::string& name);
};

} // namespace engine

#pragma once

#include <optional>
#include <string>
#include <string_view>

// Standard base64 (alphabet A-Z a-z 0-9 + /, '=' padding to a multiple of
// four characters, no line breaks), as the stored game state uses it.
class Base64 {
public:
    // Appends the encoding of bytes to out, so a caller can reuse its buffer.
    static void encode(std::string_view bytes, std::string& out);
    static std::string encode(std::string_view bytes);

    // The decoded bytes, or nothing when text is not well-formed base64: a
    // length that is not a multiple of four, a character outside the
    // alphabet, or padding anywhere but in the last two places.
    static std::optional<std::string> decode(std::string_view text);
};

/*
 * Converts bytes to padded Base64 text and back, using look-up tables built at compile time.
 * Encoding appends to the caller's string and cannot reject its input, while decoding is strict: a
 * wrong length, a foreign character such as a line break, or misplaced padding gives no result at
 * all. Empty input gives empty output both ways.
 */
#include "model/Base64.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Both markers are negative, so they cannot be confused with the values 0 to 63.
constexpr int kInvalid = -1;
constexpr int kPadding = -2;

constexpr std::array<int, 256> makeDecodeTable()
{
    std::array<int, 256> table{};
    for (int& entry : table)
        entry = kInvalid;
    // The cast matters because plain char may be signed, and a negative value would index outside
    // the table.
    for (int i = 0; i < 64; ++i)
        table[static_cast<unsigned char>(kAlphabet[i])] = i;
    table[static_cast<unsigned char>('=')] = kPadding;
    return table;
}

constexpr std::array<int, 256> kDecodeTable = makeDecodeTable();

// The two characters of every 12-bit half of a 3-byte group, so encoding
// takes two look-ups per group instead of four.
constexpr std::array<char, 2 * 4096> makePairTable()
{
    std::array<char, 2 * 4096> table{};
    for (int i = 0; i < 4096; ++i) {
        // The upper six bits pick the first character and the lower six the second: entry 1238 is
        // 19 and 22, giving "TW".
        table[2 * i] = kAlphabet[i >> 6];
        table[2 * i + 1] = kAlphabet[i & 63];
    }
    return table;
}

constexpr std::array<char, 2 * 4096> kPairTable = makePairTable();

} // namespace

void Base64::encode(std::string_view bytes, std::string& out)
{
    const std::size_t start = out.size();
    // Every started group of three bytes takes four characters, so 4 bytes need (4 + 2) / 3 * 4 =
    // 8. Resizing may move the buffer, so bytes must not be a view into out.
    out.resize(start + (bytes.size() + 2) / 3 * 4);
    char* write = out.data() + start;
    const auto* read = reinterpret_cast<const unsigned char*>(bytes.data());
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        // "Man" becomes 0x4D616E, whose halves 0x4D6 and 0x16E look up "TW" and "Fu".
        std::uint32_t group = std::uint32_t(read[i]) << 16 | std::uint32_t(read[i + 1]) << 8 | read[i + 2];
        std::memcpy(write, &kPairTable[2 * (group >> 12)], 2);
        std::memcpy(write + 2, &kPairTable[2 * (group & 0xfff)], 2);
        write += 4;
    }
    std::size_t rest = bytes.size() - i;
    if (rest == 0)
        return;
    // One or two bytes remain, and the missing ones count as zero bits: a lone "M" gives "TQ==".
    std::uint32_t group = std::uint32_t(read[i]) << 16;
    if (rest == 2)
        group |= std::uint32_t(read[i + 1]) << 8;
    *write++ = kAlphabet[group >> 18 & 63];
    *write++ = kAlphabet[group >> 12 & 63];
    *write++ = rest == 2 ? kAlphabet[group >> 6 & 63] : '=';
    *write = '=';
}

std::string Base64::encode(std::string_view bytes)
{
    std::string out;
    encode(bytes, out);
    return out;
}

std::optional<std::string> Base64::decode(std::string_view text)
{
    if (text.size() % 4 != 0)
        return std::nullopt;
    std::string out;
    out.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        bool last = i + 4 == text.size();
        int values[4];
        int padding = 0;
        for (int k = 0; k < 4; ++k) {
            values[k] = kDecodeTable[static_cast<unsigned char>(text[i + k])];
            if (values[k] == kInvalid)
                return std::nullopt;
            if (values[k] == kPadding) {
                // Padding only closes the last group, in its last one or two
                // places, and nothing but padding may follow it.
                if (!last || k < 2)
                    return std::nullopt;
                ++padding;
                // Padding adds zero bits to the group, and its count decides below how many bytes
                // are left out.
                values[k] = 0;
            } else if (padding > 0) {
                return std::nullopt;
            }
        }
        std::uint32_t group = static_cast<std::uint32_t>(values[0]) << 18 | static_cast<std::uint32_t>(values[1]) << 12 |
                              static_cast<std::uint32_t>(values[2]) << 6 | static_cast<std::uint32_t>(values[3]);
        out.push_back(static_cast<char>(group >> 16 & 0xff));
        // Two padding characters leave one byte and a single one leaves two, so "TQ==" yields just
        // "M".
        if (padding < 2)
            out.push_back(static_cast<char>(group >> 8 & 0xff));
        if (padding < 1)
            out.push_back(static_cast<char>(group & 0xff));
    }
    return out;
}

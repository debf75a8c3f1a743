/*
 * Answers typed reads of a value held in a variant, without throwing or reporting a mismatch.
 * Scalar reads switch on the type and convert, with text going through one strict number parser
 * and reals through one clamping cast. String, array and dictionary reads hand out references,
 * either into the value itself or to a shared empty object, so callers need no null check.
 */
#include "engine/io/PlistValue.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

namespace engine {

namespace {

// Truncates towards zero, clamping to the int64 range; NaN is 0.
std::int64_t truncatedInt(double value)
{
    if (std::isnan(value))
        return 0;
    constexpr double kLimit = 9223372036854775808.0; // 2^63
    // 2^63 itself is out of range, so it clamps here, while -2^63 fits and passes the test below.
    // Casting a double outside the range is undefined behaviour.
    if (value >= kLimit)
        return std::numeric_limits<std::int64_t>::max();
    if (value < -kLimit)
        return std::numeric_limits<std::int64_t>::min();
    return std::int64_t(value);
}

// A number written as the whole text, or nothing.
template <class T>
std::optional<T> parsedNumber(const std::string& text)
{
    T value{};
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    // Trailing characters refuse the whole text: "12px" gives nothing, not 12. Leading spaces and
    // a leading "+" are refused too.
    if (error != std::errc() || stop != end || text.empty())
        return std::nullopt;
    return value;
}

} // namespace

const std::string& PlistValue::asString() const
{
    static const std::string kEmpty;
    const std::string* text = std::get_if<std::string>(&value_);
    return text ? *text : kEmpty;
}

std::int64_t PlistValue::asInt() const
{
    switch (type()) {
    case Type::Integer:
        return std::get<std::int64_t>(value_);
    case Type::Real:
        return truncatedInt(std::get<double>(value_));
    case Type::Bool:
        return std::get<bool>(value_) ? 1 : 0;
    case Type::String:
        // Integers are tried first because a double loses exactness above 2^53. "12.7" stops at
        // the dot, is parsed again as a real and gives 12.
        if (auto integer = parsedNumber<std::int64_t>(asString()))
            return *integer;
        return truncatedInt(parsedNumber<double>(asString()).value_or(0));
    default:
        return 0;
    }
}

double PlistValue::asReal() const
{
    switch (type()) {
    case Type::Integer:
        return double(std::get<std::int64_t>(value_));
    case Type::Real:
        return std::get<double>(value_);
    case Type::Bool:
        return std::get<bool>(value_) ? 1 : 0;
    case Type::String:
        return parsedNumber<double>(asString()).value_or(0);
    default:
        return 0;
    }
}

bool PlistValue::asBool() const
{
    switch (type()) {
    case Type::Bool:
        return std::get<bool>(value_);
    case Type::Integer:
        return std::get<std::int64_t>(value_) != 0;
    case Type::Real:
        return std::get<double>(value_) != 0;
    case Type::String:
        // Numeric text is not converted here: "1" is false, though asInt() gives 1.
        return asString() == "true";
    default:
        return false;
    }
}

const PlistValue::Array& PlistValue::asArray() const
{
    static const Array kEmpty;
    const Array* array = std::get_if<Array>(&value_);
    return array ? *array : kEmpty;
}

const PlistValue::Dict& PlistValue::asDict() const
{
    static const Dict kEmpty;
    const Dict* dict = std::get_if<Dict>(&value_);
    return dict ? *dict : kEmpty;
}

const PlistValue* PlistValue::find(const std::string& key) const
{
    const Dict* dict = std::get_if<Dict>(&value_);
    if (!dict)
        return nullptr;
    auto found = dict->find(key);
    // The pointer refers into this dictionary, so it is valid only while that entry exists.
    return found == dict->end() ? nullptr : &found->second;
}

} // namespace engine

#pragma once

#include <concepts>
#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace engine {

// One value of a property list: a dictionary, an array, a string, an integer,
// a real number or a bool. Reading a value as another kind answers that
// kind's empty value, except numbers (integers and reals convert to each
// other, bools count as 0 and 1) and numeric text.
class PlistValue {
public:
    enum class Type { String, Integer, Real, Bool, Array, Dict };
    using Array = std::vector<PlistValue>;
    using Dict = std::map<std::string, PlistValue>;

    // An empty string.
    PlistValue() = default;
    explicit PlistValue(std::string value) : value_(std::move(value)) {}
    explicit PlistValue(const char* value) : value_(std::string(value)) {}
    template <std::integral T>
        requires(!std::same_as<T, bool>)
    explicit PlistValue(T value) : value_(std::int64_t(value)) {}
    explicit PlistValue(double value) : value_(value) {}
    explicit PlistValue(bool value) : value_(value) {}
    explicit PlistValue(Array value) : value_(std::move(value)) {}
    explicit PlistValue(Dict value) : value_(std::move(value)) {}

    Type type() const { return Type(value_.index()); }
    bool isString() const { return type() == Type::String; }
    bool isInteger() const { return type() == Type::Integer; }
    bool isReal() const { return type() == Type::Real; }
    bool isNumber() const { return isInteger() || isReal(); }
    bool isBool() const { return type() == Type::Bool; }
    bool isArray() const { return type() == Type::Array; }
    bool isDict() const { return type() == Type::Dict; }

    const std::string& asString() const;
    // Reals are truncated towards zero and clamped to the int64 range.
    std::int64_t asInt() const;
    double asReal() const;
    // Numbers are true when not zero; text is true when it is "true".
    bool asBool() const;
    const Array& asArray() const;
    const Dict& asDict() const;

    // The value under a key of a dictionary; null when absent or not a dict.
    const PlistValue* find(const std::string& key) const;

    bool operator==(const PlistValue& other) const = default;

private:
    // Alternatives in the order of Type.
    std::variant<std::string, std::int64_t, double, bool, Array, Dict> value_;
};

} // namespace engine

/*
 * Layers typed getters and setters over the two virtual text operations, getText and setText, so a
 * concrete store deals with strings alone. Setters turn a value into text and getters parse it
 * back, falling back to the caller's default. The process-wide store lives in a function-local
 * static, created on first use and swapped by install().
 */
#include "engine/io/KeyValueStore.h"

#include "engine/io/MemoryKeyValueStore.h"

#include <charconv>

namespace engine {

namespace {

std::unique_ptr<KeyValueStore>& installedStore()
{
    static std::unique_ptr<KeyValueStore> store = std::make_unique<MemoryKeyValueStore>();
    return store;
}

// Shortest decimal text that reads back as the same number.
template <class T>
std::string numberText(T value)
{
    // The buffer is ample for the longest int, float or double text. If the conversion failed, the
    // empty result would later read as the default.
    char buffer[64];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : std::string();
}

// The stored text as a number when it is one in full, else the default.
template <class T>
T parsedNumber(const std::optional<std::string>& text, T defaultValue)
{
    if (!text || text->empty())
        return defaultValue;
    T value{};
    const char* end = text->data() + text->size();
    auto [stop, error] = std::from_chars(text->data(), end, value);
    // The whole text must be consumed: "12abc" and "2.5" asked for as int both give the default,
    // as does "3000000000", which overflows a 32-bit int. from_chars also rejects leading spaces
    // and a plus sign.
    return error == std::errc() && stop == end ? value : defaultValue;
}

} // namespace

KeyValueStore* KeyValueStore::shared()
{
    return installedStore().get();
}

void KeyValueStore::install(std::unique_ptr<KeyValueStore> store)
{
    // Nothing is copied from the old store, and a pointer obtained earlier from shared() dangles
    // after this assignment.
    installedStore() = store ? std::move(store) : std::make_unique<MemoryKeyValueStore>();
}

bool KeyValueStore::getBool(const std::string& key, bool defaultValue) const
{
    const std::optional<std::string> text = getText(key);
    // The match is exact, so "1" or "TRUE" gives the default. An absent text equals neither
    // literal.
    if (text == "true")
        return true;
    if (text == "false")
        return false;
    return defaultValue;
}

void KeyValueStore::setBool(const std::string& key, bool value)
{
    setText(key, value ? "true" : "false");
}

int KeyValueStore::getInt(const std::string& key, int defaultValue) const
{
    return parsedNumber(getText(key), defaultValue);
}

void KeyValueStore::setInt(const std::string& key, int value)
{
    setText(key, numberText(value));
}

float KeyValueStore::getFloat(const std::string& key, float defaultValue) const
{
    return parsedNumber(getText(key), defaultValue);
}

void KeyValueStore::setFloat(const std::string& key, float value)
{
    // The digits are the shortest for a float: 0.1f is stored as "0.1", which getDouble() reads as
    // the double 0.1, not as the widened float.
    setText(key, numberText(value));
}

double KeyValueStore::getDouble(const std::string& key, double defaultValue) const
{
    return parsedNumber(getText(key), defaultValue);
}

void KeyValueStore::setDouble(const std::string& key, double value)
{
    setText(key, numberText(value));
}

std::string KeyValueStore::getString(const std::string& key, const std::string& defaultValue) const
{
    return getText(key).value_or(defaultValue);
}

void KeyValueStore::setString(const std::string& key, const std::string& value)
{
    setText(key, value);
}

} // namespace engine

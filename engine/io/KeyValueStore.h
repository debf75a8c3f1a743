#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// The persistent settings store: typed values under string keys, kept as
// text (bools as "true"/"false", numbers in decimal with enough digits to
// read back exactly). A missing key, or a stored text that does not read as
// the asked type, answers the caller's default.
//
// One store is installed process-wide: a MemoryKeyValueStore until the host
// installs a persistent one.
class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;

    // The installed store; never null.
    static KeyValueStore* shared();
    // Replaces the installed store (destroying the previous one); null
    // installs a fresh MemoryKeyValueStore.
    static void install(std::unique_ptr<KeyValueStore> store);

    bool getBool(const std::string& key, bool defaultValue = false) const;
    void setBool(const std::string& key, bool value);
    int getInt(const std::string& key, int defaultValue = 0) const;
    void setInt(const std::string& key, int value);
    float getFloat(const std::string& key, float defaultValue = 0) const;
    void setFloat(const std::string& key, float value);
    double getDouble(const std::string& key, double defaultValue = 0) const;
    void setDouble(const std::string& key, double value);
    std::string getString(const std::string& key, const std::string& defaultValue = {}) const;
    void setString(const std::string& key, const std::string& value);

    bool hasKey(const std::string& key) const { return getText(key).has_value(); }
    virtual void removeKey(const std::string& key) = 0;

    // Every key with its stored text, sorted by key.
    virtual std::vector<std::pair<std::string, std::string>> entries() const = 0;

    // Moves journalled writes into the main store file; called when the app
    // goes to the background and at exit. Stores without a journal have
    // nothing to move.
    virtual void checkpoint() {}

    // The stored text under a key, nothing when absent.
    virtual std::optional<std::string> getText(const std::string& key) const = 0;
    virtual void setText(const std::string& key, const std::string& text) = 0;

protected:
    KeyValueStore() = default;
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;
};

} // namespace engine

#pragma once

#include "engine/io/KeyValueStore.h"

#include <map>

namespace engine {

// A key-value store held in memory only: the default store and the one tests
// use. It keeps the same text forms as the persistent store.
class MemoryKeyValueStore : public KeyValueStore {
public:
    void removeKey(const std::string& key) override;
    std::vector<std::pair<std::string, std::string>> entries() const override;
    std::optional<std::string> getText(const std::string& key) const override;
    void setText(const std::string& key, const std::string& text) override;

private:
    std::map<std::string, std::string> values_;
};

} // namespace engine

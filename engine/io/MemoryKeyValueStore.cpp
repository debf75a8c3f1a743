/*
 * Implements the text operations of the store directly on an ordered map, so contents vanish with
 * the object.
 */
#include "engine/io/MemoryKeyValueStore.h"

namespace engine {

void MemoryKeyValueStore::removeKey(const std::string& key)
{
    values_.erase(key);
}

std::vector<std::pair<std::string, std::string>> MemoryKeyValueStore::entries() const
{
    // The map iterates in key order, which supplies the sorting that callers of entries() expect.
    return {values_.begin(), values_.end()};
}

std::optional<std::string> MemoryKeyValueStore::getText(const std::string& key) const
{
    auto found = values_.find(key);
    if (found == values_.end())
        return std::nullopt;
    return found->second;
}

void MemoryKeyValueStore::setText(const std::string& key, const std::string& text)
{
    values_.insert_or_assign(key, text);
}

} // namespace engine

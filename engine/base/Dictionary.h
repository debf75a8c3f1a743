#pragma once

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace engine {

// A reference-counted map from string keys to objects that retains its
// values. Keys iterate in sorted order. Heterogeneous dictionaries use the
// default T = Ref and cast with objectForKey<U>().
template <class T = Ref>
class Dictionary : public Ref {
public:
    using iterator = typename std::map<std::string, RefPtr<T>>::const_iterator;

    static Dictionary* create()
    {
        Dictionary* dictionary = new Dictionary();
        dictionary->autorelease();
        return dictionary;
    }

    std::size_t count() const { return objects_.size(); }
    bool empty() const { return objects_.empty(); }

    // Null when the key is absent.
    T* objectForKey(const std::string& key) const
    {
        auto found = objects_.find(key);
        return found == objects_.end() ? nullptr : found->second.get();
    }

    // The value as a U, or null when absent or of another class.
    template <class U>
    U* objectForKey(const std::string& key) const
    {
        return dynamic_cast<U*>(objectForKey(key));
    }

    // Replaces any value under the key; a null object removes the key.
    void setObject(T* object, const std::string& key)
    {
        if (object)
            objects_[key] = object;
        else
            objects_.erase(key);
    }

    void removeObjectForKey(const std::string& key) { objects_.erase(key); }
    void removeAllObjects() { objects_.clear(); }

    std::vector<std::string> allKeys() const
    {
        std::vector<std::string> keys;
        keys.reserve(objects_.size());
        for (const auto& entry : objects_)
            keys.push_back(entry.first);
        return keys;
    }

    iterator begin() const { return objects_.begin(); }
    iterator end() const { return objects_.end(); }

private:
    Dictionary() = default;

    std::map<std::string, RefPtr<T>> objects_;
};

} // namespace engine

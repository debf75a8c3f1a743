#pragma once

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace engine {

// A reference-counted set of objects, compared by identity, that retains its
// members. Iteration follows insertion order so that walks over a set are
// repeatable from run to run.
template <class T = Ref>
class Set : public Ref {
public:
    using iterator = typename std::vector<RefPtr<T>>::const_iterator;

    static Set* create()
    {
        Set* set = new Set();
        set->autorelease();
        return set;
    }

    std::size_t count() const { return objects_.size(); }
    bool empty() const { return objects_.empty(); }

    bool contains(const T* object) const { return find(object) != objects_.end(); }

    // Adding a member twice keeps one entry.
    void addObject(T* object)
    {
        if (object && !contains(object))
            objects_.emplace_back(object);
    }

    void removeObject(const T* object)
    {
        auto found = find(object);
        if (found != objects_.end())
            objects_.erase(found);
    }

    void removeAllObjects() { objects_.clear(); }

    // The first member, or null for an empty set.
    T* anyObject() const { return objects_.empty() ? nullptr : objects_.front().get(); }

    iterator begin() const { return objects_.begin(); }
    iterator end() const { return objects_.end(); }

private:
    Set() = default;

    iterator find(const T* object) const
    {
        return std::find_if(objects_.begin(), objects_.end(),
                            [object](const RefPtr<T>& held) { return held.get() == object; });
    }

    std::vector<RefPtr<T>> objects_;
};

} // namespace engine

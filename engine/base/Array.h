#pragma once

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace engine {

// An ordered, reference-counted array that retains its elements. Elements
// are never null. Iterating yields RefPtr<T>, which converts to T*.
template <class T = Ref>
class Array : public Ref {
public:
    using iterator = typename std::vector<RefPtr<T>>::const_iterator;

    static Array* create()
    {
        Array* array = new Array();
        array->autorelease();
        return array;
    }

    static Array* createWithCapacity(std::size_t capacity)
    {
        Array* array = create();
        array->objects_.reserve(capacity);
        return array;
    }

    std::size_t count() const { return objects_.size(); }
    bool empty() const { return objects_.empty(); }

    // Null when the index is out of range.
    T* objectAt(std::size_t index) const { return index < objects_.size() ? objects_[index].get() : nullptr; }
    T* lastObject() const { return objects_.empty() ? nullptr : objects_.back().get(); }

    // Returns the index of the first occurrence, or count() when absent.
    std::size_t indexOfObject(const T* object) const
    {
        auto found = std::find_if(objects_.begin(), objects_.end(),
                                  [object](const RefPtr<T>& held) { return held.get() == object; });
        return static_cast<std::size_t>(found - objects_.begin());
    }
    bool contains(const T* object) const { return indexOfObject(object) < objects_.size(); }

    void addObject(T* object)
    {
        if (object)
            objects_.emplace_back(object);
    }

    // Indices beyond the end append.
    void insertObject(T* object, std::size_t index)
    {
        if (!object)
            return;
        index = std::min(index, objects_.size());
        objects_.emplace(objects_.begin() + static_cast<std::ptrdiff_t>(index), object);
    }

    // Removes every occurrence of the object.
    void removeObject(const T* object)
    {
        std::erase_if(objects_, [object](const RefPtr<T>& held) { return held.get() == object; });
    }

    void removeObjectAtIndex(std::size_t index)
    {
        if (index < objects_.size())
            objects_.erase(objects_.begin() + static_cast<std::ptrdiff_t>(index));
    }

    void removeLastObject()
    {
        if (!objects_.empty())
            objects_.pop_back();
    }

    void removeAllObjects() { objects_.clear(); }

    void exchangeObjectsAtIndices(std::size_t a, std::size_t b)
    {
        if (a < objects_.size() && b < objects_.size())
            std::swap(objects_[a], objects_[b]);
    }

    iterator begin() const { return objects_.begin(); }
    iterator end() const { return objects_.end(); }

private:
    Array() = default;

    std::vector<RefPtr<T>> objects_;
};

} // namespace engine

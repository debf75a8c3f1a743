/*
 * Collects raw pointers and calls release() once per add(), so an object added twice is released
 * twice.
 */
#include "engine/base/AutoreleasePool.h"

#include "engine/base/Ref.h"

#include <algorithm>

namespace engine {

AutoreleasePool& AutoreleasePool::instance()
{
    static AutoreleasePool pool;
    return pool;
}

void AutoreleasePool::add(Ref* object)
{
    objects_.push_back(object);
}

void AutoreleasePool::drain()
{
    if (draining_)
        return;
    draining_ = true;
    // Swapping the list out first lets a destructor autorelease into objects_ without disturbing
    // the loop.
    std::vector<Ref*> pending;
    pending.swap(objects_);
    for (Ref* object : pending)
        object->release();
    draining_ = false;
}

bool AutoreleasePool::contains(const Ref* object) const
{
    return std::find(objects_.begin(), objects_.end(), object) != objects_.end();
}

} // namespace engine

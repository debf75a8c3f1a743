/*
 * Queues an object in the shared pool and returns it.
 */
#include "engine/base/Ref.h"

#include "engine/base/AutoreleasePool.h"

namespace engine {

Ref::~Ref() = default;

Ref* Ref::autorelease()
{
    AutoreleasePool::instance().add(this);
    return this;
}

} // namespace engine

/*
 * Hands out boxed ints already owned by the autorelease pool.
 */
#include "engine/base/Integer.h"

namespace engine {

Integer* Integer::create(int value)
{
    Integer* box = new Integer(value);
    box->autorelease();
    return box;
}

} // namespace engine

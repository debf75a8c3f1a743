/*
 * Boxes a bool in an autoreleased object, which callers must retain to keep.
 */
#include "engine/base/Bool.h"

namespace engine {

Bool* Bool::create(bool value)
{
    Bool* box = new Bool(value);
    box->autorelease();
    return box;
}

} // namespace engine

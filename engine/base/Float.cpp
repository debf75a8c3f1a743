/*
 * Boxes a float for callers, who must retain it to keep it.
 */
#include "engine/base/Float.h"

namespace engine {

Float* Float::create(float value)
{
    Float* box = new Float(value);
    box->autorelease();
    return box;
}

} // namespace engine

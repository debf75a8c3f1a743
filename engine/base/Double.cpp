/*
 * Boxes a double in an autoreleased object, which callers must retain to keep.
 */
#include "engine/base/Double.h"

namespace engine {

Double* Double::create(double value)
{
    Double* box = new Double(value);
    box->autorelease();
    return box;
}

} // namespace engine

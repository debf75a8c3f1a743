/*
 * Moves text into a pooled box, avoiding a second copy.
 */
#include "engine/base/String.h"

#include <utility>

namespace engine {

String* String::create(std::string value)
{
    String* box = new String(std::move(value));
    box->autorelease();
    return box;
}

} // namespace engine

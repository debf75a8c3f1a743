#include "engine/time/ActionInstant.h"

namespace engine {

void ActionInstant::step(float)
{
    // Done before the effect runs: a call-back may inspect or stop this action.
    stepped_ = true;
    update(1);
}

} // namespace engine

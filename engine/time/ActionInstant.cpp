#include "engine/time/ActionInstant.h"

namespace engine {

void ActionInstant::startWithTarget(Node* target)
{
    FiniteTimeAction::startWithTarget(target);
    done_ = false;
}

void ActionInstant::step(float)
{
    // Done before the effect runs: a call-back may inspect or stop this action.
    done_ = true;
    update(1);
}

} // namespace engine

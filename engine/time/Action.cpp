/*
 * Holds an action's target from its start until its stop() call.
 */
#include "engine/time/Action.h"

namespace engine {

Action::~Action() = default;

void Action::startWithTarget(Node* target)
{
    target_ = target;
    stepped_ = false;
}

void Action::stop()
{
    target_ = nullptr;
}

} // namespace engine

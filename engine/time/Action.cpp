#include "engine/time/Action.h"

namespace engine {

Action::~Action() = default;

void Action::startWithTarget(Node* target)
{
    target_ = target;
    originalTarget_ = target;
}

void Action::stop()
{
    target_ = nullptr;
}

} // namespace engine

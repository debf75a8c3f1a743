/*
 * Passes start, stop and reshaped progress on to a wrapped interval action, whose own step() is
 * not called here.
 */
#include "engine/time/ActionEase.h"

namespace engine {

// action must not be null: its duration is read to build the base.
ActionEase::ActionEase(ActionInterval* action) : ActionInterval(action->getDuration()), inner_(action)
{
}

void ActionEase::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void ActionEase::stop()
{
    inner_->stop();
    ActionInterval::stop();
}

void ActionEase::update(float t)
{
    inner_->update(ease(t));
}

} // namespace engine

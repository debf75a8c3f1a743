/*
 * Runs a stored function on every update() call, handing it target_; an empty function is skipped.
 */
#include "engine/time/CallFuncN.h"

namespace engine {

CallFuncN* CallFuncN::create(std::function<void(Node*)> fn)
{
    auto* action = new CallFuncN(std::move(fn));
    action->autorelease();
    return action;
}

void CallFuncN::update(float)
{
    if (fn_)
        fn_(target_);
}

} // namespace engine

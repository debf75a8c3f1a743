/*
 * Runs a stored function on every update() call, whatever the progress; an empty function is
 * skipped.
 */
#include "engine/time/CallFunc.h"

namespace engine {

CallFunc* CallFunc::create(std::function<void()> fn)
{
    auto* action = new CallFunc(std::move(fn));
    action->autorelease();
    return action;
}

void CallFunc::update(float)
{
    if (fn_)
        fn_();
}

} // namespace engine

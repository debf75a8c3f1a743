#include "engine/time/CallFuncO.h"

namespace engine {

CallFuncO* CallFuncO::create(std::function<void(Ref*)> fn, Ref* object)
{
    auto* action = new CallFuncO(std::move(fn), object);
    action->autorelease();
    return action;
}

void CallFuncO::update(float)
{
    // Held for the call: the function may drop the last other reference to
    // this action, and with it the object.
    RefPtr<Ref> object = object_;
    if (fn_)
        fn_(object);
}

} // namespace engine

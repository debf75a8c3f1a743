#pragma once

#include "engine/base/RefPtr.h"
#include "engine/time/ActionInstant.h"

#include <functional>
#include <utility>

namespace engine {

// Calls a function with an object that the action retains for as long as
// the action lives (the record that travels with a completion).
class CallFuncO : public ActionInstant {
public:
    static CallFuncO* create(std::function<void(Ref*)> fn, Ref* object);

    void update(float t) override;

    Ref* getObject() const { return object_; }

private:
    CallFuncO(std::function<void(Ref*)> fn, Ref* object) : fn_(std::move(fn)), object_(object) {}

    std::function<void(Ref*)> fn_;
    RefPtr<Ref> object_;
};

} // namespace engine

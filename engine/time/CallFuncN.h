#pragma once

#include "engine/time/ActionInstant.h"

#include <functional>
#include <utility>

namespace engine {

// Calls a function with the node the action runs on.
class CallFuncN : public ActionInstant {
public:
    static CallFuncN* create(std::function<void(Node*)> fn);

    void update(float t) override;

private:
    explicit CallFuncN(std::function<void(Node*)> fn) : fn_(std::move(fn)) {}

    std::function<void(Node*)> fn_;
};

} // namespace engine

#pragma once

#include "engine/time/ActionInstant.h"

#include <functional>
#include <utility>

namespace engine {

// Calls a function when it runs.
class CallFunc : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> fn);

    void update(float t) override;

private:
    explicit CallFunc(std::function<void()> fn) : fn_(std::move(fn)) {}

    std::function<void()> fn_;
};

} // namespace engine

#pragma once

#include "engine/time/FiniteTimeAction.h"

namespace engine {

// An action that happens at one moment: its first step applies update(1)
// and it is done. Inside a sequence it runs when the sequence reaches it.
class ActionInstant : public FiniteTimeAction {
public:
    void step(float dt) override;
    bool isDone() const override { return stepped_; }

protected:
    ActionInstant() : FiniteTimeAction(0) {}
};

} // namespace engine

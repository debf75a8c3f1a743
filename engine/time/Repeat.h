#pragma once

#include "engine/base/RefPtr.h"
#include "engine/time/ActionInterval.h"

namespace engine {

// Runs an action a number of times in a row; its duration is the inner
// duration × times. Each repetition ends with the inner action complete and
// the next one restarts it from the target's state at that moment, also when
// one long frame covers several repetitions.
class Repeat : public ActionInterval {
public:
    // Null when there is no inner action.
    static Repeat* create(FiniteTimeAction* action, unsigned times);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

    FiniteTimeAction* getInnerAction() const { return inner_; }
    unsigned getTimes() const { return times_; }

private:
    Repeat(FiniteTimeAction* action, unsigned times);

    RefPtr<FiniteTimeAction> inner_;
    unsigned times_ = 0;
    unsigned completed_ = 0;
};

} // namespace engine

#pragma once

#include "engine/base/RefPtr.h"
#include "engine/time/Action.h"
#include "engine/time/ActionInterval.h"

namespace engine {

// Runs an action again and again until it is stopped; never done. Time left
// over when the inner action ends carries into the next run, so the cycle
// keeps its period over frames of any length. The inner action is driven
// through update(t) like the members of a sequence.
class RepeatForever : public Action {
public:
    // Null when there is no inner action.
    static RepeatForever* create(ActionInterval* action);

    void startWithTarget(Node* target) override;
    void stop() override;
    bool isDone() const override { return false; }
    void step(float dt) override;
    // Applies progress t of the current run.
    void update(float t) override;

    ActionInterval* getInnerAction() const { return inner_; }

private:
    // Float frame times: an end reached within this many seconds is reached.
    static constexpr double kTimeTolerance = 1e-6;

    explicit RepeatForever(ActionInterval* action);

    bool isRunEnded() const { return elapsed_ + kTimeTolerance >= inner_->getDuration(); }
    // The rest of a step that reaches the end of the current run: completes
    // the runs that have ended, starts the next from the target's state at
    // that moment and applies the progress into it.
    void stepAcrossRunEnd();

    RefPtr<ActionInterval> inner_;
    // Seconds into the current run, and 1 / the run's duration.
    double elapsed_ = 0;
    double inverseDuration_ = 0;
};

} // namespace engine

#pragma once

#include "engine/base/RefPtr.h"
#include "engine/time/Action.h"
#include "engine/time/ActionInterval.h"
#include "engine/time/Sequence.h"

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

    bool isRunEnded() const { return elapsed_ + kTimeTolerance >= runDuration_; }
    // The rest of a step that reaches the end of the current run.
    void stepAcrossRunEnd();
    // Completes the runs that have ended and starts the next, from the
    // target's state at that moment; true when a run is then part-way.
    bool completeEndedRuns();
    // Out of line, so that the common step needs no stack frame.
    [[gnu::noinline]] void updateInner(float t);
    // Called after every call into the inner action, which may have moved
    // an inner sequence on to another step.
    void copyRunningStep();

    // The inner action's duration and its inverse, taken at start, so that
    // a step reads nothing of the inner action (declared first, it fills
    // the end of the base's fields).
    float runDuration_ = 0;
    RefPtr<ActionInterval> inner_;
    // Seconds into the current run.
    double elapsed_ = 0;
    double inverseDuration_ = 0;
    // The inner action when it is a sequence, the usual shape of an endless
    // animation (inner_ holds it), and a copy of its running step: most
    // steps advance that step directly instead of through the sequence.
    Sequence* sequence_ = nullptr;
    Sequence::RunningStep sequenceStep_;
};

} // namespace engine

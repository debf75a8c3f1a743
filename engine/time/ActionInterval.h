#pragma once

#include "engine/time/FiniteTimeAction.h"

namespace engine {

// An action spread over its duration. step(dt) adds dt to the elapsed time
// and calls update() with the progress elapsed ÷ duration clamped to 0..1;
// the first step already counts its dt, so an action started before a frame
// of dt = duration finishes in that frame. A zero-duration interval applies
// update(1) on its first step and is then done.
//
// Subclasses implement update(t) and, when they read the target's start
// state, startWithTarget() (calling the base first). Sequences, spawns,
// repeats and eases drive their members through update(t) alone, so a
// subclass must not depend on step() being called.
class ActionInterval : public FiniteTimeAction {
public:
    // Seconds since the action was started.
    float getElapsed() const { return static_cast<float>(elapsed_); }

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    // True once a step has reached the duration.
    bool isDone() const final;

protected:
    explicit ActionInterval(float durationSeconds) : FiniteTimeAction(durationSeconds) {}

private:
    // Double, so that thousands of float frame steps add up without drift.
    double elapsed_ = 0;
    // 1 / duration, taken at start: the per-frame progress is a multiply.
    float inverseDuration_ = 0;
};

} // namespace engine

#pragma once

#include "engine/time/ActionInterval.h"

namespace engine {

// Waits: takes its duration and changes nothing, to space out the actions
// of a sequence.
class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float durationSeconds);

    // Waiting has no effect on the target.
    void update(float) override {}

private:
    explicit DelayTime(float durationSeconds) : ActionInterval(durationSeconds) {}
};

} // namespace engine

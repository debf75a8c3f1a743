#pragma once

#include "engine/time/Action.h"

namespace engine {

// An action that takes a known time: the building block of sequences,
// spawns and repeats.
class FiniteTimeAction : public Action {
public:
    // Seconds; 0 for instant actions.
    float getDuration() const { return duration_; }
    void setDuration(float seconds) { duration_ = seconds; }

protected:
    explicit FiniteTimeAction(float durationSeconds) : duration_(durationSeconds) {}

private:
    float duration_ = 0;
};

} // namespace engine

#pragma once

#include "engine/base/RefPtr.h"
#include "engine/time/ActionInterval.h"

#include <algorithm>
#include <initializer_list>
#include <type_traits>
#include <vector>

namespace engine {

// Runs actions one after another; its duration is the sum of theirs. An
// instant action runs at its moment, the one after it starts at the same
// time. Null entries are skipped.
class Sequence : public ActionInterval {
public:
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    static Sequence* create(std::initializer_list<FiniteTimeAction*> actions)
    {
        return create(std::vector<FiniteTimeAction*>(actions));
    }
    template <class... Actions>
        requires(sizeof...(Actions) > 0 && (std::is_convertible_v<Actions, FiniteTimeAction*> && ...))
    static Sequence* create(Actions... actions)
    {
        return create(std::vector<FiniteTimeAction*>{actions...});
    }

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    struct Step {
        RefPtr<FiniteTimeAction> action;
        // Seconds from the sequence's start to the end of the action.
        float end = 0;
    };

    // Float frame times: an end reached within this many seconds is reached.
    static constexpr float kTimeTolerance = 1e-6f;

    Sequence(std::vector<Step> steps, float durationSeconds);

    // Whether the current step is still running at progress t, which is
    // now seconds into the sequence.
    bool isPartWay(float t, float now) const { return t < 1 && now + kTimeTolerance < currentEnd_; }
    // The running step's progress at now, seconds into the sequence.
    void updateCurrent(float now)
    {
        current_->update(std::max((now - currentStart_) * currentInverseDuration_, 0.0f));
    }
    // The rest of an update that reaches the end of the running step:
    // completes the steps that have ended by now, once each, starts the
    // next one and applies its progress.
    void updateAcrossSteps(float t, float now);

    // The running step's action once started, with its timing copied here
    // so that a frame inside a step reads nothing but this object and the
    // action (declared first, near the fields every update reads).
    FiniteTimeAction* current_ = nullptr;
    float currentStart_ = 0;
    float currentEnd_ = 0;
    float currentInverseDuration_ = 0;
    // The step that runs now or starts next.
    std::size_t index_ = 0;
    std::vector<Step> steps_;
};

} // namespace engine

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

    // The step that runs part-way, with its timing copied from the
    // sequence, so that applying progress inside it reads nothing else.
    // While the sequence's progress stays inside the step, update(t) does
    // exactly what advance(t) of this record does; an action that steps a
    // sequence every frame (a repeat forever) keeps a copy and advances it
    // itself, calling the sequence only when advance() declines.
    class RunningStep {
    public:
        // Applies the sequence's progress t to the running step, unless no
        // step runs or t reaches the step's end; false then.
        bool advance(float t) const
        {
            const float now = t * sequenceDuration_;
            if (!action_ || !isPartWay(t, now))
                return false;
            action_->update(std::max((now - start_) * inverseDuration_, 0.0f));
            return true;
        }

    private:
        friend class Sequence;

        // Float frame times: an end reached within this many seconds is reached.
        static constexpr float kTimeTolerance = 1e-6f;

        // Whether the step still runs at progress t, which is now seconds
        // into the sequence.
        bool isPartWay(float t, float now) const { return t < 1 && now + kTimeTolerance < end_; }

        // Null while no step has started (or after the last).
        FiniteTimeAction* action_ = nullptr;
        float sequenceDuration_ = 0;
        // Seconds from the sequence's start to the step's start and end; 1
        // / the step's duration.
        float start_ = 0;
        float end_ = 0;
        float inverseDuration_ = 0;
    };

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

    const RunningStep& getRunningStep() const { return running_; }

private:
    struct Step {
        RefPtr<FiniteTimeAction> action;
        // Seconds from the sequence's start to the end of the action.
        float end = 0;
    };

    Sequence(std::vector<Step> steps, float durationSeconds);

    // The rest of an update that reaches the end of the running step:
    // completes the steps that have ended by now, once each, starts the
    // next one and applies its progress.
    void updateAcrossSteps(float t);

    // Declared first, near the fields every update reads.
    RunningStep running_;
    // The step that runs now or starts next.
    std::size_t index_ = 0;
    std::vector<Step> steps_;
};

} // namespace engine

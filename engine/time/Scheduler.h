#pragma once

#include "engine/base/Ref.h"

#include <climits>
#include <functional>
#include <string>
#include <vector>

namespace engine {

// Runs per-frame updates (by ascending priority, ties in scheduling order)
// and then the timers (in scheduling order). Targets are identities only:
// the scheduler never retains them, so a node unschedules itself in
// cleanup(). Callbacks may schedule, unschedule and remove nodes while the
// scheduler runs: what they unschedule does not run again, what they
// schedule first runs in the next update.
class Scheduler : public Ref {
public:
    static constexpr unsigned kRepeatForever = UINT_MAX;
    // Priority that runs before every ordinary update (the action manager).
    static constexpr int kSystemPriority = INT_MIN;

    static Scheduler* create();

    // Advances everything by dt × time scale seconds.
    void update(float dt);
    void setTimeScale(float scale) { timeScale_ = scale; }
    float getTimeScale() const { return timeScale_; }

    // One per-frame update per target; scheduling it again replaces its
    // priority and function. fn receives the scaled dt in seconds.
    void scheduleUpdate(const void* target, int priority, bool paused, std::function<void(float)> fn);
    void unscheduleUpdate(const void* target);
    bool isUpdateScheduled(const void* target) const;

    // Calls fn every interval seconds (0: every update), repeat + 1 times in
    // all (kRepeatForever: until unscheduled), after a first delay. When one
    // update covers several intervals, fn runs once per elapsed interval.
    // Each call receives the interval as its dt (the delay for the call that
    // ends a first delay); a timer with interval 0 receives the update's dt.
    // Scheduling an existing key again replaces its interval, repeat and delay.
    void schedule(std::function<void(float)> fn, const void* target, const std::string& key,
                  float interval, unsigned repeat, float delay, bool paused);
    void unschedule(const std::string& key, const void* target);
    bool isScheduled(const std::string& key, const void* target) const;
    void unscheduleAllForTarget(const void* target);

    // Pausing holds the target's updates and timers (timers keep their
    // progress); what is scheduled later takes its own paused argument.
    void pauseTarget(const void* target);
    void resumeTarget(const void* target);
    bool isTargetPaused(const void* target) const;

private:
    struct UpdateEntry {
        const void* target = nullptr;
        int priority = 0;
        bool paused = false;
        bool dead = false;
        std::function<void(float)> fn;
    };
    struct TimerEntry {
        const void* target = nullptr;
        std::string key;
        std::function<void(float)> fn;
        float interval = 0;         // seconds; 0: every update
        float delay = 0;            // seconds before the first call
        unsigned repeat = 0;        // calls after the first (kRepeatForever: no end)
        unsigned calls = 0;
        double elapsed = 0;         // seconds since the last call (or since scheduling)
        bool delaying = false;      // the first delay has not passed yet
        bool paused = false;
        bool dead = false;
    };

    Scheduler() = default;
    ~Scheduler() override;

    // Makes the calls of one timer that fall due in dt seconds.
    void advanceTimer(TimerEntry& timer, float dt);
    void fire(TimerEntry& timer, float dt);
    void insertUpdate(UpdateEntry entry);
    // Drops dead entries and adds the ones scheduled during the pass.
    void purgeRemoved();

    float timeScale_ = 1;
    // Sorted by ascending priority, ties in scheduling order.
    std::vector<UpdateEntry> updates_;
    std::vector<TimerEntry> timers_;
    // Entries scheduled while a pass runs: they join after it, so the lists
    // walked by the pass never change size.
    std::vector<UpdateEntry> pendingUpdates_;
    std::vector<TimerEntry> pendingTimers_;
    bool updating_ = false;
    bool hasDead_ = false;
};

} // namespace engine

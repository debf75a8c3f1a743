#pragma once

#include "engine/base/Ref.h"

#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Runs per-frame updates (by ascending priority, ties in scheduling order)
// and timers. Targets are identities only: the scheduler never retains them,
// so a node unschedules itself in cleanup(). Callbacks may schedule,
// unschedule and remove nodes while the scheduler runs.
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

    void scheduleUpdate(const void* target, int priority, bool paused, std::function<void(float)> fn);
    void unscheduleUpdate(const void* target);
    bool isUpdateScheduled(const void* target) const;

    // Calls fn every interval seconds (0: every update), repeat + 1 times in
    // all (kRepeatForever: until unscheduled), after a first delay. When one
    // update covers several intervals, fn runs once per elapsed interval.
    // Scheduling an existing key again replaces its interval, repeat and delay.
    void schedule(std::function<void(float)> fn, const void* target, const std::string& key,
                  float interval, unsigned repeat, float delay, bool paused);
    void unschedule(const std::string& key, const void* target);
    bool isScheduled(const std::string& key, const void* target) const;
    void unscheduleAllForTarget(const void* target);

    void pauseTarget(const void* target);
    void resumeTarget(const void* target);
    bool isTargetPaused(const void* target) const;

private:
    Scheduler() = default;
    ~Scheduler() override;

    struct UpdateEntry;
    struct TimerEntry;

    void purgeRemoved();

    float timeScale_ = 1;
    std::vector<std::shared_ptr<UpdateEntry>> updates_;
    std::vector<std::shared_ptr<TimerEntry>> timers_;
    std::vector<const void*> pausedTargets_;
    bool updating_ = false;
    unsigned sequence_ = 0;
};

} // namespace engine

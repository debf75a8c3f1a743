/*
 * Drives per-frame functions and keyed timers from one scaled clock. update() walks the update
 * list, then the timer list, and purgeRemoved() finally settles what the call-backs changed. While
 * updating_ is set, removal only marks entries dead and new entries wait in the pending lists,
 * which keeps the references held by the pass valid; outside a pass both take effect at once.
 * Lookups by target therefore search the main and the pending list.
 */
#include "engine/time/Scheduler.h"

#include "engine/base/RefPtr.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {

// Frame times are sums of float steps; a due time reached within this many
// seconds counts as reached, so ten steps of 0.1 s make a 1 s interval.
constexpr double kTimeTolerance = 1e-6;

} // namespace

Scheduler* Scheduler::create()
{
    auto* scheduler = new Scheduler();
    scheduler->autorelease();
    return scheduler;
}

Scheduler::~Scheduler() = default;

void Scheduler::update(float dt)
{
    // A call-back that advances the scheduler would walk the lists twice.
    if (updating_)
        return;
    // A call-back may drop the last reference to this scheduler (a node that
    // owns a private scheduler removing itself).
    RefPtr<Scheduler> keepAlive(this);
    // Scaled once for the whole pass: at scale 0.5 a step of 0.1 s counts as 0.05 s, and a scale
    // changed by a call-back applies from the next update.
    dt *= timeScale_;
    updating_ = true;
    // The lists keep their size during the pass: new entries wait in the
    // pending lists and removed ones are only marked dead.
    for (UpdateEntry& entry : updates_) {
        // Tested right before each call, because an earlier call-back in this pass may have
        // removed or paused the entry.
        if (!entry.dead && !entry.paused)
            entry.fn(dt);
    }
    for (TimerEntry& timer : timers_) {
        if (!timer.dead && !timer.paused)
            advanceTimer(timer, dt);
    }
    updating_ = false;
    // Runs after updating_ is cleared, so that whatever released captures unschedule is removed at
    // once.
    purgeRemoved();
}

void Scheduler::advanceTimer(TimerEntry& timer, float dt)
{
    timer.elapsed += dt;
    if (timer.interval <= 0) {
        if (timer.delaying) {
            if (timer.elapsed + kTimeTolerance < timer.delay)
                return;
            timer.delaying = false;
        }
        // Without an interval there is nothing to carry time into, so any excess over the delay is
        // dropped and one call is made per update.
        timer.elapsed = 0;
        fire(timer, dt);
        return;
    }
    // One call per interval that has passed, so a long frame catches up.
    while (!timer.dead && !timer.paused) {
        // With delay 0.5 and interval 1, an update of 2.6 s calls with 0.5, 1 and 1 and leaves 0.1
        // s for the next update.
        const float period = timer.delaying ? timer.delay : timer.interval;
        if (timer.elapsed + kTimeTolerance < period)
            return;
        // Keeping the remainder stops the period from drifting; the clamp covers a period reached
        // only through the tolerance.
        timer.elapsed = std::max(timer.elapsed - period, 0.0);
        timer.delaying = false;
        // The call-back may pause or remove this timer, which ends the loop. After a pause the
        // unspent time stays in elapsed and is caught up once resumed.
        fire(timer, period);
    }
}

void Scheduler::fire(TimerEntry& timer, float dt)
{
    // Ended before the call, so the call-back may schedule the key anew.
    if (timer.repeat != kRepeatForever && timer.calls >= timer.repeat) {
        // With repeat 2, calls is 0, 1 and then 2 here, so the third call is the last.
        timer.dead = true;
        hasDead_ = true;
    }
    ++timer.calls;
    // A dead entry keeps its function until the purge after the pass, so a call-back can
    // unschedule itself while it runs.
    timer.fn(dt);
}

void Scheduler::scheduleUpdate(const void* target, int priority, bool paused, std::function<void(float)> fn)
{
    // Checked before the removal below, so an empty function leaves an existing entry in place.
    if (!fn)
        return;
    // Rescheduling removes and adds again, which moves the target behind others of equal priority.
    unscheduleUpdate(target);
    UpdateEntry entry{target, priority, paused, false, std::move(fn)};
    if (updating_)
        pendingUpdates_.push_back(std::move(entry));
    else
        insertUpdate(std::move(entry));
}

void Scheduler::insertUpdate(UpdateEntry entry)
{
    // upper_bound lands after equal priorities: a new 0 in 0, 0, 5 goes before the 5.
    const auto at = std::upper_bound(updates_.begin(), updates_.end(), entry.priority,
                                     [](int priority, const UpdateEntry& e) { return priority < e.priority; });
    updates_.insert(at, std::move(entry));
}

void Scheduler::unscheduleUpdate(const void* target)
{
    for (auto* list : {&updates_, &pendingUpdates_}) {
        for (UpdateEntry& entry : *list) {
            if (entry.target == target && !entry.dead) {
                entry.dead = true;
                hasDead_ = true;
            }
        }
    }
    if (!updating_)
        purgeRemoved();
}

bool Scheduler::isUpdateScheduled(const void* target) const
{
    for (const auto* list : {&updates_, &pendingUpdates_}) {
        for (const UpdateEntry& entry : *list) {
            if (entry.target == target && !entry.dead)
                return true;
        }
    }
    return false;
}

void Scheduler::schedule(std::function<void(float)> fn, const void* target, const std::string& key,
                         float interval, unsigned repeat, float delay, bool paused)
{
    if (!fn)
        return;
    unschedule(key, target);
    TimerEntry timer;
    timer.target = target;
    timer.key = key;
    timer.fn = std::move(fn);
    // Negative times become 0, which for the interval means every update.
    timer.interval = std::max(interval, 0.0f);
    timer.delay = std::max(delay, 0.0f);
    timer.repeat = repeat;
    // Without a delay the first call waits one full interval.
    timer.delaying = timer.delay > 0;
    timer.paused = paused;
    if (updating_)
        pendingTimers_.push_back(std::move(timer));
    else
        timers_.push_back(std::move(timer));
}

void Scheduler::unschedule(const std::string& key, const void* target)
{
    for (auto* list : {&timers_, &pendingTimers_}) {
        for (TimerEntry& timer : *list) {
            if (timer.target == target && !timer.dead && timer.key == key) {
                timer.dead = true;
                hasDead_ = true;
            }
        }
    }
    if (!updating_)
        purgeRemoved();
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const
{
    for (const auto* list : {&timers_, &pendingTimers_}) {
        for (const TimerEntry& timer : *list) {
            if (timer.target == target && !timer.dead && timer.key == key)
                return true;
        }
    }
    return false;
}

void Scheduler::unscheduleAllForTarget(const void* target)
{
    unscheduleUpdate(target);
    for (auto* list : {&timers_, &pendingTimers_}) {
        for (TimerEntry& timer : *list) {
            if (timer.target == target && !timer.dead) {
                timer.dead = true;
                hasDead_ = true;
            }
        }
    }
    if (!updating_)
        purgeRemoved();
}

void Scheduler::pauseTarget(const void* target)
{
    // Pending entries are included, so pausing also holds what was scheduled earlier in the same
    // pass.
    for (auto* list : {&updates_, &pendingUpdates_}) {
        for (UpdateEntry& entry : *list) {
            if (entry.target == target)
                entry.paused = true;
        }
    }
    for (auto* list : {&timers_, &pendingTimers_}) {
        for (TimerEntry& timer : *list) {
            if (timer.target == target)
                timer.paused = true;
        }
    }
}

// Paused timers are not advanced, so the time spent paused does not count towards their next call.
void Scheduler::resumeTarget(const void* target)
{
    for (auto* list : {&updates_, &pendingUpdates_}) {
        for (UpdateEntry& entry : *list) {
            if (entry.target == target)
                entry.paused = false;
        }
    }
    for (auto* list : {&timers_, &pendingTimers_}) {
        for (TimerEntry& timer : *list) {
            if (timer.target == target)
                timer.paused = false;
        }
    }
}

// One live paused entry is enough, even if the target's others run; a target without entries is
// not paused.
bool Scheduler::isTargetPaused(const void* target) const
{
    for (const auto* list : {&updates_, &pendingUpdates_}) {
        for (const UpdateEntry& entry : *list) {
            if (entry.target == target && !entry.dead && entry.paused)
                return true;
        }
    }
    for (const auto* list : {&timers_, &pendingTimers_}) {
        for (const TimerEntry& timer : *list) {
            if (timer.target == target && !timer.dead && timer.paused)
                return true;
        }
    }
    return false;
}

void Scheduler::purgeRemoved()
{
    if (!hasDead_ && pendingUpdates_.empty() && pendingTimers_.empty())
        return;
    // Reset before any function is destroyed, so a removal triggered by a released capture can set
    // it again and be purged.
    hasDead_ = false;
    // The call-backs die last, once the lists are consistent again: their
    // captures may release nodes whose cleanup unschedules more entries.
    std::vector<std::function<void(float)>> graveyard;
    std::vector<UpdateEntry> pendingUpdates = std::move(pendingUpdates_);
    std::vector<TimerEntry> pendingTimers = std::move(pendingTimers_);
    pendingUpdates_.clear();
    pendingTimers_.clear();
    // Functions move out first, so erasing entries destroys no captures while the list is being
    // shifted.
    const auto bury = [&graveyard](auto& list) {
        for (auto& entry : list) {
            if (entry.dead)
                graveyard.push_back(std::move(entry.fn));
        }
        std::erase_if(list, [](const auto& entry) { return entry.dead; });
    };
    bury(updates_);
    bury(timers_);
    // An entry scheduled and unscheduled within one pass is dead before it ever joins the main
    // list.
    bury(pendingUpdates);
    bury(pendingTimers);
    // Inserted in scheduling order, which keeps ties in that order.
    for (UpdateEntry& entry : pendingUpdates)
        insertUpdate(std::move(entry));
    for (TimerEntry& timer : pendingTimers)
        timers_.push_back(std::move(timer));
    pendingUpdates.clear();
    pendingTimers.clear();
    graveyard.clear();
}

} // namespace engine

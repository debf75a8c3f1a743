/*
 * Drives a scheduler by hand with update(dt) and records what its callbacks see: their order,
 * timer arithmetic, time scale, pausing, and changes made while a pass is running. Updates are
 * identified by their target alone, timers by target and string key, and plain addresses are
 * enough as targets. Within one step the updates run by priority and the timers follow. Removals
 * made by a callback take effect at once, while entries it adds wait for the next step.
 */
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/time/Scheduler.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace engine;

namespace {

class SchedulerTest : public ::testing::Test {
protected:
    void TearDown() override { AutoreleasePool::instance().drain(); }

    RefPtr<Scheduler> scheduler = Scheduler::create();
    // Distinct addresses to serve as targets.
    int targets[6] = {};
};

} // namespace

TEST_F(SchedulerTest, UpdatesRunByAscendingPriorityTiesInSchedulingOrder)
{
    std::vector<int> order;
    // Index 4 has the system priority and comes before -1 at index 1; the two zeros (2, 5) and the
    // two fives (0, 3) keep the order in which they were scheduled.
    const int priorities[] = {5, -1, 0, 5, Scheduler::kSystemPriority, 0};
    for (int i = 0; i < 6; ++i)
        scheduler->scheduleUpdate(&targets[i], priorities[i], false, [&order, i](float) { order.push_back(i); });
    scheduler->update(0.1f);
    EXPECT_EQ(order, (std::vector<int>{4, 1, 2, 5, 0, 3}));
}

TEST_F(SchedulerTest, UpdatesRunBeforeTimersAndReceiveTheFrameTime)
{
    std::vector<std::pair<std::string, float>> calls;
    // Interval 0 means a call on every update with the frame's own dt. The timer is scheduled
    // first and the update has the late priority 10, yet the update still runs first.
    scheduler->schedule([&](float dt) { calls.emplace_back("timer", dt); }, &targets[0], "t", 0, Scheduler::kRepeatForever,
                        0, false);
    scheduler->scheduleUpdate(&targets[1], 10, false, [&](float dt) { calls.emplace_back("update", dt); });
    scheduler->update(0.25f);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].first, "update");
    EXPECT_FLOAT_EQ(calls[0].second, 0.25f);
    EXPECT_EQ(calls[1].first, "timer");
    EXPECT_FLOAT_EQ(calls[1].second, 0.25f);
}

namespace {

// One row of the table below: the arguments for schedule(), the frames to feed in, and the calls
// and final state they must lead to.
struct TimerCase {
    const char* name;
    float interval;
    // Counts the calls after the first one, so 0 gives one call, 1 gives two and 2 gives three.
    unsigned repeat;
    // A delay above zero takes the place of the first interval. With delay 1 and interval 0.25,
    // frames of 0.9 and 0.7 s reach 1.6 s and call at 1.0, 1.25 and 1.5, the first with dt 1.0.
    float delay;
    std::vector<float> frames;
    // (frame index, dt) of every expected call, in order.
    std::vector<std::pair<int, float>> calls;
    // A timer that repeats forever stays scheduled; one with a finite repeat is gone after its
    // last call.
    bool scheduledAfter;
};

} // namespace

TEST_F(SchedulerTest, TimersCallOncePerElapsedIntervalWithTheIntervalAsDt)
{
    constexpr unsigned kForever = Scheduler::kRepeatForever;
    // Adding a rounded 1/60 sixty times need not give exactly 1, but the call must still come in
    // the sixtieth frame, index 59, and not one frame late.
    const std::vector<float> sixtyFrames(60, 1.0f / 60);
    // In the first row 1.6 s yields three calls of 0.5 s and leaves 0.1 s, which the next frame's
    // 0.4 s completes to a fourth. The one-shot has interval 0, so it receives the frame's 0.3 s
    // and not its delay.
    const TimerCase cases[] = {
        {"long frame catches up, rest carried", 0.5f, kForever, 0, {1.6f, 0.4f}, {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {1, 0.5f}}, true},
        {"repeat caps the calls of a long frame", 0.5f, 1, 0, {5.0f, 1.0f}, {{0, 0.5f}, {0, 0.5f}}, false},
        {"delay first, then intervals", 0.25f, kForever, 1.0f, {0.9f, 0.7f}, {{1, 1.0f}, {1, 0.25f}, {1, 0.25f}}, true},
        {"every update, three calls", 0, 2, 0, {0.1f, 0.2f, 0.3f, 0.4f}, {{0, 0.1f}, {1, 0.2f}, {2, 0.3f}}, false},
        {"one-shot after a delay", 0, 0, 0.5f, {0.3f, 0.3f, 0.3f}, {{1, 0.3f}}, false},
        {"sixty frames of 1/60 s make one second", 1.0f, kForever, 0, sixtyFrames, {{59, 1.0f}}, true},
    };
    for (const TimerCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::pair<int, float>> calls;
        int frame = 0;
        scheduler->schedule([&](float dt) { calls.emplace_back(frame, dt); }, &targets[0], "timer", c.interval, c.repeat,
                            c.delay, false);
        for (float dt : c.frames) {
            scheduler->update(dt);
            ++frame;
        }
        // Stops the test on a different count, since the loop below indexes both lists by the same
        // i.
        ASSERT_EQ(calls.size(), c.calls.size());
        for (std::size_t i = 0; i < calls.size(); ++i) {
            EXPECT_EQ(calls[i].first, c.calls[i].first) << "call " << i;
            EXPECT_FLOAT_EQ(calls[i].second, c.calls[i].second) << "call " << i;
        }
        EXPECT_EQ(scheduler->isScheduled("timer", &targets[0]), c.scheduledAfter);
        // The callback refers to this iteration's locals, so a timer that repeats forever has to
        // go before they do.
        scheduler->unscheduleAllForTarget(&targets[0]);
    }
}

TEST_F(SchedulerTest, TimeScaleMultipliesEveryDt)
{
    std::vector<float> updates;
    int timerCalls = 0;
    scheduler->scheduleUpdate(&targets[0], 0, false, [&](float dt) { updates.push_back(dt); });
    scheduler->schedule([&](float) { ++timerCalls; }, &targets[1], "t", 0.5f, Scheduler::kRepeatForever, 0, false);

    // Each 0.5 s step counts as 0.25 s, so the timer needs two of them for its first call. At
    // scale 2 one step counts as 1 s and brings two more.
    scheduler->setTimeScale(0.5f);
    scheduler->update(0.5f);
    EXPECT_EQ(timerCalls, 0);
    scheduler->update(0.5f);
    EXPECT_EQ(timerCalls, 1);

    scheduler->setTimeScale(2);
    scheduler->update(0.5f);
    EXPECT_EQ(timerCalls, 3);
    EXPECT_EQ(updates, (std::vector<float>{0.25f, 0.25f, 1.0f}));
}

TEST_F(SchedulerTest, PausedTargetHoldsItsProgressAndOthersRunOn)
{
    int pausedCalls = 0, pausedUpdates = 0, otherUpdates = 0;
    scheduler->schedule([&](float) { ++pausedCalls; }, &targets[0], "t", 1.0f, Scheduler::kRepeatForever, 0, false);
    scheduler->scheduleUpdate(&targets[0], 0, false, [&](float) { ++pausedUpdates; });
    scheduler->scheduleUpdate(&targets[1], 0, false, [&](float) { ++otherUpdates; });

    scheduler->update(0.6f);
    scheduler->pauseTarget(&targets[0]);
    EXPECT_TRUE(scheduler->isTargetPaused(&targets[0]));
    EXPECT_FALSE(scheduler->isTargetPaused(&targets[1]));
    // Paused time is not made up later: the timer stays at 0.6 s of its 1 s. After the resume 0.3
    // s brings it to 0.9, still without a call, and 0.1 s more completes it.
    scheduler->update(5.0f);
    EXPECT_EQ(pausedCalls, 0);
    EXPECT_EQ(pausedUpdates, 1);
    EXPECT_EQ(otherUpdates, 2);

    scheduler->resumeTarget(&targets[0]);
    EXPECT_FALSE(scheduler->isTargetPaused(&targets[0]));
    scheduler->update(0.3f);
    EXPECT_EQ(pausedCalls, 0);
    scheduler->update(0.1f);
    EXPECT_EQ(pausedCalls, 1);
    EXPECT_EQ(pausedUpdates, 3);
}

TEST_F(SchedulerTest, EntriesScheduledPausedWaitForResume)
{
    int calls = 0;
    // The third argument schedules the entry already paused.
    scheduler->scheduleUpdate(&targets[0], 0, true, [&](float) { ++calls; });
    scheduler->update(0.1f);
    EXPECT_EQ(calls, 0);
    scheduler->resumeTarget(&targets[0]);
    scheduler->update(0.1f);
    EXPECT_EQ(calls, 1);
}

TEST_F(SchedulerTest, CallbacksMayUnscheduleThemselvesAndOthersDuringThePass)
{
    std::vector<int> order;
    // Removes itself and also target 2, whose update and timer are both still due in this same
    // pass; neither may run even once.
    scheduler->scheduleUpdate(&targets[0], 0, false, [&](float) {
        order.push_back(0);
        scheduler->unscheduleUpdate(&targets[0]);
        scheduler->unscheduleAllForTarget(&targets[2]);
    });
    scheduler->scheduleUpdate(&targets[1], 1, false, [&](float) { order.push_back(1); });
    scheduler->scheduleUpdate(&targets[2], 2, false, [&](float) { order.push_back(2); });
    scheduler->schedule([&](float) { order.push_back(20); }, &targets[2], "t", 0, Scheduler::kRepeatForever, 0, false);
    scheduler->update(0.1f);
    scheduler->update(0.1f);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 1}));
    EXPECT_FALSE(scheduler->isUpdateScheduled(&targets[0]));
    EXPECT_FALSE(scheduler->isScheduled("t", &targets[2]));
}

TEST_F(SchedulerTest, EntriesScheduledDuringThePassFirstRunInTheNextUpdate)
{
    std::vector<std::string> calls;
    scheduler->scheduleUpdate(&targets[0], 5, false, [&](float) {
        calls.push_back("first");
        // Schedules in the first step alone. Both new entries must be reported as scheduled at
        // once, although they do not run until the second step.
        if (!scheduler->isUpdateScheduled(&targets[1])) {
            scheduler->scheduleUpdate(&targets[1], 0, false, [&](float) { calls.push_back("early"); });
            scheduler->schedule([&](float) { calls.push_back("timer"); }, &targets[1], "t", 0, 0, 0, false);
        }
    });
    scheduler->update(0.1f);
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    EXPECT_TRUE(scheduler->isUpdateScheduled(&targets[1]));
    EXPECT_TRUE(scheduler->isScheduled("t", &targets[1]));
    scheduler->update(0.1f);
    // The new update's priority 0 puts it before the one that scheduled it.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "early", "first", "timer"}));
}

TEST_F(SchedulerTest, TimerThatUnschedulesItselfStopsCatchingUp)
{
    int calls = 0;
    scheduler->schedule(
        [&](float) {
            ++calls;
            scheduler->unschedule("t", &targets[0]);
        },
        &targets[0], "t", 0.1f, Scheduler::kRepeatForever, 0, false);
    // One second holds ten intervals of 0.1 s; the nine after the unscheduling call are dropped.
    scheduler->update(1.0f);
    scheduler->update(1.0f);
    EXPECT_EQ(calls, 1);
}

TEST_F(SchedulerTest, SchedulingAKeyAgainReplacesIt)
{
    std::vector<float> calls;
    const auto record = [&](float dt) { calls.push_back(dt); };
    scheduler->schedule(record, &targets[0], "t", 1.0f, Scheduler::kRepeatForever, 0, false);
    scheduler->update(0.9f);
    // Restarted with a shorter interval: the 0.9 s already elapsed is dropped.
    scheduler->schedule(record, &targets[0], "t", 0.5f, 0, 0, false);
    // If the earlier 0.9 s still counted, this step would already call. With repeat 0 the timer is
    // used up after 0.5 s, so the later 5 s add nothing.
    scheduler->update(0.4f);
    EXPECT_TRUE(calls.empty());
    scheduler->update(0.1f);
    scheduler->update(5.0f);
    EXPECT_EQ(calls, (std::vector<float>{0.5f}));
    EXPECT_FALSE(scheduler->isScheduled("t", &targets[0]));
}

TEST_F(SchedulerTest, OneShotMayScheduleItsOwnKeyAgain)
{
    int calls = 0;
    // The lambda schedules itself by name, so it needs a named std::function that outlives the
    // timers.
    std::function<void(float)> again = [&](float) {
        // The key is taken again from within the entry's last call, so clearing away the finished
        // one-shot must not remove its successor. The third call schedules nothing, which ends the
        // chain.
        if (++calls < 3)
            scheduler->schedule(again, &targets[0], "once", 0, 0, 0.5f, false);
    };
    scheduler->schedule(again, &targets[0], "once", 0, 0, 0.5f, false);
    for (int i = 0; i < 10; ++i)
        scheduler->update(0.5f);
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(scheduler->isScheduled("once", &targets[0]));
}

TEST_F(SchedulerTest, CallbackMayReleaseTheLastReferenceToItsScheduler)
{
    RefPtr<Scheduler> owned = Scheduler::create();
    // Empties the pool so that owned is left as the last reference and resetting it really gives
    // the scheduler up.
    AutoreleasePool::instance().drain();
    int calls = 0;
    owned->scheduleUpdate(&targets[0], 0, false, [&](float) {
        ++calls;
        owned = nullptr;
    });
    owned->scheduleUpdate(&targets[1], 1, false, [&](float) { ++calls; });
    // The callback clears owned in the middle of the pass, yet the second update must still run,
    // so update() has to keep its scheduler alive until it returns.
    Scheduler* raw = owned;
    raw->update(0.1f);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(owned, nullptr);
}

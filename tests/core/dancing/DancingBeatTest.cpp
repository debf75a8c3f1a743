#include "DancingTestSupport.h"

#include <algorithm>
#include <vector>

namespace {

using DancingBeatTest = DancingTest;

// The engine-clock times at which the wheel begins its steps over seconds
// of frames of the given lengths, cycled.
std::vector<double> beatTimes(const DancingLevelLayer* layer, float seconds, const std::vector<float>& frameLengths)
{
    std::vector<double> beats;
    engine::Director* director = engine::Director::getInstance();
    const double end = director->getTotalTime() + seconds;
    double last = layer->getLastStepTime();
    for (std::size_t i = 0; director->getTotalTime() < end; ++i) {
        director->mainLoop(frameLengths[i % frameLengths.size()]);
        if (layer->getLastStepTime() != last) {
            last = layer->getLastStepTime();
            beats.push_back(last);
        }
    }
    return beats;
}

TEST_F(DancingBeatTest, TheWheelStepsTwiceASecondOnTheEnginesClockWhateverTheFrameLengths)
{
    struct Case {
        const char* name;
        std::vector<float> frames;
    };
    const Case cases[] = {
        {"fixed steps", {1.0f / 60}},
        {"uneven frames", {1.0f / 50, 1.0f / 70, 1.0f / 40, 1.0f / 90, 0.03f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(play(false), nullptr);
        // The first step, started by a touch before the frame's update,
        // gets that frame too: the steps after it make up for it.
        ASSERT_TRUE(untilBeat());
        ASSERT_TRUE(untilBeat());
        const double first = layer()->getLastStepTime();
        const std::vector<double> beats = beatTimes(layer(), 10.25f, c.frames);
        ASSERT_EQ(beats.size(), 20u);
        // Each beat within one (the longest) frame of its place on the grid.
        const double frame = *std::max_element(c.frames.begin(), c.frames.end());
        for (std::size_t k = 0; k < beats.size(); ++k)
            EXPECT_NEAR(beats[k], first + 0.5 * static_cast<double>(k + 1), frame) << "beat " << k;
        EXPECT_LE(layer()->getLastStepDuration(), 0.5f);
        leave();
    }
}

TEST_F(DancingBeatTest, TimePausedIsSubtractedOnceFromTheNextStep)
{
    struct Case {
        const char* name;
        std::vector<float> pauses; // seconds, all within one step
    };
    const Case cases[] = {
        {"one pause", {1.3f}},
        {"two pauses in one step", {0.6f, 0.9f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DancingLevelScene* scene = play(false);
        ASSERT_NE(scene, nullptr);
        ASSERT_TRUE(untilBeat());
        const double first = layer()->getLastStepTime();
        frames(6);
        float paused = 0;
        for (float seconds : c.pauses) {
            scene->showPauseMenu();
            EXPECT_TRUE(scene->isPaused());
            runFor(seconds);
            scene->resume();
            paused += seconds;
            frames(3);
        }
        const std::vector<double> beats = beatTimes(layer(), 3, {1.0f / 60});
        ASSERT_GE(beats.size(), 5u);
        // The paused step ends late by the pauses; every later one is back
        // on the grid shifted by them, none longer than half a second.
        for (std::size_t k = 0; k < beats.size(); ++k)
            EXPECT_NEAR(beats[k], first + paused + 0.5 * static_cast<double>(k + 1), 1.5 / 60) << "beat " << k;
        EXPECT_LE(layer()->getLastStepDuration(), 0.5f);
        EXPECT_EQ(scene->getPausedDelay(), 0);
        leave();
    }
}

TEST_F(DancingBeatTest, AStepLastsAtLeastAFrameAfterALongHitch)
{
    ASSERT_NE(play(false), nullptr);
    ASSERT_TRUE(untilBeat());
    // One frame of two seconds: the next step would have a negative length.
    engine::Director::getInstance()->mainLoop(2);
    ASSERT_TRUE(untilBeat());
    EXPECT_GE(layer()->getLastStepDuration(), 1.0f / 60);
    ASSERT_TRUE(untilBeat());
    EXPECT_TRUE(spinner()->isSpinning());
}

} // namespace

#include "SceneTestSupport.h"

#include "engine/base/RefPtr.h"
#include "engine/scene/DeferredJobs.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

using namespace engine;
using scenetest::DirectorTest;

namespace {

using Log = std::vector<std::string>;

class DeferredJobsTest : public DirectorTest {
protected:
    void SetUp() override
    {
        DirectorTest::SetUp();
        scene = Scene::create();
        director()->runWithScene(scene);
        frames(1);
    }

    // Queues jobs named a, b, c... that log their name.
    void queue(DeferredJobs& jobs, const std::string& names)
    {
        for (char name : names)
            jobs.add([this, name] { log.emplace_back(1, name); });
    }

    RefPtr<Scene> scene;
    Log log;
};

TEST_F(DeferredJobsTest, JobsStartAfterTheQueuingFrameAndRunOnePerFrame)
{
    DeferredJobs jobs(*scene, "loads");
    // Queued from inside a frame, as a layer entering the stage does.
    scene->scheduleOnce([&](float) { queue(jobs, "abc"); }, 0, "queue");
    frames(1);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(jobs.pending(), 3u);
    frames(1);
    EXPECT_EQ(log, (Log{"a"}));
    frames(2);
    EXPECT_EQ(log, (Log{"a", "b", "c"}));
    EXPECT_EQ(jobs.pending(), 0u);
    EXPECT_FALSE(scene->isScheduled("loads"));

    // Queued between frames, a job waits until the next frame is drawn.
    queue(jobs, "d");
    frames(1);
    EXPECT_EQ(log.back(), "c");
    frames(1);
    EXPECT_EQ(log.back(), "d");
}

TEST_F(DeferredJobsTest, FinishRunsWhatIsLeftInOrderAndCancelDropsIt)
{
    DeferredJobs jobs(*scene, "loads");
    queue(jobs, "ab");
    jobs.add([&] {
        log.push_back("c");
        queue(jobs, "e");
    });
    queue(jobs, "d");
    frames(2);
    jobs.finish();
    EXPECT_EQ(log, (Log{"a", "b", "c", "d", "e"}));
    frames(3);
    EXPECT_EQ(log.size(), 5u);

    log.clear();
    queue(jobs, "xy");
    jobs.cancel();
    frames(3);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(scene->isScheduled("loads"));
}

TEST_F(DeferredJobsTest, JobsHoldWhileTheOwnerIsOffTheStage)
{
    RefPtr<Node> owner = Node::create();
    scene->addChild(owner);
    DeferredJobs jobs(*owner, "loads");
    queue(jobs, "ab");
    frames(2);
    EXPECT_EQ(log, (Log{"a"}));
    owner->removeFromParentAndCleanup(false);
    frames(3);
    EXPECT_EQ(log, (Log{"a"}));
    scene->addChild(owner);
    frames(1);
    EXPECT_EQ(log, (Log{"a", "b"}));
}

TEST_F(DeferredJobsTest, QueuesShareTheOneJobOfAFrame)
{
    RefPtr<Node> layer = Node::create();
    scene->addChild(layer);
    DeferredJobs sceneJobs(*scene, "loads");
    DeferredJobs layerJobs(*layer, "loads");
    queue(sceneJobs, "ab");
    queue(layerJobs, "xy");
    // The frame after the queuing one runs one job of the two queues.
    frames(2);
    EXPECT_EQ(log.size(), 1u);
    frames(3);
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(sceneJobs.pending() + layerJobs.pending(), 0u);
    // Each queue keeps its own order.
    EXPECT_LT(std::find(log.begin(), log.end(), "a"), std::find(log.begin(), log.end(), "b"));
    EXPECT_LT(std::find(log.begin(), log.end(), "x"), std::find(log.begin(), log.end(), "y"));
    // finish() is not held back by the frame's job.
    queue(sceneJobs, "cd");
    queue(layerJobs, "z");
    frames(2);
    sceneJobs.finish();
    EXPECT_EQ(sceneJobs.pending(), 0u);
    EXPECT_EQ(log.size(), 7u - layerJobs.pending());
    EXPECT_NE(std::find(log.begin(), log.end(), "d"), log.end());
}

} // namespace

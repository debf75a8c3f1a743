/*
 * Steps the director frame by frame and checks when scene changes, scheduled calls, after-frame
 * jobs and resets take effect. Scenes write their life-cycle calls to the fixture's log, so a test
 * compares the whole order of calls and not just the end state. A change request alters the scene
 * stack at once, while the running scene follows on the next frame; tests therefore look at the
 * stack, step with frames(), then look at the running scene and the log. The expected tick and
 * fade counts rest on frames of 1/60 s.
 */
#include "SceneTestSupport.h"

#include "engine/base/RefPtr.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/TransitionCrossFade.h"

#include <gtest/gtest.h>

#include <array>

using namespace engine;
using scenetest::DirectorTest;
using scenetest::RecordingScene;

namespace {

using Log = std::vector<std::string>;

class DirectorSceneTest : public DirectorTest {
protected:
    // The scene comes back autoreleased and a frame drains the pool, so one that must outlast a
    // frame before the director gets it has to sit in a RefPtr.
    RecordingScene* scene(const char* name) { return RecordingScene::create(name, &log); }
    // Shows a, then b on top of it, and forgets the call-backs so far.
    void stackTwo(RefPtr<RecordingScene> a, RefPtr<RecordingScene> b)
    {
        // The by-value RefPtr parameters keep b alive through the first frame, whose pool drain
        // comes before b is on the stack. That frame also lets a enter before b covers it.
        director()->runWithScene(a);
        frames(1);
        director()->pushScene(b);
        frames(1);
        log.clear();
    }

    // Recording scenes hold a bare pointer to this log. TearDown() resets the director before the
    // fixture's members are destroyed, so scenes released there still have a log to write to.
    Log log;
};

TEST_F(DirectorSceneTest, SceneChangesTakeEffectAtTheNextFrame)
{
    RecordingScene* a = scene("A");
    director()->runWithScene(a);
    // The request is already on the stack, but nothing has entered yet, hence no running scene and
    // an empty log.
    EXPECT_EQ(director()->getRunningScene(), nullptr);
    ASSERT_EQ(director()->getSceneStack().size(), 1u);
    EXPECT_TRUE(log.empty());
    frames(1);
    EXPECT_EQ(director()->getRunningScene(), a);
    EXPECT_EQ(log, (Log{"A.enter", "A.enterDone"}));

    RecordingScene* b = scene("B");
    director()->pushScene(b);
    EXPECT_EQ(director()->getRunningScene(), a);
    ASSERT_EQ(director()->getSceneStack().size(), 2u);
    EXPECT_EQ(director()->getSceneStack()[1], b);
    frames(1);
    EXPECT_EQ(director()->getRunningScene(), b);
}

TEST_F(DirectorSceneTest, PushPopAndReplaceCallBackInOrder)
{
    struct Case {
        const char* name;
        std::function<void(Director*, Scene* c)> change;
        Log expected;
        // Expected scenes from the bottom of the stack to the top, after the change.
        std::vector<const char*> stack;
    };
    const Case cases[] = {
        {"push", [](Director* d, Scene* c) { d->pushScene(c); },
         {"B.exitStart", "B.exit", "C.enter", "C.enterDone"}, {"A", "B", "C"}},
        {"pop", [](Director* d, Scene*) { d->popScene(); },
         {"B.exitStart", "B.exit", "B.cleanup", "A.enter", "A.enterDone"}, {"A"}},
        {"replace", [](Director* d, Scene* c) { d->replaceScene(c); },
         {"B.exitStart", "B.exit", "B.cleanup", "C.enter", "C.enterDone"}, {"A", "C"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the stack left by the previous case, so that stackTwo() starts from nothing
        // again.
        director()->reset();
        log.clear();
        RecordingScene* a = scene("A");
        RecordingScene* b = scene("B");
        // Held here because stackTwo() runs two frames before the change hands C to the director.
        RefPtr<RecordingScene> extra = scene("C");
        stackTwo(a, b);
        c.change(director(), extra);
        frames(1);
        // B is cleaned up when popped or replaced, but not when C is pushed over it, since it
        // stays on the stack to return later.
        EXPECT_EQ(log, c.expected);
        std::vector<std::string> names;
        for (const RefPtr<Scene>& s : director()->getSceneStack())
            names.push_back(s == a ? "A" : s == b ? "B" : "C");
        EXPECT_EQ(names, std::vector<std::string>(c.stack.begin(), c.stack.end()));
    }
}

TEST_F(DirectorSceneTest, PushedSceneKeepsItsSchedulesPausedUntilItReturns)
{
    RecordingScene* a = scene("A");
    int ticks = 0;
    a->schedule([&](float) { ++ticks; }, "tick");
    stackTwo(a, scene("B"));
    // Read instead of assumed, so the test does not depend on how many ticks A got during the two
    // frames of stackTwo().
    const int atPush = ticks;
    frames(3);
    EXPECT_EQ(ticks, atPush);
    EXPECT_TRUE(a->isScheduled("tick"));
    director()->popScene();
    frames(3);
    // The frame that brings A back already ticks it: three frames give three ticks, with none made
    // up for the time it was covered.
    EXPECT_EQ(ticks, atPush + 3);
}

TEST_F(DirectorSceneTest, CrossFadeCallsBothScenesBackAtItsStartAndEnd)
{
    struct Case {
        const char* name;
        std::function<void(Director*, Scene* c)> change;
        // Calls due when the fade begins; atEnd holds those due once it is over. Between the two,
        // neither scene may log anything.
        Log atStart;
        Log atEnd;
        std::size_t stackSize;
    };
    // Wraps the scene to show in a fade. The pop case passes the function itself, because the
    // scene uncovered by the pop is known to the director and not to the caller.
    const auto fade = [](Scene* to) { return TransitionCrossFade::create(0.25f, to); };
    const Case cases[] = {
        {"push", [&](Director* d, Scene* c) { d->pushScene(fade(c)); }, {"B.exitStart", "C.enter"},
         {"B.exit", "C.enterDone"}, 3},
        {"replace", [&](Director* d, Scene* c) { d->replaceScene(fade(c)); }, {"B.exitStart", "C.enter"},
         {"B.exit", "B.cleanup", "C.enterDone"}, 2},
        {"pop", [&](Director* d, Scene*) { d->popSceneWithTransition(fade); }, {"B.exitStart", "A.enter"},
         {"B.exit", "B.cleanup", "A.enterDone"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        director()->reset();
        log.clear();
        RecordingScene* a = scene("A");
        RecordingScene* b = scene("B");
        RefPtr<RecordingScene> extra = scene("C");
        stackTwo(a, b);
        c.change(director(), extra);
        EXPECT_EQ(director()->getSceneStack().size(), c.stackSize);
        // The stack holds the scene being faded to, not the transition, which appears only as the
        // running scene until the fade ends.
        Scene* incoming = director()->getSceneStack().back();

        frames(1);
        EXPECT_EQ(log, c.atStart);
        auto* transition = dynamic_cast<TransitionCrossFade*>(director()->getRunningScene());
        ASSERT_NE(transition, nullptr);
        EXPECT_EQ(transition->getInScene(), incoming);
        // The first frame already advances the fade: (1/60) / 0.25 = 1/15.
        EXPECT_NEAR(transition->getProgress(), 1.0f / 15, 1e-4f);

        // 0.25 s is 15 frames of 1/60 s; the 14th still fades.
        frames(13);
        EXPECT_EQ(log, c.atStart);
        EXPECT_EQ(director()->getRunningScene(), transition);
        // Frames 15 and 16 of the fade: the 15th completes its time, and the other leaves room for
        // the hand-over to the incoming scene.
        frames(2);
        Log expected = c.atStart;
        expected.insert(expected.end(), c.atEnd.begin(), c.atEnd.end());
        EXPECT_EQ(log, expected);
        EXPECT_EQ(director()->getRunningScene(), incoming);
        EXPECT_TRUE(incoming->isRunning());
        frames(5);
        EXPECT_EQ(log, expected) << "no call-back after the fade";
    }
}

TEST_F(DirectorSceneTest, ChangeRequestedDuringAFadeWaitsForItsEnd)
{
    director()->runWithScene(scene("A"));
    frames(1);
    director()->replaceScene(TransitionCrossFade::create(0.25f, scene("B")));
    frames(2);
    director()->replaceScene(scene("C"));
    frames(2);
    // Four frames into a fade of 15, the request for C must not have cut it short.
    EXPECT_NE(dynamic_cast<TransitionCrossFade*>(director()->getRunningScene()), nullptr);
    frames(20);
    // B gets its enterDone before its exitStart, so it completes its entry although its
    // replacement was requested long before.
    EXPECT_EQ(log, (Log{"A.enter", "A.enterDone", "A.exitStart", "B.enter", "A.exit", "A.cleanup", "B.enterDone",
                        "B.exitStart", "B.exit", "B.cleanup", "C.enter", "C.enterDone"}));
}

TEST_F(DirectorSceneTest, SceneThatReplacesItselfWhenShownFollowsOnTheNextFrame)
{
    // As a splash screen does as soon as its entry has finished.
    class Splash : public Scene {
    public:
        RefPtr<Scene> next;
        void onEnterTransitionDidFinish() override
        {
            Scene::onEnterTransitionDidFinish();
            // Runs while the director is still in the middle of showing this scene, so the request
            // has to wait and must not switch scenes from inside the call-back.
            Director::getInstance()->replaceScene(next);
        }
    };
    auto* splash = makeAutoreleased<Splash>();
    splash->init();
    splash->next = scene("Next");
    director()->runWithScene(splash);
    frames(1);
    EXPECT_EQ(director()->getRunningScene(), splash);
    frames(1);
    // Splash is a plain Scene and logs nothing, which leaves just the entries of its successor.
    EXPECT_EQ(log, (Log{"Next.enter", "Next.enterDone"}));
    EXPECT_EQ(director()->getSceneStack().size(), 1u);
}

TEST_F(DirectorSceneTest, PoppingTheLastSceneEndsTheDirector)
{
    director()->runWithScene(scene("A"));
    frames(1);
    director()->popScene();
    // Popping is deferred like the other changes: the director ends in the next frame, after A has
    // had its exit calls and cleanup.
    EXPECT_FALSE(director()->hasEnded());
    frames(1);
    EXPECT_EQ(log, (Log{"A.enter", "A.enterDone", "A.exitStart", "A.exit", "A.cleanup"}));
    EXPECT_TRUE(director()->hasEnded());
    EXPECT_FALSE(director()->isAnimating());
    EXPECT_EQ(director()->getRunningScene(), nullptr);
}

TEST_F(DirectorSceneTest, StoppedFrameLoopRunsNothing)
{
    director()->runWithScene(scene("A"));
    frames(1);
    int ticks = 0;
    director()->getRunningScene()->schedule([&](float) { ++ticks; }, "tick");
    director()->stopAnimation();
    frames(3);
    EXPECT_EQ(ticks, 0);
    director()->startAnimation();
    frames(2);
    EXPECT_EQ(ticks, 2);
    // One frame before the stop and two after the restart; the three calls made while stopped are
    // not counted.
    EXPECT_EQ(director()->getTotalFrames(), 3u);
}

TEST_F(DirectorSceneTest, FrameDrainsTheAutoreleasePoolLast)
{
    struct Counted : Ref {
        explicit Counted(int* deaths) : deaths(deaths) {}
        ~Counted() override { ++*deaths; }
        int* deaths;
    };
    int deaths = 0;
    // The returned pointer is dropped on purpose: the pool holds the sole reference, so the
    // object's death marks the moment of the drain.
    makeAutoreleased<Counted>(&deaths);
    RecordingScene* a = scene("A");
    director()->runWithScene(a);
    a->scheduleOnce([&](float) {
        EXPECT_EQ(deaths, 0) << "alive while the scheduler runs";
    }, 0, "check");
    frames(1);
    EXPECT_EQ(deaths, 1);
}

TEST_F(DirectorSceneTest, JobsAfterTheFrameRunOnceWhatItLetGoOfIsGone)
{
    struct Counted : Ref {
        explicit Counted(int* deaths) : deaths(deaths) {}
        ~Counted() override { ++*deaths; }
        int* deaths;
    };
    int deaths = 0;
    std::vector<int> deathsSeen, framesSeen;
    RecordingScene* a = scene("A");
    director()->runWithScene(a);
    a->scheduleOnce([&](float) {
        makeAutoreleased<Counted>(&deaths);
        director()->runAfterFrame([&] {
            // Reads 1 if the pool was drained before the jobs run, and 0 if the jobs came first.
            deathsSeen.push_back(deaths);
            framesSeen.push_back(int(director()->getTotalFrames()));
            // Queued by a job: the next frame's.
            director()->runAfterFrame([&] { framesSeen.push_back(int(director()->getTotalFrames())); });
        });
    }, 0, "release");
    frames(3);
    EXPECT_EQ(deathsSeen, (std::vector<int>{1}));
    // The frame counter has already gone up when a job runs, so the first sees 1. The job it
    // queues sees 2 and not 1, and the third frame finds nothing left to run.
    EXPECT_EQ(framesSeen, (std::vector<int>{1, 2}));

    // A reset drops what is still queued.
    director()->runAfterFrame([&] { framesSeen.push_back(-1); });
    // The -1 would show up in framesSeen if the queued job survived into the frame below.
    director()->reset();
    director()->runWithScene(scene("B"));
    frames(1);
    EXPECT_EQ(framesSeen, (std::vector<int>{1, 2}));
}

TEST_F(DirectorSceneTest, ActionsRunOnTheDirectorsScheduler)
{
    Scheduler* scheduler = director()->getScheduler();
    ASSERT_NE(scheduler, nullptr);
    ASSERT_NE(director()->getActionManager(), nullptr);
    RecordingScene* a = scene("A");
    EXPECT_EQ(a->getScheduler(), scheduler);
    EXPECT_EQ(a->getActionManager(), director()->getActionManager());
}

TEST_F(DirectorSceneTest, FixedHeightPolicyFitsTheDesignHeightToTheFrame)
{
    struct Case {
        Size frame;
        Size design;
        Size visible;
    };
    // The visible height is the design height, and the width follows the frame's shape: 1080 ×
    // 2048 / 1920 = 1152. It may come out narrower than the design width, as here, or wider, as in
    // the last case.
    const Case cases[] = {
        {{1080, 1920}, {1536, 2048}, {1152, 2048}},
        {{768, 1024}, {1536, 2048}, {1536, 2048}},
        {{1600, 2560}, {1536, 2048}, {1280, 2048}},
        {{2560, 1600}, {2048, 1536}, {2457.6f, 1536}},
    };
    for (const Case& c : cases) {
        director()->setFrameSize(c.frame.width, c.frame.height);
        director()->setDesignResolutionSize(c.design.width, c.design.height);
        const Size visible = director()->getVisibleSize();
        EXPECT_NEAR(visible.width, c.visible.width, 1e-2f) << c.frame.width << "x" << c.frame.height;
        EXPECT_FLOAT_EQ(visible.height, c.visible.height);
        EXPECT_EQ(director()->getWinSize(), visible);
        EXPECT_EQ(director()->getVisibleOrigin(), Point(0, 0));
        EXPECT_EQ(director()->getFrameSize(), c.frame);
        EXPECT_EQ(director()->getDesignResolutionSize(), c.design);
    }
}

TEST_F(DirectorSceneTest, ViewPixelsConvertToWorldPointsAndBack)
{
    director()->setFrameSize(1080, 1920);
    director()->setDesignResolutionSize(1536, 2048);
    struct Case {
        Point view;
        Point world;
    };
    // View pixels count down from the top left, world points up from the bottom left. With a scale
    // of 2048 / 1920, (540, 960) becomes x = 576 and y = 2048 − 1024 = 1024.
    const Case cases[] = {
        {{0, 0}, {0, 2048}},
        {{1080, 1920}, {1152, 0}},
        {{540, 960}, {576, 1024}},
    };
    for (const Case& c : cases) {
        const Point world = director()->convertToGL(c.view);
        EXPECT_NEAR(world.x, c.world.x, 1e-3f);
        EXPECT_NEAR(world.y, c.world.y, 1e-3f);
        const Point view = director()->convertToUI(c.world);
        EXPECT_NEAR(view.x, c.view.x, 1e-3f);
        EXPECT_NEAR(view.y, c.view.y, 1e-3f);
    }
    // The visible area maps onto clip space corner to corner.
    const AffineTransform toClip = director()->worldToClipTransform();
    EXPECT_EQ(toClip.apply(Point(0, 0)), Point(-1, -1));
    EXPECT_EQ(toClip.apply(Point(1152, 2048)), Point(1, 1));
}

TEST_F(DirectorSceneTest, SettingsAndResetReturnToDefaults)
{
    director()->setContentScaleFactor(0.5f);
    director()->setAnimationInterval(1.0f / 30);
    director()->setFrameSize(480, 800);
    director()->stopAnimation();
    EXPECT_FLOAT_EQ(director()->getContentScaleFactor(), 0.5f);
    EXPECT_FLOAT_EQ(director()->getAnimationInterval(), 1.0f / 30);
    // Kept for comparison: a reset must bring in another scheduler, so that nothing scheduled
    // before it carries over.
    Scheduler* before = director()->getScheduler();
    director()->runWithScene(scene("A"));
    director()->reset();
    EXPECT_FLOAT_EQ(director()->getContentScaleFactor(), 1);
    EXPECT_FLOAT_EQ(director()->getAnimationInterval(), 1.0f / 60);
    EXPECT_TRUE(director()->isAnimating());
    // Scene A was requested but no frame ran, so the reset has to drop a pending scene too.
    EXPECT_TRUE(director()->getSceneStack().empty());
    EXPECT_NE(director()->getScheduler(), before);
}

} // namespace

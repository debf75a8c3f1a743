/*
 * Drives the app through launch, surface and background events and checks what the shared engine
 * objects hold afterwards. The director, key-value store, audio engine, game info manager and
 * application are process-wide, so the fixture resets or replaces them around its tests. Time has
 * two sources: the tests advance frames by calling mainLoop, and the played-time clock reads a
 * field that they change by hand. A small scene class whose layer can be withheld exercises the
 * scene base class without the real menus.
 */
#include "app/GameApplication.h"
#include "app/LevelsMenuScene.h"
#include "app/Scene.h"
#include "app/SplashScreenScene.h"
#include "app/SurfaceEntry.h"
#include "model/GameInfoManager.h"

#include "engine/audio/AudioEngine.h"
#include "engine/audio/NullAudioEngine.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/host/HostBridge.h"
#include "engine/io/FileUtils.h"
#include "engine/io/KeyValueStore.h"
#include "engine/io/MemoryKeyValueStore.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr float kFrame = 1.0f / 60;

// Each test launches the app afresh on an empty store, with a clock it sets.
class GameApplicationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::Director::getInstance()->reset();
        engine::HostBridge::getInstance()->unregisterAll();
        engine::KeyValueStore::install(std::make_unique<engine::MemoryKeyValueStore>());
        auto audio = std::make_unique<engine::NullAudioEngine>();
        audio_ = audio.get();
        engine::AudioEngine::install(std::move(audio));
        GameInfoManager::resetSharedManagerForTesting();
        GameApplication::destroyInstanceForTesting();
        // The lambda captures the fixture and reads now_ on every call, so a test moves time by
        // assigning to now_. TearDown has to replace it, because the fixture object is destroyed
        // afterwards and the captured pointer would dangle.
        GameApplication::setClockForTesting([this] { return now_; });
    }

    void TearDown() override
    {
        engine::Director::getInstance()->reset();
        GameApplication::destroyInstanceForTesting();
        GameApplication::setClockForTesting({});
        GameInfoManager::resetSharedManagerForTesting();
        engine::AudioEngine::install(nullptr);
        // Drained last, so that objects autoreleased during the test or by the resets above do not
        // linger into the next test.
        engine::AutoreleasePool::instance().drain();
    }

    static long long timePlayed()
    {
        return GameInfoManager::sharedManager()->getGameStat("time_played", 0).getValue();
    }

    // Starts well above zero, so a test can set the clock back by 500 and still have a positive
    // time.
    std::int32_t now_ = 1000;
    engine::NullAudioEngine* audio_ = nullptr;
};

// A scene whose main layer can be made to fail.
class ProbeScene : public Scene {
public:
    // Creates in two steps: init() can refuse the scene, which is then deleted and reported as
    // null. A scene that succeeds is autoreleased, so the caller does not own it and passes it to
    // the director to keep it alive.
    static ProbeScene* create(bool withLayer)
    {
        auto* scene = new ProbeScene(withLayer);
        if (!scene->init()) {
            delete scene;
            return nullptr;
        }
        scene->autorelease();
        return scene;
    }

protected:
    // Supplies the main layer when the scene is initialised. Returning null here is what makes
    // create(false) fail.
    engine::Layer* layer() override { return withLayer_ ? engine::Layer::create() : nullptr; }

private:
    explicit ProbeScene(bool withLayer) : withLayer_(withLayer) {}
    bool withLayer_;
};

} // namespace

TEST(GameApplicationTiers, SearchDirectoriesFollowTheFrameWidth)
{
    struct Case {
        float width;
        std::vector<std::string> directories;
        float scale;
    };
    // The widths sit on both sides of each limit: 768 and 384 still belong to the smaller tier,
    // and one pixel more moves up. Each list goes on to the smaller tiers, so an asset absent from
    // a large tier can be found in a lower one.
    const Case cases[] = {
        {1080, {"HDR", "HD", "SD", "Sounds"}, 1.0f},
        {769, {"HDR", "HD", "SD", "Sounds"}, 1.0f},
        {768, {"HD", "SD", "Sounds"}, 0.5f},
        {480, {"HD", "SD", "Sounds"}, 0.5f},
        {385, {"HD", "SD", "Sounds"}, 0.5f},
        {384, {"SD", "Sounds"}, 0.25f},
        {240, {"SD", "Sounds"}, 0.25f},
    };
    for (const Case& c : cases) {
        const auto setup = GameApplication::resourceSetupForFrameWidth(c.width);
        EXPECT_EQ(setup.searchDirectories, c.directories) << "width " << c.width;
        EXPECT_FLOAT_EQ(setup.contentScaleFactor, c.scale) << "width " << c.width;
    }
}

TEST_F(GameApplicationTest, LaunchRunsTheSplashThenTheTownMenu)
{
    surfaceCreated(1080, 1920);
    engine::Director* director = engine::Director::getInstance();
    EXPECT_EQ(engine::FileUtils::getInstance()->getSearchPaths(),
              (std::vector<std::string>{"HDR", "HD", "SD", "Sounds"}));
    EXPECT_FLOAT_EQ(director->getContentScaleFactor(), 1.0f);
    EXPECT_FLOAT_EQ(director->getAnimationInterval(), 1.0f / 60);
    EXPECT_EQ(GameApplication::getInstance()->getStartTime(), now_);

    // The first frame brings up the splash and the second the menu. The stack still holds one
    // scene at the end, so the menu replaced the splash and was not pushed on top of it.
    director->mainLoop(kFrame);
    EXPECT_NE(dynamic_cast<SplashScreenScene*>(director->getRunningScene()), nullptr);
    director->mainLoop(kFrame);
    EXPECT_NE(dynamic_cast<LevelsMenuScene*>(director->getRunningScene()), nullptr);
    ASSERT_EQ(director->getSceneStack().size(), 1u);
}

TEST_F(GameApplicationTest, LandscapeAtLaunchKeepsThePortraitDesignUntilTheSurfaceIsRecreated)
{
    engine::Director* director = engine::Director::getInstance();
    surfaceCreated(1920, 1080);
    EXPECT_EQ(director->getDesignResolutionSize(), engine::Size(1536, 2048));
    director->mainLoop(kFrame);
    director->mainLoop(kFrame);

    // Going through portrait makes the next landscape call a real change of size. Repeating 1920 x
    // 1080 directly would not do, since a surface of unchanged size is ignored.
    surfaceCreated(1080, 1920);
    EXPECT_EQ(director->getDesignResolutionSize(), engine::Size(1536, 2048));
    surfaceCreated(1920, 1080);
    EXPECT_EQ(director->getDesignResolutionSize(), engine::Size(2048, 1536));
    EXPECT_EQ(director->getRunningScene()->getContentSize(), director->getVisibleSize());
    // Search directories are chosen once, at launch.
    EXPECT_EQ(engine::FileUtils::getInstance()->getSearchPaths(),
              (std::vector<std::string>{"HDR", "HD", "SD", "Sounds"}));
}

TEST_F(GameApplicationTest, SurfaceRecreatedWithTheSameSizeChangesNothing)
{
    engine::Director* director = engine::Director::getInstance();
    surfaceCreated(1080, 1920);
    director->mainLoop(kFrame);
    director->mainLoop(kFrame);
    engine::Scene* running = director->getRunningScene();
    // A size no layout would choose, used as a marker: it survives the repeated 1080 x 1920
    // surface and is overwritten once the width changes to 1200.
    running->setContentSize({10, 10});
    surfaceCreated(1080, 1920);
    EXPECT_EQ(running->getContentSize(), engine::Size(10, 10));
    surfaceCreated(1200, 1920);
    EXPECT_EQ(running->getContentSize(), director->getVisibleSize());
    EXPECT_EQ(static_cast<Scene*>(running)->getMainLayer()->getContentSize(), director->getVisibleSize());
}

// Of the time that passes, only the 30 and the 12 spent in the foreground count, which makes 42;
// the 600 and 3600 in the background do not. The last return to the foreground ends at the same
// clock reading and adds 0.
TEST_F(GameApplicationTest, OnlyForegroundTimeIsPlayed)
{
    surfaceCreated(768, 1024);
    GameApplication* app = GameApplication::getInstance();
    engine::Director* director = engine::Director::getInstance();

    now_ += 30;
    app->applicationDidEnterBackground();
    EXPECT_FALSE(director->isAnimating());
    EXPECT_EQ(timePlayed(), 30);

    now_ += 600; // in the background
    app->applicationWillEnterForeground();
    EXPECT_TRUE(director->isAnimating());
    now_ += 12;
    app->applicationDidEnterBackground();
    now_ += 3600;
    app->applicationWillEnterForeground();
    app->applicationDidEnterBackground();
    EXPECT_EQ(timePlayed(), 42);
}

// The clock falls from 1000 to 500, an elapsed time of -500. It must be recorded as 0, not
// subtracted from the total.
TEST_F(GameApplicationTest, ClockSetBackwardsAddsNoTime)
{
    surfaceCreated(768, 1024);
    now_ -= 500;
    GameApplication::getInstance()->applicationDidEnterBackground();
    EXPECT_EQ(timePlayed(), 0);
}

TEST_F(GameApplicationTest, SceneWithoutLayerIsNotCreated)
{
    EXPECT_EQ(ProbeScene::create(false), nullptr);
    ProbeScene* scene = ProbeScene::create(true);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getMainLayer()->getParent(), scene);
}

TEST_F(GameApplicationTest, MainLayerTouchesFollowTheTransitions)
{
    engine::Director* director = engine::Director::getInstance();
    ProbeScene* first = ProbeScene::create(true);
    director->runWithScene(first);
    director->mainLoop(kFrame);
    EXPECT_TRUE(first->getMainLayer()->isTouchEnabled());

    ProbeScene* second = ProbeScene::create(true);
    director->pushScene(second);
    director->mainLoop(kFrame);
    EXPECT_FALSE(first->getMainLayer()->isTouchEnabled());
    EXPECT_TRUE(second->getMainLayer()->isTouchEnabled());

    // The stack shrinks as soon as the pop is asked for, but the fade still has to play. Twenty
    // frames give it a third of a second, after which the first scene must be running and taking
    // touches again.
    second->popSceneFaded();
    EXPECT_EQ(director->getSceneStack().size(), 1u);
    for (int i = 0; i < 20; ++i)
        director->mainLoop(kFrame);
    EXPECT_EQ(director->getRunningScene(), first);
    EXPECT_TRUE(first->getMainLayer()->isTouchEnabled());
}

// With no scene below there is nothing to fade to, so the stack must be empty straight after the
// call, without another frame being run.
TEST_F(GameApplicationTest, PopSceneFadedWithNothingBelowPopsAtOnce)
{
    engine::Director* director = engine::Director::getInstance();
    ProbeScene* only = ProbeScene::create(true);
    director->runWithScene(only);
    director->mainLoop(kFrame);
    only->popSceneFaded();
    EXPECT_TRUE(director->getSceneStack().empty());
}

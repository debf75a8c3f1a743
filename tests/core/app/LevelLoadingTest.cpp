#include "app/GameApplication.h"
#include "app/LevelLoadingLayer.h"
#include "app/LevelLoadingScene.h"
#include "app/Orientation.h"
#include "app/SurfaceEntry.h"
#include "level/LevelLayer.h"
#include "level/LevelScene.h"
#include "model/GameInfoManager.h"
#include "model/Level.h"
#include "platform/JavaHost.h"
#include "widgets/LocalizedLabel.h"

#include "engine/audio/AudioEngine.h"
#include "engine/audio/NullAudioEngine.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/host/HostBridge.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/io/FileUtils.h"
#include "engine/io/KeyValueStore.h"
#include "engine/io/MemoryKeyValueStore.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// A play scene that does nothing but exist; its layer is the framework's.
class LoadingTestLayer : public LevelLayer {
public:
    static LoadingTestLayer* create()
    {
        auto* layer = new LoadingTestLayer();
        if (!layer->initWithColor({200, 220, 240, 255})) {
            delete layer;
            return nullptr;
        }
        layer->autorelease();
        return layer;
    }
    void restart() override {}
};

class LoadingTestScene : public LevelScene {
public:
    static LoadingTestScene* create(Level* level)
    {
        auto* scene = new LoadingTestScene();
        if (!scene->init(level)) {
            delete scene;
            return nullptr;
        }
        scene->autorelease();
        return scene;
    }
    long getCurrentScore() override { return 0; }
    bool isGameRunning() override { return true; }
    void setupScreenshot() override {}

protected:
    engine::Layer* layer() override { return LoadingTestLayer::create(); }
};

// The suite's own levels: portrait or landscape, counting the play scenes
// made; one that has no play scene at all.
class LoadingTestLevel : public Level {
public:
    static LoadingTestLevel* create(bool landscape, bool playable = true)
    {
        auto* level = new LoadingTestLevel(landscape, playable);
        level->autorelease();
        return level;
    }
    std::string getFacebookSharingImage() const override { return {}; }
    LevelScene* scene() override
    {
        ++scenesMade;
        madeForSize = engine::Director::getInstance()->getVisibleSize();
        return playable_ ? LoadingTestScene::create(this) : nullptr;
    }
    std::string formattedScore(long score) const override { return std::to_string(score); }
    std::vector<LevelTutorial> getTutorials() const override { return {}; }
    std::string getLeaderboardKey() const override { return "loading-board"; }

    int scenesMade = 0;
    // The screen the last play scene was made for, in design points.
    engine::Size madeForSize;

private:
    LoadingTestLevel(bool landscape, bool playable)
        : Level(landscape ? "lasso" : "shooting_gallery", "", "", false, landscape, nullptr, "", "", "", {0, 0}),
          playable_(playable)
    {
    }
    bool playable_;
};

} // namespace

// A portrait 768 × 1024 surface entered through the surface entry (the
// application object exists, so later calls re-create the surface), a host
// whose "setOrientationJNI" is recorded and, when asked to, turns the
// surface at once, an empty store, a recording audio engine and the sound
// of the way back on disk.
class LevelLoadingTest : public ::testing::Test {
protected:
    static constexpr float kStep = 1.0f / 60;

    void SetUp() override
    {
        root_ = std::filesystem::temp_directory_path() /
                ("tumblewick-loading-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) +
                 "-" + std::to_string(getpid()));
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_ / "fonts");
        std::filesystem::create_directories(root_ / "UI");
        std::filesystem::create_symlink("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                                        root_ / "fonts" / "uni05_54.ttf");
        std::ofstream(root_ / (std::string(LevelLoadingScene::kBackToMenuSound) + ".ogg")).put('\0');
        engine::FileUtils::getInstance()->setAssetRoot(root_.string());
        engine::FileUtils::getInstance()->setSearchPaths({});
        engine::FileUtils::getInstance()->purgeCachedEntries();

        engine::HostBridge* host = engine::HostBridge::getInstance();
        host->unregisterAll();
        host->clearCallLog();
        host->registerMethod(JavaHost::kClassPath, "setOrientationJNI", "(Z)V",
                             [this](const std::vector<engine::HostValue>& args) {
                                 const bool landscape = std::get<bool>(args.at(0));
                                 orientationRequests_.push_back(landscape);
                                 if (turnAtOnce_)
                                     turn(landscape);
                                 return engine::HostValue();
                             });
        engine::KeyValueStore::install(std::make_unique<engine::MemoryKeyValueStore>());
        // The play scenes' first-time tutorials stay away.
        for (const char* key : {"Tutorial_lasso", "Tutorial_shooting_gallery"})
            engine::KeyValueStore::shared()->setBool(key, true);
        auto audio = std::make_unique<engine::NullAudioEngine>();
        audio_ = audio.get();
        engine::AudioEngine::install(std::move(audio));

        engine::Director* director = engine::Director::getInstance();
        director->reset();
        if (!GameApplication::getInstance())
            GameApplication::createInstance();
        director->setFrameSize(768, 1024);
        director->setDesignResolutionSize(1536, 2048);
        GameInfoManager::resetSharedManagerForTesting();
        town_ = engine::Scene::create();
        director->runWithScene(town_);
        frame();
    }

    void TearDown() override
    {
        town_ = nullptr;
        engine::Director::getInstance()->reset();
        GameInfoManager::resetSharedManagerForTesting();
        engine::AutoreleasePool::instance().drain();
        engine::TextureCache::getInstance()->removeAllTextures();
        engine::HostBridge::getInstance()->unregisterAll();
        engine::AudioEngine::install(nullptr);
        engine::KeyValueStore::install(nullptr);
        std::filesystem::remove_all(root_);
    }

    // The host turning its activity: the surface comes back with width and
    // height swapped.
    static void turn(bool landscape) { landscape ? surfaceCreated(1024, 768) : surfaceCreated(768, 1024); }

    static void frame() { engine::Director::getInstance()->mainLoop(kStep); }
    static void frames(int n)
    {
        for (int i = 0; i < n; ++i)
            frame();
    }

    static engine::Scene* top()
    {
        const auto& stack = engine::Director::getInstance()->getSceneStack();
        return stack.empty() ? nullptr : stack.back().get();
    }

    // Pushes a loading scene for level without a transition and runs the
    // frame that shows it.
    LevelLoadingScene* open(Level* level)
    {
        LevelLoadingScene* loading = LevelLoadingScene::createWithLevel(level);
        EXPECT_NE(loading, nullptr);
        engine::Director::getInstance()->pushScene(loading);
        frame();
        return loading;
    }

    std::size_t backSoundsPlayed() const
    {
        std::size_t count = 0;
        for (const auto& call : audio_->calls()) {
            if (call.method == "playEffect" && call.path.find("TWK_M-Back-to-Menu_town_fall") != std::string::npos)
                ++count;
        }
        return count;
    }

    std::filesystem::path root_;
    engine::RefPtr<engine::Scene> town_;
    engine::NullAudioEngine* audio_ = nullptr;
    std::vector<bool> orientationRequests_;
    bool turnAtOnce_ = false;
};

TEST_F(LevelLoadingTest, ShowsLoadingCentredAndRecentresWhenTheScreenTurns)
{
    LevelLoadingLayer* layer = LevelLoadingLayer::create({255, 255, 255, 255});
    ASSERT_NE(layer, nullptr);
    ASSERT_NE(layer->getLoadingLabel(), nullptr);
    EXPECT_EQ(layer->getLoadingLabel()->getString(), "Loading");
    EXPECT_EQ(layer->getLoadingLabel()->getFontSize(), 30 * 4);
    EXPECT_EQ(layer->getLoadingLabel()->getPosition(), engine::Point(768, 1024));
    layer->setContentSize({2048, 1536});
    EXPECT_EQ(layer->getLoadingLabel()->getPosition(), engine::Point(1024, 768));
}

TEST_F(LevelLoadingTest, PortraitLevelIsPushedOnTheFirstFrameWithoutAskingTheHost)
{
    engine::RefPtr<LoadingTestLevel> level = LoadingTestLevel::create(false);
    engine::RefPtr<LevelLoadingScene> loading = open(level);
    EXPECT_EQ(level->scenesMade, 1);
    EXPECT_FALSE(loading->isLandscapeRequired());

    frame(); // the first update pushes; the push takes effect on the next frame
    frame();
    ASSERT_EQ(engine::Director::getInstance()->getSceneStack().size(), 3u);
    EXPECT_TRUE(loading->isReturning());
    EXPECT_EQ(loading->getPreparedScene(), nullptr);
    frames(30);
    EXPECT_NE(dynamic_cast<LoadingTestScene*>(engine::Director::getInstance()->getRunningScene()), nullptr);
    EXPECT_TRUE(orientationRequests_.empty());

    // Back from the game: already portrait, so the pop follows at once,
    // with its sound, and no second play scene is made.
    engine::Director::getInstance()->popScene();
    frames(3);
    EXPECT_EQ(backSoundsPlayed(), 1u);
    frames(30);
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), town_.get());
    EXPECT_EQ(level->scenesMade, 1);
    EXPECT_TRUE(orientationRequests_.empty());
}

// Hosts that turn the surface during the call, and hosts that do it frames
// later, take the same path.
class LevelLoadingLandscapeTest : public LevelLoadingTest, public ::testing::WithParamInterface<bool> {};

TEST_P(LevelLoadingLandscapeTest, AsksForLandscapeOncePushesWhenWideAndReturnsToPortraitBeforeThePop)
{
    turnAtOnce_ = GetParam();
    engine::Director* director = engine::Director::getInstance();
    engine::RefPtr<LoadingTestLevel> level = LoadingTestLevel::create(true);
    engine::RefPtr<LevelLoadingScene> loading = open(level);
    ASSERT_EQ(orientationRequests_, std::vector<bool>{true});

    if (!turnAtOnce_) {
        EXPECT_TRUE(loading->isLandscapeRequired());
        EXPECT_TRUE(GameApplication::getInstance()->isLandscapeRequired());
        frames(10);
        EXPECT_EQ(director->getSceneStack().size(), 2u) << "pushed while still portrait";
        EXPECT_EQ(orientationRequests_.size(), 1u);
        turn(true);
    }
    EXPECT_EQ(loading->getContentSize(), engine::Size(2048, 1536));
    frames(2);
    ASSERT_EQ(director->getSceneStack().size(), 3u);
    frames(30);
    auto* play = dynamic_cast<LoadingTestScene*>(director->getRunningScene());
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(play->getContentSize(), engine::Size(2048, 1536));
    EXPECT_TRUE(GameApplication::getInstance()->isLandscapeRequired());
    EXPECT_FALSE(loading->isLandscapeRequired());

    // The game pops: the loading scene asks for portrait once and pops only
    // when the surface is high again.
    director->popScene();
    frames(3);
    EXPECT_EQ(orientationRequests_, (std::vector<bool>{true, false}));
    if (!turnAtOnce_) {
        frames(10);
        EXPECT_EQ(director->getSceneStack().size(), 2u) << "popped while still landscape";
        EXPECT_EQ(backSoundsPlayed(), 0u);
        turn(false);
        frames(2);
    }
    EXPECT_EQ(backSoundsPlayed(), 1u);
    frames(30);
    EXPECT_EQ(director->getRunningScene(), town_.get());
    EXPECT_EQ(Orientation::currentOrientation(), InterfaceOrientationPortrait);
    EXPECT_EQ(orientationRequests_.size(), 2u);
    EXPECT_EQ(level->scenesMade, 1);
    EXPECT_FALSE(GameApplication::getInstance()->isLandscapeRequired());
}

INSTANTIATE_TEST_SUITE_P(HostTurns, LevelLoadingLandscapeTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "AtOnce" : "Later"; });

TEST_F(LevelLoadingTest, OrientationAsksTheHostOnlyForAChange)
{
    Orientation::setLandscapeOrientation(false);
    EXPECT_TRUE(orientationRequests_.empty());
    Orientation::setLandscapeOrientation(true);
    EXPECT_EQ(orientationRequests_, std::vector<bool>{true});
    turn(true);
    EXPECT_EQ(Orientation::currentOrientation(), InterfaceOrientationLandscapeRight);
    Orientation::setLandscapeOrientation(true);
    EXPECT_EQ(orientationRequests_.size(), 1u);
}

TEST_F(LevelLoadingTest, ALevelWithoutPlaySceneLeadsBackToTheTown)
{
    turnAtOnce_ = true;
    engine::RefPtr<LoadingTestLevel> level = LoadingTestLevel::create(true, false);
    open(level);
    frames(40);
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), town_.get());
    EXPECT_EQ(orientationRequests_, (std::vector<bool>{true, false}));
    EXPECT_EQ(backSoundsPlayed(), 1u);
    EXPECT_EQ(level->scenesMade, 1);
}

TEST_F(LevelLoadingTest, CreationFailsWithoutALevel)
{
    EXPECT_EQ(LevelLoadingScene::createWithLevel(nullptr), nullptr);
}

// A level on a surface of the other orientation, whichever way round: the
// host is asked once for the level's, the play scene is made only once the
// surface has turned (laid out for it) and pushed at that size; the way
// back turns to portrait before the pop.
struct TurnCase {
    const char* name;
    bool levelLandscape;
    bool turnAtOnce;
};

void PrintTo(const TurnCase& turnCase, std::ostream* out)
{
    *out << turnCase.name;
}

class LevelLoadingTurnTest : public LevelLoadingTest, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(LevelLoadingTurnTest, TheSurfaceTurnsToTheLevelBeforeItsSceneIsMade)
{
    const TurnCase& turnCase = GetParam();
    turnAtOnce_ = turnCase.turnAtOnce;
    const bool landscape = turnCase.levelLandscape;
    turn(!landscape);
    const engine::Size levelSize = landscape ? engine::Size(2048, 1536) : engine::Size(1536, 2048);
    engine::Director* director = engine::Director::getInstance();
    engine::RefPtr<LoadingTestLevel> level = LoadingTestLevel::create(landscape);
    engine::RefPtr<LevelLoadingScene> loading = open(level);
    ASSERT_EQ(orientationRequests_, std::vector<bool>{landscape});
    if (!turnAtOnce_) {
        frames(10);
        EXPECT_EQ(level->scenesMade, 0) << "made for the surface before the turn";
        EXPECT_EQ(director->getSceneStack().size(), 2u);
        turn(landscape);
    }
    frames(2);
    ASSERT_EQ(level->scenesMade, 1);
    EXPECT_EQ(level->madeForSize, levelSize);
    frames(30);
    auto* play = dynamic_cast<LoadingTestScene*>(director->getRunningScene());
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(play->getContentSize(), levelSize);

    director->popScene();
    frames(3);
    if (!turnAtOnce_ && landscape)
        turn(false);
    frames(30);
    EXPECT_EQ(director->getRunningScene(), town_.get());
    EXPECT_EQ(Orientation::currentOrientation(), InterfaceOrientationPortrait);
    EXPECT_EQ(backSoundsPlayed(), 1u);
    EXPECT_EQ(level->scenesMade, 1);
}

INSTANTIATE_TEST_SUITE_P(BothWays, LevelLoadingTurnTest,
                         ::testing::Values(TurnCase{"PortraitLevelTurnedLater", false, false},
                                           TurnCase{"PortraitLevelTurnedAtOnce", false, true},
                                           TurnCase{"LandscapeLevelTurnedLater", true, false}),
                         [](const ::testing::TestParamInfo<TurnCase>& info) { return info.param.name; });

// A host that never turns the screen: after the longest wait the level is
// played on the surface as it is, made for that surface, and the way back
// does not wait for ever either.
TEST_F(LevelLoadingTest, WithoutATurnTheLevelStartsAfterTheWaitOnTheSurfaceItHas)
{
    engine::Director* director = engine::Director::getInstance();
    turn(true);
    engine::RefPtr<LoadingTestLevel> level = LoadingTestLevel::create(false);
    open(level);
    const int waitFrames = static_cast<int>(LevelLoadingScene::kOrientationWaitSeconds / kStep);
    frames(waitFrames - 5);
    EXPECT_EQ(director->getSceneStack().size(), 2u);
    EXPECT_EQ(level->scenesMade, 0);
    frames(10);
    ASSERT_EQ(level->scenesMade, 1);
    EXPECT_EQ(level->madeForSize, engine::Size(2048, 1536));
    frames(30);
    ASSERT_NE(dynamic_cast<LoadingTestScene*>(director->getRunningScene()), nullptr);

    director->popScene();
    frames(waitFrames + 40);
    EXPECT_EQ(director->getRunningScene(), town_.get());
    EXPECT_EQ(orientationRequests_, (std::vector<bool>{false, false}));
    EXPECT_EQ(backSoundsPlayed(), 1u);
}

// A host that turns for the level but not back: the way back waits no
// longer than the longest wait either.
TEST_F(LevelLoadingTest, WithoutTheTurnBackTheTownComesBackAfterTheWait)
{
    engine::Director* director = engine::Director::getInstance();
    turnAtOnce_ = true;
    engine::RefPtr<LoadingTestLevel> level = LoadingTestLevel::create(true);
    open(level);
    frames(30);
    ASSERT_NE(dynamic_cast<LoadingTestScene*>(director->getRunningScene()), nullptr);
    turnAtOnce_ = false;
    director->popScene();
    const int waitFrames = static_cast<int>(LevelLoadingScene::kOrientationWaitSeconds / kStep);
    frames(waitFrames - 5);
    EXPECT_EQ(director->getSceneStack().size(), 2u);
    EXPECT_EQ(backSoundsPlayed(), 0u);
    frames(40);
    EXPECT_EQ(director->getRunningScene(), town_.get());
    EXPECT_EQ(orientationRequests_, (std::vector<bool>{true, false}));
    EXPECT_EQ(backSoundsPlayed(), 1u);
}

// The back key while "Loading" shows leaves for the town; no play scene is
// made. The turn to landscape asked on the way in has not come yet, so the
// scene asks for portrait, which calls it off, and pops in portrait.
TEST_F(LevelLoadingTest, TheBackKeyWhileLoadingReturnsToTheTownInPortrait)
{
    engine::Director* director = engine::Director::getInstance();
    engine::RefPtr<LoadingTestLevel> level = LoadingTestLevel::create(true);
    engine::RefPtr<LevelLoadingScene> loading = open(level);
    ASSERT_EQ(orientationRequests_, std::vector<bool>{true});
    director->getKeypadDispatcher()->dispatchBack();
    EXPECT_EQ(orientationRequests_, (std::vector<bool>{true, false}));
    frames(30);
    EXPECT_EQ(director->getRunningScene(), town_.get());
    EXPECT_EQ(Orientation::currentOrientation(), InterfaceOrientationPortrait);
    EXPECT_EQ(level->scenesMade, 0);
    EXPECT_EQ(backSoundsPlayed(), 1u);
}

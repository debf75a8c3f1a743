/*
 * Launches the game, keeps its one application object and carries it through trips to the
 * background. At launch it seeds the random numbers, picks the resource tier from the frame width
 * and runs the splash, which later calls back into createFirstScene for the town menu. Play time
 * is measured in stretches: launch and each return to the foreground set startTime_, and going to
 * the background reports the seconds since then. The frame size must be set on the director before
 * launch, because the tier is chosen from it.
 */
#include "app/GameApplication.h"

#include "app/LevelLoadingScene.h"
#include "app/LevelsMenuScene.h"
#include "app/SplashScreenScene.h"
#include "engine/io/FileUtils.h"
#include "engine/render/PvrDecoder.h"
#include "engine/scene/Director.h"
#include "level/LevelScene.h"
#include "model/GameInfoManager.h"
#include "model/Level.h"
#include "platform/AudioPlayer.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <memory>

namespace {

constexpr float kDesignWidth = 1536;
constexpr float kDesignHeight = 2048;

struct Tier {
    float width;
    float height;
    const char* directory;
};
constexpr Tier kSmallTier{384, 512, "SD"};
constexpr Tier kMediumTier{768, 1024, "HD"};
constexpr Tier kLargeTier{1536, 2048, "HDR"};

// A function-local static is built on first use, so the override works however early it is set.
std::function<std::int32_t()>& clockOverride()
{
    static std::function<std::int32_t()> clock;
    return clock;
}

std::unique_ptr<GameApplication>& instanceSlot()
{
    static std::unique_ptr<GameApplication> instance;
    return instance;
}

// The running scene when it is a level scene; a cross-fade in progress is not.
LevelScene* runningLevelScene()
{
    // The cast gives null for a scene of another type and when no scene is running.
    return dynamic_cast<LevelScene*>(engine::Director::getInstance()->getRunningScene());
}

} // namespace

GameApplication::ResourceSetup GameApplication::resourceSetupForFrameWidth(float frameWidth)
{
    ResourceSetup setup;
    const Tier* actual = nullptr;
    // The comparisons are strict and run from large to small, so the sharpest directory is
    // searched first. A width of 800 gives HDR, HD, SD with scale 1; 768 gives HD, SD with scale
    // 768/1536 = 0.5; 384 gives SD alone with scale 0.25.
    if (frameWidth > kMediumTier.width) {
        actual = &kLargeTier;
        setup.searchDirectories.push_back(kLargeTier.directory);
    }
    if (frameWidth > kSmallTier.width) {
        if (!actual)
            actual = &kMediumTier;
        setup.searchDirectories.push_back(kMediumTier.directory);
    }
    if (!actual)
        actual = &kSmallTier;
    setup.searchDirectories.push_back(kSmallTier.directory);
    setup.searchDirectories.push_back("Sounds");
    setup.contentScaleFactor = std::min(actual->height / kDesignHeight, actual->width / kDesignWidth);
    return setup;
}

GameApplication* GameApplication::getInstance()
{
    return instanceSlot().get();
}

GameApplication* GameApplication::createInstance()
{
    // A second call replaces the earlier instance and destroys it, so pointers obtained before it
    // must not be kept.
    instanceSlot().reset(new GameApplication());
    return instanceSlot().get();
}

void GameApplication::destroyInstanceForTesting()
{
    instanceSlot().reset();
}

bool GameApplication::applicationDidFinishLaunching()
{
    srand48(currentTime());

    engine::Director* director = engine::Director::getInstance();
    director->setDesignResolutionSize(kDesignWidth, kDesignHeight);

    const ResourceSetup setup = resourceSetupForFrameWidth(director->getFrameSize().width);
    director->setContentScaleFactor(setup.contentScaleFactor);
    engine::FileUtils::getInstance()->setSearchPaths(setup.searchDirectories);
    engine::PvrDecoder::setImagesHavePremultipliedAlpha(true);
    director->setAnimationInterval(1.0f / 60);

    if (SplashScreenScene* splash = SplashScreenScene::create(this))
        director->runWithScene(splash);

    startTime_ = currentTime();
    return true;
}

void GameApplication::applicationDidEnterBackground()
{
    engine::Director::getInstance()->stopAnimation();
    AudioPlayer::sharedPlayer()->pauseBackgroundMusic();
    AudioPlayer::sharedPlayer()->stopAllLoopingEffects();
    if (LevelScene* level = runningLevelScene())
        level->showPauseMenu();

    // A clock set backwards must not take play time away.
    const std::int64_t elapsed = std::int64_t(currentTime()) - startTime_;
    GameInfoManager::sharedManager()->secondsPlayed(std::max<std::int64_t>(elapsed, 0));
}

void GameApplication::applicationWillEnterForeground()
{
    engine::Director::getInstance()->startAnimation();
    LevelScene* level = runningLevelScene();
    // Without a level scene the music resumes at once; a level scene can hold it back through
    // autoResumeMusic.
    if (!level || level->autoResumeMusic())
        AudioPlayer::sharedPlayer()->resumeBackgroundMusic();
    // Starts a new stretch, so the time spent in the background is not counted as play.
    startTime_ = currentTime();
}

engine::Scene* GameApplication::createFirstScene()
{
    return LevelsMenuScene::create();
}

bool GameApplication::isLandscapeRequired() const
{
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    if (auto* level = dynamic_cast<LevelScene*>(running))
        return level->getLevel() && level->getLevel()->getRequiresLandscape();
    if (auto* loading = dynamic_cast<LevelLoadingScene*>(running))
        return loading->isLandscapeRequired();
    return false;
}

std::int32_t GameApplication::currentTime()
{
    // An empty std::function tests as false, which is how setting one brings the wall clock back.
    if (clockOverride())
        return clockOverride()();
    return static_cast<std::int32_t>(std::time(nullptr));
}

void GameApplication::setClockForTesting(std::function<std::int32_t()> clock)
{
    clockOverride() = std::move(clock);
}

/*
 * Runs a lasso round over a main layer that owns the animals, loops and labels. Spawning is a
 * chain: each spawn takes one animal from the wave's list, then either schedules the next as a
 * tagged, delayed action on the main layer or, with the list empty, tries to start the next wave.
 * The layer reports back through the delegate calls: a capture changes the score and achievements
 * and may start that next wave, while an escape breaks the chain and ends the round. Both the
 * chain and the wave change stop while `escaped_` is set, so a restart has to clear it before it
 * spawns.
 */
#include "lasso/LassoLevelScene.h"

#include "lasso/LassoLevelLayer.h"
#include "lasso/LassoSprite.h"
#include "lasso/LassoWave.h"
#include "model/Achievement.h"
#include "model/GameInfoManager.h"
#include "model/GameScore.h"
#include "model/LassoLevel.h"
#include "platform/Localization.h"
#include "shooting/ShootingRandom.h"
#include "sprites/Animation.h"

#include "engine/base/Integer.h"
#include "engine/time/CallFunc.h"
#include "engine/time/DelayTime.h"
#include "engine/time/Sequence.h"

#include <algorithm>
#include <limits>

namespace {

constexpr double kRecordedPercent = 100;
// The screenshot is taken 26 frames after the field is posed.
constexpr float kScreenshotDelay = 26 / kAnimationDefaultFPS;
constexpr int kScreenshotKind = 6;

} // namespace

LassoLevelScene* LassoLevelScene::create(Level* level)
{
    auto* scene = new LassoLevelScene();
    if (!scene->init(level)) {
        // Not yet in the autorelease pool, so a scene whose init fails is deleted by hand.
        delete scene;
        return nullptr;
    }
    scene->autorelease();
    return scene;
}

engine::Layer* LassoLevelScene::layer()
{
    LassoLevelLayer* layer = LassoLevelLayer::create({255, 255, 255, 255});
    if (layer)
        layer->setDelegate(static_cast<LassoLevelLayerDelegate*>(this));
    return layer;
}

bool LassoLevelScene::init(Level* level)
{
    // Another type of level, or null, is refused before the base is set up, because later code
    // uses lassoLevel() unchecked.
    if (!dynamic_cast<LassoLevel*>(level) || !LevelScene::init(level))
        return false;
    showScore();
    const GameScore* best = GameInfoManager::sharedManager()->topScoreForLevel(*level);
    lassoLayer()->updateHighScore(best ? best->getScore() : 0);
    // The wave needs the level, which the scene has only now.
    setWaveIndex(1);
    return true;
}

LassoLevel* LassoLevelScene::lassoLevel() const
{
    return dynamic_cast<LassoLevel*>(getLevel());
}

LassoLevelLayer* LassoLevelScene::lassoLayer() const
{
    return dynamic_cast<LassoLevelLayer*>(getMainLayer());
}

void LassoLevelScene::onEnterTransitionDidFinish()
{
    // The first animal is sent here and not in init, so none runs during the transition.
    restart();
    LevelScene::onEnterTransitionDidFinish();
}

void LassoLevelScene::restart()
{
    LevelScene::restart();
    escaped_ = false;
    currentScore_ = 0;
    showScore();
    // A spawn left waiting from the previous round would otherwise run a second chain beside the
    // new one.
    stopPendingSpawn();
    multipliedCatch_ = false;
    setWaveIndex(1);
    spawnAnimal();
}

void LassoLevelScene::endGame()
{
    LevelScene::endGame();
    const GameScore* best = GameInfoManager::sharedManager()->topScoreForLevel(*getLevel());
    lassoLayer()->updateHighScore(best ? best->getScore() : 0);
}

void LassoLevelScene::resume()
{
    LevelScene::resume();
    if (engine::Layer* main = getMainLayer())
        main->setTouchEnabled(true);
}

long LassoLevelScene::getCurrentScore()
{
    return currentScore_;
}

bool LassoLevelScene::isGameRunning()
{
    return true;
}

bool LassoLevelScene::getIsGameOver() const
{
    return escaped_ || LevelScene::getIsGameOver();
}

void LassoLevelScene::showScore()
{
    lassoLayer()->updateScore(LassoLevel::formattedLevelScore(currentScore_));
}

void LassoLevelScene::recordAchievement(Achievement* achievement)
{
    // Assigned, not added: recording the same achievement twice leaves it at 100.
    if (achievement)
        getAchievementProgress()[achievement] = kRecordedPercent;
}

// Waves.

void LassoLevelScene::setWaveIndex(unsigned index)
{
    waveIndex_ = index;
    const LassoWave wave = lassoLevel()->getWaveAtIndex(index);
    waveAnimals_ = wave.animals;
    minDelay_ = wave.minDelay;
    maxDelay_ = wave.maxDelay;
}

bool LassoLevelScene::hasPendingSpawn() const
{
    const engine::Layer* main = getMainLayer();
    return main && main->getActionByTag(kPendingSpawnActionTag);
}

void LassoLevelScene::stopPendingSpawn()
{
    if (engine::Layer* main = getMainLayer())
        main->stopActionByTag(kPendingSpawnActionTag);
}

void LassoLevelScene::runPendingSpawn(float seconds)
{
    engine::Layer* main = getMainLayer();
    if (!main)
        return;
    engine::Action* pending =
        engine::Sequence::create(engine::DelayTime::create(seconds), engine::CallFunc::create([this] { spawnAnimal(); }));
    pending->setTag(kPendingSpawnActionTag);
    main->runAction(pending);
}

void LassoLevelScene::spawnAnimal()
{
    if (escaped_ || waveAnimals_.empty())
        return;
    // Animals leave from the back: a list of A, B, C runs as C, B, A.
    const LassoAnimal type = waveAnimals_.back();
    waveAnimals_.pop_back();
    lassoLayer()->spawnAnimal(type);
    if (waveAnimals_.empty()) {
        // The animal just sent normally still counts as active, so this call does nothing and a
        // later capture starts the next wave.
        countDownForNextWave();
        return;
    }
    runPendingSpawn(randomBetween(minDelay_, maxDelay_));
}

void LassoLevelScene::countDownForNextWave()
{
    if (escaped_ || !waveAnimals_.empty() || lassoLayer()->getActiveAnimalsCount() > 0)
        return;
    // Loading the wave before the wait refills the list, so another capture during the wait
    // returns above instead of scheduling a second spawn.
    setWaveIndex(waveIndex_ + 1);
    runPendingSpawn(kNextWaveDelay);
}

// The layer's questions and reports.

void LassoLevelScene::pointTapped(LevelLayer*, const engine::Point&) {}

void LassoLevelScene::pause()
{
    showPauseMenu();
}

long LassoLevelScene::scoreForAnimal(LassoAnimal type)
{
    return LassoLevel::scoreForAnimal(type);
}

float LassoLevelScene::runTimeForAnimalState(LassoAnimal type, LassoAnimalState state)
{
    // Scaling time with width keeps the speed equal on all screens: 4 s for 2048 points becomes 2
    // s for 1024, both 512 points per second.
    return LassoLevel::runTimeForAnimalState(type, state) * (getContentSize().width / kReferenceWidth);
}

void LassoLevelScene::animalsWereCaptured(const std::vector<LassoSprite*>& caught, long modifier, long hits,
                                          bool offScreen)
{
    LassoLevel* level = lassoLevel();
    // From 100, animals worth 10 and 25 at modifier 4 give 100 + 40 + 100 = 240.
    long score = currentScore_;
    for (const LassoSprite* animal : caught)
        score += scoreForAnimal(animal->getType()) * modifier;
    // Clamped before narrowing, so a sum beyond 32 bits stays at the limit instead of wrapping.
    currentScore_ = static_cast<std::int32_t>(
        std::clamp<long>(score, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
    showScore();

    Achievement* master = level->lassoMasterAchievement();
    // Counts hits, not catches, so a bull that was only slowed helps here though it scores
    // nothing.
    if (master && hits >= master->getPointsRequired())
        recordAchievement(master);
    if (offScreen)
        recordAchievement(level->inescapableAchievement());
    Achievement* matador = level->matadorAchievement();
    if (matador && lassoLayer()->getSlowBullsCount() >= matador->getPointsRequired())
        recordAchievement(matador);
    // Set before the check below, so a multiplied catch cannot itself earn that achievement; only
    // a restart clears the flag.
    if (modifier > 1)
        multipliedCatch_ = true;
    Achievement* monogamous = level->monogamousAchievement();
    if (!multipliedCatch_ && monogamous && currentScore_ >= monogamous->getPointsRequired())
        recordAchievement(monogamous);
    incrementContinuousAchievement(level->carnivoreAchievement(), static_cast<long>(caught.size()));
    countDownForNextWave();
}

void LassoLevelScene::lassoDidUpgrade()
{
    recordAchievement(lassoLevel()->bigLassoAchievement());
}

void LassoLevelScene::animalDidEscape(LassoSprite*)
{
    // Two animals may reach the far side in one frame: the game ends once.
    if (escaped_)
        return;
    // Set before the calls below, so nothing they trigger can spawn an animal or end the game
    // again.
    escaped_ = true;
    stopPendingSpawn();
    lassoLayer()->stopGame();
    endGame();
}

// The sharing picture.

void LassoLevelScene::setupScreenshot()
{
    // Keeps a waiting animal from running into the posed field.
    stopPendingSpawn();
    lassoLayer()->setupScreenshot();
    // The lambda holds its own reference, which keeps the number alive until the delay has passed.
    engine::RefPtr<engine::Integer> kind(engine::Integer::create(kScreenshotKind));
    runAction(engine::Sequence::create(engine::DelayTime::create(kScreenshotDelay),
                                       engine::CallFunc::create([this, kind] { takeScreenshot(kind); })));
}

// The level's play scene, built where the game lives.
LevelScene* LassoLevel::scene()
{
    return LassoLevelScene::create(this);
}

/*
 * Drives the rhythm game between its level model and its wheel layer. The layer calls back through
 * the delegate for clusters of symbols, for paused time and with each judged answer, and the scene
 * turns these into score, multiplier, stage changes and achievements. Stage progress lives in a
 * few counters that restart clears together and checkNextLevelReached moves on together. A fatal
 * mistake arrives in two steps: cowboyKillStarted blocks further play at once, and cowboyKilled
 * later runs endGame. Music is tied to the same flow, since pausing both holds it and measures the
 * delay that the wheel collects.
 */
#include "dancing/DancingLevelScene.h"

#include "dancing/DancingLevelLayer.h"
#include "dancing/DancingSymbolCluster.h"
#include "model/Achievement.h"
#include "model/DancingLevel.h"
#include "platform/Analytics.h"
#include "platform/AudioPlayer.h"
#include "shooting/GunChamberLayer.h"

#include "engine/base/Integer.h"
#include "engine/io/KeyValueStore.h"
#include "engine/io/NotificationCenter.h"
#include "engine/scene/Director.h"
#include "engine/time/CallFunc.h"
#include "engine/time/DelayTime.h"
#include "engine/time/Sequence.h"

#include <bit>
#include <numeric>
#include <string>
#include <vector>

namespace {

// Achievement progress is kept in percent, so this value means done.
constexpr double kRecordedPercent = 100;
constexpr long kPerfectPoints = 10;
constexpr long kGoodPoints = 5;

// Screenshot staging.
constexpr long kScreenshotBestScore = 5085;
constexpr long kScreenshotMultiplier = 2;
constexpr long kScreenshotScore = 1020;
constexpr int kScreenshotFreezeFrames = 9;
constexpr int kScreenshotKind = 7;

std::vector<std::string> sceneSounds()
{
    return {DancingLevelScene::kPerfectSound, DancingLevelScene::kGoodSound, DancingLevelScene::kWrongSound};
}

} // namespace

// Defined here rather than with the model, so that the model's own source needs no knowledge of
// the scene class. Returns null when the scene's init fails.
LevelScene* DancingLevel::scene()
{
    return DancingLevelScene::create(this);
}

DancingLevelScene* DancingLevelScene::create(DancingLevel* level)
{
    // Construction has two phases: init can refuse the level, and the half-built scene is then
    // deleted here. On success the scene is autoreleased, so a caller that wants to keep it must
    // retain it.
    auto* scene = new DancingLevelScene();
    if (!scene->init(level)) {
        delete scene;
        return nullptr;
    }
    scene->autorelease();
    return scene;
}

// These values end up in the stored mask, so they must stay fixed, or masks already saved would be
// misread. Each kind has its own bit, and all six together give 63.
int DancingLevelScene::deathBit(SymbolType kind)
{
    switch (kind) {
    case SymbolTypeHat:
        return 1;
    case SymbolTypeLeft:
        return 2;
    case SymbolTypeRight:
        return 4;
    case SymbolTypeMiddle:
        return 8;
    case SymbolTypeReload:
        return 16;
    case SymbolTypeMissed:
        return 32;
    default:
        return 0;
    }
}

DancingLevelScene::~DancingLevelScene()
{
    AudioPlayer::sharedPlayer()->unloadEffects(sceneSounds());
}

double DancingLevelScene::now()
{
    return engine::Director::getInstance()->getTotalTime();
}

engine::Layer* DancingLevelScene::layer()
{
    DancingLevelLayer* layer = DancingLevelLayer::create({255, 255, 255, 255});
    // The layer has two setDelegate overloads; the cast selects the one taking the rhythm game's
    // own delegate type.
    if (layer)
        layer->setDelegate(static_cast<DancingLevelLayerDelegate*>(this));
    return layer;
}

bool DancingLevelScene::init(Level* level)
{
    // The type test comes first, so a null or foreign level is refused before the base class sets
    // anything up. Later code uses dLevel() without a null check and relies on this.
    if (!dynamic_cast<DancingLevel*>(level) || !ShootingLevelScene::init(level))
        return false;
    AudioPlayer* audio = AudioPlayer::sharedPlayer();
    audio->preloadEffects(sceneSounds());
    audio->preloadBackgroundMusic(kAmbience);
    return true;
}

DancingLevel* DancingLevelScene::dLevel() const
{
    return dynamic_cast<DancingLevel*>(getLevel());
}

// Null while the main layer is absent or of another type. Of the callers here only canShoot tests
// for that; the others need the layer to exist.
DancingLevelLayer* DancingLevelScene::dancingLayer() const
{
    return dynamic_cast<DancingLevelLayer*>(getMainLayer());
}

ShootingLevelLayer* DancingLevelScene::shootingLayer()
{
    return dancingLayer();
}

void DancingLevelScene::onEnter()
{
    ShootingLevelScene::onEnter();
    AudioPlayer* audio = AudioPlayer::sharedPlayer();
    // Until play starts only the night's ambience sounds.
    audio->setBackgroundMusic("");
    audio->setAmbience(kAmbience);
    audio->playBackgroundMusic();
}

void DancingLevelScene::onEnterTransitionDidFinish()
{
    dancingLayer()->playIntro();
    AudioPlayer::sharedPlayer()->setAmbience(kAmbience);
    ShootingLevelScene::onEnterTransitionDidFinish();
    // The observer captures a bare pointer to this scene, so onExit has to remove it before the
    // scene can go away.
    engine::NotificationCenter::getInstance()->addObserver(
        this, kAudioPlayerBackroundMusicDidChange, [this](engine::Ref* object) { backgroundMusicDidChange(object); });
}

void DancingLevelScene::onExit()
{
    ShootingLevelScene::onExit();
    engine::NotificationCenter::getInstance()->removeObserver(this, kAudioPlayerBackroundMusicDidChange);
}

void DancingLevelScene::restart()
{
    ShootingLevelScene::restart();
    // Makes gunChamberDidReload treat the next reload as the opening one instead of as an answer
    // to a symbol.
    setWaitingForFirstReload(true);
    stage_ = 0;
    symbolsGiven_ = 0;
    nextLevel_ = false;
    paused_ = false;
    pausedDelay_ = 0;
    // One entry per stage reached, the last being the current stage, so the size is stage_ + 1. It
    // must be reset along with stage_.
    perfectHitsPerStage_ = {0};
    cowboyDying_ = false;
    gameEnded_ = false;
    updateScore(0);
    updateMultiplier(1);
    AudioPlayer* audio = AudioPlayer::sharedPlayer();
    audio->stopBackgroundMusic(false);
    // Only selects the track; playMusicDelay is what starts it.
    audio->setBackgroundMusic(kMusic);
}

bool DancingLevelScene::getIsGameOver() const
{
    // The base class knows nothing of the dying cowboy, so this flag covers the time until
    // endGame. Shooting, the pause menu and stage changes all stop on it.
    return cowboyDying_ || ShootingLevelScene::getIsGameOver();
}

void DancingLevelScene::pause()
{
    showPauseMenu();
}

void DancingLevelScene::showPauseMenu()
{
    if (getIsGameOver())
        return;
    ShootingLevelScene::showPauseMenu();
    // A repeated call during a pause keeps the first start time; overwriting it would lose the
    // seconds already spent paused.
    if (paused_)
        return;
    paused_ = true;
    // Assumed on each pause; a change of background music before resume clears it, and resume then
    // leaves the music alone.
    musicPlaying_ = true;
    pauseStart_ = now();
    AudioPlayer::sharedPlayer()->pauseBackgroundMusic();
}

void DancingLevelScene::resume()
{
    ShootingLevelScene::resume();
    // Kept until the wheel's next step uses it, however many pauses fall
    // in one step.
    if (paused_) {
        pausedDelay_ += static_cast<float>(now() - pauseStart_);
        paused_ = false;
    }
    if (musicPlaying_)
        AudioPlayer::sharedPlayer()->resumeBackgroundMusic();
}

// Reading clears the sum, so each pause is corrected for once. Pauses of 3 and 1 seconds within
// one step return 4, and the next call returns 0.
float DancingLevelScene::getPausedDelay()
{
    const float delay = pausedDelay_;
    pausedDelay_ = 0;
    return delay;
}

void DancingLevelScene::backgroundMusicDidChange(engine::Ref*)
{
    musicPlaying_ = false;
}

void DancingLevelScene::playMusic()
{
    // The music's first beat is the wheel's first step, so its hits fall
    // where the symbols reach the crosshair.
    playMusicDelay();
}

void DancingLevelScene::playMusicDelay()
{
    AudioPlayer* audio = AudioPlayer::sharedPlayer();
    audio->setBackgroundMusic(kMusic);
    audio->playBackgroundMusic();
    musicPlaying_ = true;
}

bool DancingLevelScene::canShoot() const
{
    const DancingLevelLayer* layer = dancingLayer();
    return layer && !layer->getWaitForNextLevel() && !getIsGameOver();
}

void DancingLevelScene::pointTapped(LevelLayer*, const engine::Point& point)
{
    dancingLayer()->pointShot(point);
}

void DancingLevelScene::missedShot()
{
    playMissSound();
}

void DancingLevelScene::gunChamberDidReload(const GunChamberLayer& chamber)
{
    ShootingLevelScene::gunChamberDidReload(chamber);
    AudioPlayer::sharedPlayer()->playEffect(kReloadSound, kReloadVibration);
    if (isWaitingForFirstReload())
        setWaitingForFirstReload(false);
    else
        dancingLayer()->handleReloadHit();
}

void DancingLevelScene::recordAchievement(Achievement* achievement)
{
    if (achievement)
        getAchievementProgress()[achievement] = kRecordedPercent;
}

// Tests for an entry, not for its percentage: progress stored as 0 also counts as recorded.
bool DancingLevelScene::isRecorded(Achievement* achievement) const
{
    const AchievementProgress& progress = getAchievementProgress();
    return achievement && progress.find(achievement) != progress.end();
}

void DancingLevelScene::symbolPressed(SymbolHitType hit, bool shot)
{
    AudioPlayer* audio = AudioPlayer::sharedPlayer();
    long score = getScore();
    long multiplier = getMultiplier();
    switch (hit) {
    case SymbolHitPerfect:
        audio->playEffect(kPerfectSound);
        // The multiplier is applied before it is raised. From 1, five perfect answers in a row
        // give 10, 20, 30, 40 and 50 points, 150 in all, and later ones stay at 50 because of the
        // cap below.
        score += multiplier * kPerfectPoints;
        ++multiplier;
        ++perfectHitsPerStage_.back();
        break;
    case SymbolHitGood:
        audio->playEffect(kGoodSound);
        multiplier = 1;
        score += kGoodPoints;
        break;
    case SymbolHitWrong:
    // Score and multiplier stay as they were.
    case SymbolHitMiss:
        audio->playEffect(kWrongSound);
        break;
    }
    updateScore(score);
    updateMultiplier(std::min<long>(multiplier, kMaximumMultiplier));

    DancingLevel* level = dLevel();
    Achievement* badBeat = level->badBeatAchievement();
    // Judged once, at the first answer that brings the score to the requirement: it succeeds only
    // if no answer so far was perfect.
    if (badBeat && !isRecorded(badBeat) && score >= badBeat->getPointsRequired()) {
        const long perfects = std::accumulate(perfectHitsPerStage_.begin(), perfectHitsPerStage_.end(), 0L);
        // A 0 record stops later checks in this game.
        getAchievementProgress()[badBeat] = perfects == 0 ? kRecordedPercent : 0;
    }
    for (Achievement* achievement :
         {level->score1Achievement(), level->score2Achievement(), level->score3Achievement()}) {
        if (achievement && score >= achievement->getPointsRequired())
            recordAchievement(achievement);
    }
    if (shot)
        playShootingSound();
}

DancingSymbolCluster* DancingLevelScene::getLevelCluster()
{
    DancingSymbolCluster* cluster = DancingLevel::getLevelCluster(stage_);
    if (stage_ < static_cast<int>(kStageBudgets.size())) {
        // Trims the cluster to what is left of the stage's budget. In stage 0, with 20 of 22
        // symbols given, a cluster of 4 gaps is cut to 2; after that clusters come out empty until
        // the stage changes. The last stage skips this.
        const int remaining = kStageBudgets[static_cast<std::size_t>(stage_)] - symbolsGiven_;
        std::vector<float> gaps = cluster->getBeatGaps();
        if (remaining < static_cast<int>(gaps.size()))
            gaps.resize(static_cast<std::size_t>(std::max(remaining, 0)));
        cluster->setBeatGaps(gaps);
    }
    symbolsGiven_ += static_cast<int>(cluster->getBeatGaps().size());
    return cluster;
}

void DancingLevelScene::checkNextLevelReached(int symbolsHit)
{
    if (getIsGameOver())
        return;
    DancingLevel* level = dLevel();
    const int lastStage = kStageCount - 1;
    if (stage_ < lastStage) {
        if (symbolsHit < kStageBudgets[static_cast<std::size_t>(stage_)])
            return;
        ++stage_;
        // Opens the new stage's count, so the finished stage is now the entry before the last.
        perfectHitsPerStage_.push_back(0);
        Achievement* perfectStart = level->perfectTillLevelAchievement();
        if (perfectStart && stage_ == perfectStart->getPointsRequired()) {
            // Sums the finished stages only, leaving out the entry just added. With a requirement
            // of 2, stages 0 and 1 need 22 + 44 = 66 perfect answers.
            const long perfects = std::accumulate(perfectHitsPerStage_.begin(), perfectHitsPerStage_.end() - 1, 0L);
            const long budget = std::accumulate(kStageBudgets.begin(), kStageBudgets.begin() + (stage_), 0L);
            if (perfects >= budget)
                recordAchievement(perfectStart);
        }
        Achievement* blind = level->perfectLevel3Achievement();
        // Looks at the stage just finished alone, whatever happened in earlier ones.
        if (blind && stage_ == blind->getPointsRequired() &&
            perfectHitsPerStage_[static_cast<std::size_t>(stage_ - 1)] >=
                kStageBudgets[static_cast<std::size_t>(stage_ - 1)])
            recordAchievement(blind);
        // Stage and count are both updated before the layer is told, so clusters it requests from
        // then on are measured against the new budget.
        symbolsGiven_ = 0;
        nextLevel_ = true;
        dancingLayer()->resetForNextLevel();
    } else {
        // Reaching the last stage is enough, whatever symbolsHit is. The check runs every frame,
        // hence the test that avoids recording it again.
        Achievement* maxed = level->reachLevel5Achievement();
        if (maxed && !isRecorded(maxed))
            recordAchievement(maxed);
    }
}

void DancingLevelScene::cowboyKillStarted()
{
    AudioPlayer::sharedPlayer()->setBackgroundMusic("");
    cowboyDying_ = true;
    Analytics::logEvent(kAnalyticsCowboyDiedEvent);
    setCowboysShot(getCowboysShot() + 1);
}

void DancingLevelScene::cowboyKilled()
{
    endGame();
}

void DancingLevelScene::endGame()
{
    // The death's end reaches here once per game.
    if (gameEnded_)
        return;
    gameEnded_ = true;
    DancingLevel* level = dLevel();
    DancingLevelLayer* layer = dancingLayer();
    incrementContinuousAchievement(level->hatTrickAchievement(), layer->getHatHitCount());

    engine::KeyValueStore* store = engine::KeyValueStore::shared();
    const int seen = store->getInt(kDeathAnimationsMaskKey, 0);
    const int mask = seen | deathBit(layer->getDeathType());
    Achievement* oops = level->oppsAchievement();
    // Only a kind of death not seen before changes anything. With 3 stored, a death of bit 4 gives
    // 7, three kinds; a requirement of 6 would then make the progress 50 percent.
    if (mask != seen) {
        store->setInt(kDeathAnimationsMaskKey, mask);
        if (oops && oops->getPointsRequired() > 0)
            getAchievementProgress()[oops] = static_cast<double>(std::popcount(static_cast<unsigned>(mask))) /
                                             oops->getPointsRequired() * kRecordedPercent;
    }
    ShootingLevelScene::endGame();
    updateHighScore();
}

void DancingLevelScene::setupScreenshot()
{
    DancingLevelLayer* layer = dancingLayer();
    layer->updateHighScore(kScreenshotBestScore);
    updateMultiplier(kScreenshotMultiplier);
    updateScore(kScreenshotScore);
    // The qualified call runs the base version and bypasses the rhythm layer's own gameStarted.
    layer->ShootingLevelLayer::gameStarted();
    layer->setupScreenshot();
    GunChamberLayer* chamber = layer->getGunChamber();
    // Detached first, so that filling and firing below report to no delegate.
    chamber->setDelegate(nullptr);
    chamber->fillChamber();
    chamber->shootBullet();
    layer->getCowboy()->playShootAnimation();
    // The action's lambda holds its own reference, which keeps the number alive until the delayed
    // picture is taken.
    engine::RefPtr<engine::Integer> kind(engine::Integer::create(kScreenshotKind));
    runAction(engine::Sequence::create(
        engine::DelayTime::create(static_cast<float>(kScreenshotFreezeFrames) / kAnimationDefaultFPS),
        engine::CallFunc::create([this, kind] { takeScreenshot(kind); })));
}

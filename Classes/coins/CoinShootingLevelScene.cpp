/*
 * Runs a round of the coin shooter on top of the shared shooting scene. The layer reports tosses,
 * hits, merges, bounces and landings through its delegate, and this code turns them into score,
 * multiplier, achievements and sound. The first reload brings in a tosser and starts a spawn timer
 * that renews itself; the first toss starts the music. The first landed coin closes play, and the
 * round ends once the layer reports that all coins have fallen. The flags steering this order hold
 * for one game and are set back in restart.
 */
#include "coins/CoinShootingLevelScene.h"

#include "coins/CoinShootingLevelLayer.h"
#include "coins/CoinSprite.h"
#include "coins/CowboyCoinTosser.h"
#include "model/Achievement.h"
#include "model/CoinShootingLevel.h"
#include "model/GameInfoManager.h"
#include "platform/Analytics.h"
#include "platform/AudioPlayer.h"
#include "shooting/GunChamberLayer.h"
#include "shooting/ShootingRandom.h"

#include "engine/base/Integer.h"
#include "engine/time/CallFunc.h"
#include "engine/time/DelayTime.h"
#include "engine/time/Sequence.h"

#include <algorithm>

namespace {

// The one name for the spawn timer: each place that cancels or replaces the timer must use it.
constexpr char kSpawnKey[] = "CoinShootingLevelScene.spawnUpdate";
// Achievements here are recorded as complete at once, with no partial progress.
constexpr double kRecordedPercent = 100;

// Screenshot staging.
constexpr long kScreenshotBestScore = 6556;
constexpr long kScreenshotMultiplier = 6;
constexpr long kScreenshotScore = 105;
constexpr float kScreenshotDelay = 2;
constexpr int kScreenshotKind = 5;

} // namespace

LevelScene* CoinShootingLevel::scene()
{
    return CoinShootingLevelScene::create(this);
}

CoinShootingLevelScene* CoinShootingLevelScene::create(CoinShootingLevel* level)
{
    auto* scene = new CoinShootingLevelScene();
    if (!scene->init(level)) {
        delete scene;
        return nullptr;
    }
    // The caller gets an autoreleased scene and must retain it to keep it.
    scene->autorelease();
    return scene;
}

CoinShootingLevelScene::~CoinShootingLevelScene()
{
    // Balances the preload in init.
    AudioPlayer::sharedPlayer()->unloadEffects({kEndOfGameSounds.begin(), kEndOfGameSounds.end()});
}

engine::Layer* CoinShootingLevelScene::layer()
{
    CoinShootingLevelLayer* layer = CoinShootingLevelLayer::create({255, 255, 255, 255});
    // The cast picks the coin layer's own setDelegate overload, the one that takes a delegate for
    // coin and tosser events.
    if (layer)
        layer->setDelegate(static_cast<CoinShootingLevelLayerDelegate*>(this));
    return layer;
}

bool CoinShootingLevelScene::init(Level* level)
{
    // The cast yields null for a null level as well as for another kind, so both fail before the
    // base is set up. Later code relies on this when it uses csLevel() unchecked.
    if (!dynamic_cast<CoinShootingLevel*>(level) || !ShootingLevelScene::init(level))
        return false;
    AudioPlayer::sharedPlayer()->preloadEffects({kEndOfGameSounds.begin(), kEndOfGameSounds.end()});
    return true;
}

ShootingLevelLayer* CoinShootingLevelScene::shootingLayer()
{
    return coinLayer();
}

CoinShootingLevelLayer* CoinShootingLevelScene::coinLayer() const
{
    return dynamic_cast<CoinShootingLevelLayer*>(getMainLayer());
}

CoinShootingLevel* CoinShootingLevelScene::csLevel() const
{
    return dynamic_cast<CoinShootingLevel*>(getLevel());
}

void CoinShootingLevelScene::startAmbience()
{
    AudioPlayer* audio = AudioPlayer::sharedPlayer();
    audio->setBackgroundMusic("");
    audio->setAmbience(kAmbience);
    audio->playBackgroundMusic();
}

void CoinShootingLevelScene::onEnter()
{
    ShootingLevelScene::onEnter();
    startAmbience();
}

void CoinShootingLevelScene::restart()
{
    ShootingLevelScene::restart();
    startAmbience();
    firstTossPending_ = true;
    // A timer left from the last game would otherwise bring in a tosser before the first reload.
    unschedule(kSpawnKey);
    setWaitingForFirstReload(true);
    updateScore(0);
    updateMultiplier(0);
    tossersShotAfterTossing_ = 0;
    coinLanded_ = false;
    gameEnded_ = false;
}

bool CoinShootingLevelScene::getIsGameOver() const
{
    // True from the first landing on, while other coins may still be in the air and endGame has
    // yet to run.
    return coinLanded_ || ShootingLevelScene::getIsGameOver();
}

long CoinShootingLevelScene::getCurrentScore()
{
    return getScore();
}

bool CoinShootingLevelScene::canShoot() const
{
    return true;
}

void CoinShootingLevelScene::shotWithEmptyChamber() {}

void CoinShootingLevelScene::pause()
{
    showPauseMenu();
}

void CoinShootingLevelScene::recordAchievement(Achievement* achievement)
{
    // Null is ignored, so callers may pass a lookup's result unchecked, as coinUpgraded does.
    if (achievement)
        getAchievementProgress()[achievement] = kRecordedPercent;
}

// The spawn schedule.

void CoinShootingLevelScene::gunChamberDidReload(const GunChamberLayer& chamber)
{
    // Read once up front, because the flag is cleared below and both first-reload steps need the
    // same answer.
    const bool first = isWaitingForFirstReload();
    AudioPlayer* audio = AudioPlayer::sharedPlayer();
    if (first && !audio->getBackgroundMusicMute())
        audio->preloadBackgroundMusic(kMusic);
    ShootingLevelScene::gunChamberDidReload(chamber);
    if (first) {
        setWaitingForFirstReload(false);
        coinLayer()->spawnCoin(true);
        scheduleSpawn(kFirstSpawnInterval);
    }
    audio->playEffect(kReloadSound, kReloadVibration);
}

void CoinShootingLevelScene::scheduleSpawn(float interval)
{
    schedule([this](float dt) { spawnUpdate(dt); }, kSpawnKey, interval);
}

void CoinShootingLevelScene::spawnUpdate(float)
{
    spawnCoin();
}

void CoinShootingLevelScene::spawnCoin()
{
    // Each firing cancels its own timer and sets a new one, which gives every gap its own random
    // length.
    unschedule(kSpawnKey);
    coinLayer()->spawnCoin(false);
    scheduleSpawn(randomBetween(kMinimumSpawnInterval, kMaximumSpawnInterval));
}

// Shots and coins.

void CoinShootingLevelScene::pointTapped(LevelLayer*, const engine::Point& point)
{
    CoinShootingLevelLayer* layer = coinLayer();
    if (!layer->pointShot(point))
        playMissSound();
    playShootingSound();
    Achievement* holes = csLevel()->bulletHolesAchievement();
    if (holes && static_cast<long>(layer->getBulletHoles().size()) >= holes->getPointsRequired())
        recordAchievement(holes);
}

void CoinShootingLevelScene::coinTossed(CoinSprite*)
{
    if (firstTossPending_) {
        AudioPlayer::sharedPlayer()->setBackgroundMusic(kMusic);
        firstTossPending_ = false;
    }
    // Every toss raises the worth of later hits: from 0, three tosses without a merge make a hit
    // worth 3.
    updateMultiplier(getMultiplier() + 1);
    const auto& coins = coinLayer()->getCoins();
    // Counts by present type, landed coins included; a coin that a merge has turned into another
    // kind no longer counts.
    const long silver = std::count_if(coins.begin(), coins.end(), [](const engine::RefPtr<CoinSprite>& coin) {
        return coin->getType() == CoinSpriteTypeSilver;
    });
    Achievement* hoarder = csLevel()->silverHoarderAchievement();
    if (hoarder && silver >= hoarder->getPointsRequired())
        recordAchievement(hoarder);
}

void CoinShootingLevelScene::coinHit(CoinSprite* coin)
{
    // With a score of 10 and a multiplier of 4 the hit gives 14. Hits are reported after the
    // shot's merges, so a merge bonus already counts here.
    updateScore(static_cast<long>(getScore()) + getMultiplier());
    engine::Array<GameScore>* beaten = popBeatenChallenges(getScore());
    if (beaten && !beaten->empty())
        showBeatenChallenges(beaten, coin->getPosition());
    // The multiplier stays at 1 only while a single coin has been tossed and no merge bonus added,
    // so the whole score must come from that coin.
    Achievement* pincher = csLevel()->pennyPincherAchievement();
    if (pincher && getMultiplier() == 1 && getScore() >= pincher->getPointsRequired())
        recordAchievement(pincher);
    GameInfoManager::sharedManager()->coinShot();
}

void CoinShootingLevelScene::coinUpgraded(CoinSprite* coin)
{
    // The type is already the new kind. Bonuses go to the multiplier, not the score, so they pay
    // off with each later hit. Silver is what tossers throw, not what a merge makes, and earns
    // nothing.
    switch (coin->getType()) {
    case CoinSpriteTypeHalfGold:
        updateMultiplier(getMultiplier() + kHalfGoldBonus);
        break;
    case CoinSpriteTypeGold:
        updateMultiplier(getMultiplier() + kGoldBonus);
        break;
    case CoinSpriteTypeSuperDiamond:
        updateMultiplier(getMultiplier() + kSuperDiamondBonus);
        recordAchievement(csLevel()->diamondAchievement());
        break;
    case CoinSpriteTypeSilver:
        break;
    }
}

void CoinShootingLevelScene::coinBouncedOffWall(CoinSprite*, long count)
{
    Achievement* bounce = csLevel()->wallBounceAchievement();
    if (bounce && count >= bounce->getPointsRequired())
        recordAchievement(bounce);
}

void CoinShootingLevelScene::cowboyShot(CowboyCoinTosser* tosser)
{
    // Zero means no coin has been tossed this game, so the pending spawn is replaced by one after
    // the respawn delay. Once a coin is up, the running timer is left alone; this also keeps a
    // shot after a landing from restarting the spawns.
    if (getMultiplier() == 0) {
        unschedule(kSpawnKey);
        scheduleSpawn(kRespawnAfterShotSeconds);
    }
    // Only tossers who have already let go of a coin count, added up over the whole game.
    if (tosser->getTossedCoin()) {
        ++tossersShotAfterTossing_;
        Achievement* bite = csLevel()->biteTheHandAchievement();
        if (bite && tossersShotAfterTossing_ >= bite->getPointsRequired())
            recordAchievement(bite);
    }
    Analytics::logEvent(kAnalyticsCowboyDiedEvent);
    setCowboysShot(getCowboysShot() + 1);
    playCowboyDeathSound();
}

// The end of the game.

void CoinShootingLevelScene::coinFellOnFloor(CoinSprite*)
{
    // Only the first landing closes play; later coins change nothing.
    if (coinLanded_)
        return;
    coinLanded_ = true;
    AudioPlayer::sharedPlayer()->setBackgroundMusic("");
    // With touches off and the spawn timer gone, the coins still in the air can only come down.
    coinLayer()->setTouchEnabled(false);
    unschedule(kSpawnKey);
}

void CoinShootingLevelScene::allCoinsFallen()
{
    if (coinLanded_)
        endGame();
}

void CoinShootingLevelScene::endGame()
{
    // Keeps the base ending, the high score update and the closing sound to once per game.
    if (gameEnded_)
        return;
    gameEnded_ = true;
    ShootingLevelScene::endGame();
    updateHighScore();
    AudioPlayer::sharedPlayer()->playEffect(kEndOfGameSounds[randomIndex(kEndOfGameSounds.size())]);
}

// The sharing picture.

void CoinShootingLevelScene::setupScreenshot()
{
    CoinShootingLevelLayer* layer = coinLayer();
    layer->setupScreenshot();
    layer->updateHighScore(kScreenshotBestScore);
    updateMultiplier(kScreenshotMultiplier);
    updateScore(kScreenshotScore);
    layer->gameStarted();
    GunChamberLayer* chamber = layer->getGunChamber();
    // Cut off before the chamber is filled and fired, so that neither can report back, say as a
    // first reload that would bring in a tosser and start the spawn timer.
    chamber->setDelegate(nullptr);
    chamber->fillChamber();
    chamber->shootBullet();
    // The callback holds its own reference, which keeps the number alive through the two-second
    // delay.
    engine::RefPtr<engine::Integer> kind(engine::Integer::create(kScreenshotKind));
    runAction(engine::Sequence::create(engine::DelayTime::create(kScreenshotDelay),
                                       engine::CallFunc::create([this, kind] { takeScreenshot(kind); })));
}

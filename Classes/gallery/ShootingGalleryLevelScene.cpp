/*
 * Runs a game of the gallery: feeds a wave's spawns to the layer one at a time, times their
 * targets' stay, and turns taps into score, multiplier and achievements. When the layer reports a
 * spawn in a cell, entry, stay and exit follow one another through callbacks, while a timer brings
 * on the next spawn. Removing a target is the point where the end of a wave is noticed. The set of
 * active targets and their alive flags are shared by shots and callbacks, so that late callbacks
 * can be dropped. Play starts at the first reload, and a cowboy who outlives his stay ends it.
 */
#include "gallery/ShootingGalleryLevelScene.h"

#include "gallery/ShootingGalleryLevelLayer.h"
#include "gallery/ShootingGallerySpawn.h"
#include "gallery/ShootingGalleryTarget.h"
#include "gallery/ShootingGalleryWave.h"
#include "model/Achievement.h"
#include "model/ShootingGalleryLevel.h"
#include "platform/Analytics.h"
#include "platform/AudioPlayer.h"
#include "platform/Localization.h"
#include "shooting/CowboySprite.h"
#include "shooting/GunChamberLayer.h"
#include "shooting/ShootingLevelBonusIndicator.h"
#include "shooting/ShootingRandom.h"
#include "sprites/AnimatedSprite.h"
#include "sprites/Animation.h"
#include "sprites/ColouredNode.h"
#include "widgets/MenuFont.h"
#include "widgets/RoundButton.h"

#include "engine/base/Integer.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/time/CallFunc.h"
#include "engine/time/DelayTime.h"
#include "engine/time/EaseOut.h"
#include "engine/time/FadeOut.h"
#include "engine/time/MoveBy.h"
#include "engine/time/RemoveSelf.h"
#include "engine/time/RotateBy.h"
#include "engine/time/ScaleTo.h"
#include "engine/time/Sequence.h"
#include "engine/time/Show.h"

#include <array>
#include <limits>
#include <string>
#include <vector>

namespace {

// Timers are cancelled by these names, so scheduling and unscheduling must use the same key.
constexpr char kNextSpawnKey[] = "ShootingGalleryLevelScene.nextSpawn";
constexpr char kNextWaveKey[] = "ShootingGalleryLevelScene.nextWave";

constexpr std::array<const char*, 3> kDamselHitSounds = {
    "Shooting Gallery/TWK-SG-Baby hit_1", "Shooting Gallery/TWK-SG-Baby hit_2", "Shooting Gallery/TWK-SG-Woman Scream"};

constexpr double kRecordedPercent = 100;
// Scores of the achievements recorded during play.
constexpr long kPerfectThousandScore = 1000;
constexpr long kTrueGritScore = 500;
constexpr long kTeetotalScore = 1000;
constexpr long kOutlawScore = -200;

// The drawing arm of a cowboy who has popped up: placed on the one-armed
// image and turned by −35 degrees over his stay, the visible fuse.
const engine::Point kDrawingArmOffset{-25, 28};
constexpr float kDrawingArmDegrees = -35;

// The pulse of the multiplier label when the bonus is paid out or lost.
constexpr float kPulseSeconds = 0.12f;
constexpr float kPayoutScale = 1.5f;
constexpr float kLostScale = 0.75f;

constexpr engine::Color3B kGoldColor{218, 203, 0};
constexpr engine::Color3B kPenaltyColor{129, 129, 129};
// The damsel penalty: shown after 0.04 s, rising for 0.48 s; the marks of a
// bad shot stay 0.75 s and fade out in 0.5 s; she leaves 0.75 s after.
constexpr float kPenaltyShowDelay = 0.04f;
constexpr float kPenaltyRiseSeconds = 0.48f;
constexpr float kPenaltyEaseRate = 5;
constexpr float kBadShotStaySeconds = 0.75f;
constexpr float kBadShotFadeSeconds = 0.5f;
constexpr float kDamselLeaveDelay = 0.75f;

constexpr float kFadeOutSeconds = 0.5f;
constexpr float kMuzzleFlashSeconds = 0.12f;

// Screenshot staging.
constexpr long kScreenshotBestScore = 6274;
constexpr long kScreenshotMultiplier = 5;
constexpr long kScreenshotScore = 117;
constexpr int kScreenshotFreezeFrames = 9;
constexpr float kScreenshotDelay = 2;

// The box a shot must land in: the central half of a cowboy or damsel, the
// whole of a bottle.
engine::Rect testBox(const ShootingGalleryTarget& target, const AnimatedSprite& cell)
{
    // A cowboy's box 80 wide starting at x = 100 shrinks to 120 up to 160: a quarter is cut from
    // both sides, and the height is treated likewise.
    engine::Rect box = cell.getBoundingBox();
    if (!target.isKind(ShootingGalleryLevelSpawnsBottleKey)) {
        box.origin.x += box.size.width / 4;
        box.origin.y += box.size.height / 4;
        box.size.width /= 2;
        box.size.height /= 2;
    }
    return box;
}

void freezeAfter(AnimatedSprite* sprite, float seconds)
{
    // Playback speed 0 holds the frame then showing, so the sprite stays on screen in
    // mid-animation.
    sprite->runAction(engine::Sequence::create(engine::DelayTime::create(seconds),
                                               engine::CallFunc::create([sprite] { sprite->setPlaybackSpeed(0); })));
}

} // namespace

LevelScene* ShootingGalleryLevel::scene()
{
    return ShootingGalleryLevelScene::create(this);
}

ShootingGalleryLevelScene* ShootingGalleryLevelScene::create(ShootingGalleryLevel* level)
{
    auto* scene = new ShootingGalleryLevelScene();
    if (!scene->init(level)) {
        delete scene;
        return nullptr;
    }
    scene->autorelease();
    return scene;
}

ShootingGalleryLevelScene::~ShootingGalleryLevelScene()
{
    // Must list the same effects as init() preloads. This also runs when create() deletes a scene
    // whose init() failed.
    AudioPlayer::sharedPlayer()->unloadEffects(
        {kPlayerShotSound, kBottleSmashSound, kDamselHitSounds[0], kDamselHitSounds[1], kDamselHitSounds[2],
         kBonusReloadSound});
}

engine::Layer* ShootingGalleryLevelScene::layer()
{
    ShootingGalleryLevelLayer* layer = ShootingGalleryLevelLayer::create({255, 255, 255, 255});
    // The cast names the overload that takes the gallery's delegate, the interface through which
    // spawnCreated() reaches this scene.
    if (layer)
        layer->setDelegate(static_cast<ShootingGalleryLevelLayerDelegate*>(this));
    return layer;
}

bool ShootingGalleryLevelScene::init(Level* level)
{
    // A level of another class is refused here, and tsLevel() relies on that: its callers use the
    // result without checking for null.
    if (!dynamic_cast<ShootingGalleryLevel*>(level) || !ShootingLevelScene::init(level))
        return false;
    preloads_.add([] { AnimatedSprite::preloadAnimation(kPowerUpAnimation); });
    AudioPlayer::sharedPlayer()->preloadEffects(
        {kPlayerShotSound, kBottleSmashSound, kDamselHitSounds[0], kDamselHitSounds[1], kDamselHitSounds[2],
         kBonusReloadSound});
    return true;
}

ShootingLevelLayer* ShootingGalleryLevelScene::shootingLayer()
{
    return galleryLayer();
}

ShootingGalleryLevelLayer* ShootingGalleryLevelScene::galleryLayer() const
{
    // Null if the main layer is not the gallery's. The callers use the result directly, so layer()
    // has to keep supplying this class.
    return dynamic_cast<ShootingGalleryLevelLayer*>(getMainLayer());
}

ShootingGalleryLevel* ShootingGalleryLevelScene::tsLevel() const
{
    return dynamic_cast<ShootingGalleryLevel*>(getLevel());
}

void ShootingGalleryLevelScene::onEnter()
{
    ShootingLevelScene::onEnter();
    AudioPlayer* audio = AudioPlayer::sharedPlayer();
    audio->setBackgroundMusic("");
    // The track is loaded ahead here but becomes the background music at the first reload, in
    // gunChamberDidReload().
    audio->preloadBackgroundMusic(kMusic);
    audio->setAmbience(kAmbience);
    audio->playBackgroundMusic();
}

void ShootingGalleryLevelScene::onEnterTransitionDidFinish()
{
    galleryLayer()->getPauseButton()->setEnabled(false);
    // Makes the next restart() stop before its own shuffle and wave 1, because both are done here.
    // It has to be set before the base class is called, in case that call restarts the game.
    firstRestartPending_ = true;
    galleryLayer()->setSpritesRandomised();
    setWaveIndex(1);
    ShootingLevelScene::onEnterTransitionDidFinish();
}

void ShootingGalleryLevelScene::restart()
{
    ShootingLevelScene::restart();
    // A callback from the old game may still arrive. spawnEnded() ignores a target that is dead or
    // no longer in the set, and removeTarget() returns for one that is not in the set.
    for (ShootingGalleryTarget* target : activeTargets_)
        target->setAlive(false);
    activeTargets_.clear();
    unschedule(kNextSpawnKey);
    unschedule(kNextWaveKey);
    stopAllActions();
    playerShot_ = false;
    // Has to be set before wave 1 is chosen below: while it is true, setShootingGalleryWave()
    // loads the wave but queues no spawn, and the first reload starts play.
    setWaitingForFirstReload(true);
    updateScore(0);
    hitsThisChamber_ = 0;
    updateMultiplier(1);
    // The bar is emptied directly and not through resetBonusMultiplier(false), which would also
    // pulse the label and mark the bonus as lost.
    galleryLayer()->getBonusBar()->resetLevel(false);
    quickDrawEarned_ = false;
    bottlesEscaped_ = 0;
    cleanWaves_ = 0;
    bottlesSmashed_ = 0;
    bonusLost_ = false;
    multiplierUsed_ = false;
    if (firstRestartPending_) {
        firstRestartPending_ = false;
        return;
    }
    galleryLayer()->setSpritesRandomised();
    setWaveIndex(1);
}

bool ShootingGalleryLevelScene::getIsGameOver() const
{
    // The game counts as over from the moment the player is shot, though endGame() comes after the
    // shooter's animation. In between, canShoot() is already false and no further wave is
    // scheduled.
    return playerShot_ || ShootingLevelScene::getIsGameOver();
}

long ShootingGalleryLevelScene::getCurrentScore()
{
    return getScore();
}

bool ShootingGalleryLevelScene::canShoot() const
{
    return !getIsGameOver();
}

void ShootingGalleryLevelScene::pause()
{
    showPauseMenu();
}

void ShootingGalleryLevelScene::recordAchievement(Achievement* achievement)
{
    // A null achievement is skipped, so callers can pass on what the level returns unchecked.
    // Recording one twice stores the same value again.
    if (achievement)
        getAchievementProgress()[achievement] = kRecordedPercent;
}

// Waves.

void ShootingGalleryLevelScene::setWaveIndex(unsigned index)
{
    waveIndex_ = index;
    setShootingGalleryWave(tsLevel()->waveAtIndex(index));
    // Moving to a new wave judges the one before it, so wave 1 has nothing to judge. With 3 points
    // required and no bottle escaping, entering waves 2, 3 and 4 makes the count 1, 2 and 3, and
    // the achievement is recorded on entering wave 4. One escaped bottle starts the count again
    // from 0.
    if (!quickDrawEarned_ && index > 1) {
        if (bottlesEscaped_ > 0) {
            cleanWaves_ = 0;
        } else {
            ++cleanWaves_;
            Achievement* quickDraw = tsLevel()->quickDrawAchievement();
            if (quickDraw && cleanWaves_ >= quickDraw->getPointsRequired()) {
                recordAchievement(quickDraw);
                quickDrawEarned_ = true;
            }
        }
    }
    // The count covers a single wave, so it is cleared after that wave has been judged.
    bottlesEscaped_ = 0;
}

void ShootingGalleryLevelScene::setShootingGalleryWave(ShootingGalleryWave* wave)
{
    // The wave already in place is neither loaded again nor started from here. After a restart,
    // its first spawn comes from the setSpawnIndex(0) in gunChamberDidReload().
    if (wave == wave_)
        return;
    wave_ = wave;
    // One death a frame: a wave's targets first show up a while after it
    // is set, and a death not loaded yet when it plays loads then.
    if (wave_) {
        for (ShootingGallerySpawn* spawn : *wave_->getSpawns()) {
            if (const Animation* death =
                    spawn->getTarget()->getAnimation(ShootingGalleryTargetAnimationsDeathNameKey))
                preloads_.add([name = death->getName()] { AnimatedSprite::preloadAnimation(name); });
        }
    }
    if (!isWaitingForFirstReload())
        setSpawnIndex(0);
}

void ShootingGalleryLevelScene::setSpawnIndex(unsigned index)
{
    // The index is stored even when it is past the last spawn, because isCurrentWaveFinished()
    // reads that as the end of the list. In a wave of 3 spawns, index 3 queues nothing and marks
    // the list as used up.
    spawnIndex_ = index;
    if (wave_ && index < wave_->getSpawns()->count())
        galleryLayer()->queueSpawn(wave_->getSpawns()->objectAt(index));
}

void ShootingGalleryLevelScene::nextSpawn(float)
{
    // Cancelled before the index moves on: if a cell is free, queueing the spawn can lead to
    // spawnCreated(), which schedules under this same key. Cancelling afterwards would remove the
    // new timer and stop the wave.
    unschedule(kNextSpawnKey);
    setSpawnIndex(spawnIndex_ + 1);
}

void ShootingGalleryLevelScene::nextWave(float)
{
    unschedule(kNextWaveKey);
    setWaveIndex(waveIndex_ + 1);
}

bool ShootingGalleryLevelScene::isCurrentWaveFinished() const
{
    // A spawn waiting for a cell is not among the active targets, but it still keeps the wave
    // unfinished: the index moves past it by the timer that spawnCreated() starts once it has its
    // cell. Without a wave, just the active targets count.
    return activeTargets_.empty() && (!wave_ || spawnIndex_ >= wave_->getSpawns()->count());
}

// The spawn cycle of one target.

void ShootingGalleryLevelScene::spawnCreated(ShootingGallerySpawn* spawn, AnimatedSprite* cell)
{
    ShootingGalleryTarget* target = spawn->getTarget();
    activeTargets_.insert(engine::RefPtr<ShootingGalleryTarget>(target));
    // Alive before the entry animation starts, so the target can already be shot while it is
    // appearing.
    target->setAlive(true);
    // Keeps the spawn until its delay is read at the end, whatever the calls in between let go of.
    engine::RefPtr<ShootingGallerySpawn> held(spawn);
    if (const Animation* entry = target->getAnimation(ShootingGalleryTargetAnimationsEntryNameKey)) {
        cell->playAnimation(
            *entry, nullptr, [this](engine::Ref* object) {
                spawnEntryAnimationEnded(static_cast<ShootingGallerySpawn*>(object));
            },
            spawn);
    } else {
        spawnEntryAnimationEnded(spawn);
    }
    // The delay runs from the moment the spawn got its cell, not from when it was queued. A full
    // grid therefore holds up the rest of the wave instead of filling the queue.
    scheduleOnce([this](float dt) { nextSpawn(dt); }, spawn->getDelay(), kNextSpawnKey);
}

void ShootingGalleryLevelScene::spawnEntryAnimationEnded(ShootingGallerySpawn* spawn)
{
    ShootingGalleryTarget* target = spawn->getTarget();
    AnimatedSprite* cell = galleryLayer()->spriteForTarget(target);
    // The target has given up its cell in the meantime, so there is no stay to time.
    if (!cell)
        return;
    if (target->isKind(ShootingGalleryLevelSpawnsCowboyKey)) {
        // A cowboy shot during his entry gets no drawing arm and no stay, so he cannot fire.
        if (!target->getAlive())
            return;
        cell->setSpriteTextureNamed(kOneArmImage);
        if (engine::Sprite* arm = engine::Sprite::create(kDrawingArmImage)) {
            const engine::Size box = cell->getBoundingBox().size;
            arm->setAnchorPoint({0.5f, 0.5f});
            arm->setPosition(engine::Point(box.width / 2, box.height / 2) + kDrawingArmOffset);
            cell->addChild(arm);
            // The turn lasts as long as the delay started below, so the arm reaches its full angle
            // when he fires. With a stay of 2 seconds it turns 17.5 degrees a second.
            arm->runAction(engine::RotateBy::create(spawn->getStay(), kDrawingArmDegrees));
        }
    }
    engine::RefPtr<ShootingGallerySpawn> held(spawn);
    // The callback holds its own reference, so the spawn lasts for the whole stay even if the
    // scene has moved on to another wave.
    cell->runAction(engine::Sequence::create(engine::DelayTime::create(spawn->getStay()),
                                             engine::CallFunc::create([this, held] { spawnEnded(held); })));
}

void ShootingGalleryLevelScene::spawnEnded(ShootingGallerySpawn* spawn)
{
    ShootingGalleryTarget* target = spawn->getTarget();
    // The target may have been shot during its stay, or the game may have ended or restarted,
    // before this timer ran out.
    if (!target->getAlive() || !activeTargets_.contains(engine::RefPtr<ShootingGalleryTarget>(target)))
        return;
    // Surviving the stay means different things by kind: a cowboy fires and ends the game, while
    // the others just leave.
    if (target->isKind(ShootingGalleryLevelSpawnsCowboyKey))
        playerShot(spawn);
    else
        exitTarget(target);
}

void ShootingGalleryLevelScene::exitTarget(ShootingGalleryTarget* target)
{
    AnimatedSprite* cell = galleryLayer()->spriteForTarget(target);
    const Animation* exit = target->getAnimation(ShootingGalleryTargetAnimationsExitNameKey);
    engine::RefPtr<ShootingGalleryTarget> held(target);
    // Without a cell or an exit animation there is nothing to wait for. The target is still
    // removed properly, so that it does not keep the wave from finishing.
    if (!cell || !exit) {
        removeTarget(target);
        return;
    }
    // A target whose stay ran out is still alive while it leaves, so it can be shot until the
    // animation ends. A bottle that reaches the end alive is counted as escaped by removeTarget().
    cell->playAnimation(
        *exit, nullptr, [this](engine::Ref* object) { removeTarget(static_cast<ShootingGalleryTarget*>(object)); },
        target);
}

void ShootingGalleryLevelScene::fadeOutTarget(ShootingGalleryTarget* target)
{
    AnimatedSprite* cell = galleryLayer()->spriteForTarget(target);
    if (!cell) {
        removeTarget(target);
        return;
    }
    engine::RefPtr<ShootingGalleryTarget> held(target);
    cell->runAction(engine::Sequence::create(engine::FadeOut::create(kFadeOutSeconds),
                                             engine::CallFunc::create([this, held] { removeTarget(held); })));
}

void ShootingGalleryLevelScene::removeTarget(ShootingGalleryTarget* target)
{
    // Erasing the target from the set may drop its last other reference, and it is still needed
    // below.
    engine::RefPtr<ShootingGalleryTarget> held(target);
    auto found = activeTargets_.find(held);
    // A second removal of the same target ends here, so it cannot count a bottle twice or free a
    // cell twice.
    if (found == activeTargets_.end())
        return;
    // Read before the flag is cleared below. A bottle that was shot is already dead from
    // hitTarget() and does not count.
    if (target->isKind(ShootingGalleryLevelSpawnsBottleKey) && target->getAlive())
        ++bottlesEscaped_;
    target->setAlive(false);
    activeTargets_.erase(found);
    ShootingGalleryLevelLayer* layer = galleryLayer();
    if (AnimatedSprite* cell = layer->spriteForTarget(target)) {
        // Cells are reused, so the fade is undone and the picture cleared first. The layer may
        // hand the cell straight to a waiting spawn, and clearing it after that would wipe out the
        // new target.
        cell->setOpacity(255);
        cell->clear();
    }
    layer->removeTarget(target);
    // Tested after the layer has freed the cell, since a waiting spawn may have taken it and added
    // its own target to the active ones.
    if (!getIsGameOver() && isCurrentWaveFinished())
        scheduleOnce([this](float dt) { nextWave(dt); }, kNextWaveDelay, kNextWaveKey);
}

// Shots.

ShootingGalleryTarget* ShootingGalleryLevelScene::targetAt(const engine::Point& point, engine::Rect& box) const
{
    // The box is written just when a target is found; on a miss it keeps what the caller put in
    // it.
    ShootingGalleryLevelLayer* layer = galleryLayer();
    const float limit = layer->getContentSize().height;
    ShootingGalleryTarget* winner = nullptr;
    float nearest = std::numeric_limits<float>::max();
    for (ShootingGalleryTarget* target : activeTargets_) {
        if (!target->getAlive())
            continue;
        AnimatedSprite* cell = layer->spriteForTarget(target);
        if (!cell)
            continue;
        const engine::Rect candidate = testBox(*target, *cell);
        if (!candidate.containsPoint(point))
            continue;
        const engine::Point centre = cell->getParent()->convertToWorldSpace(cell->getPosition());
        // Where boxes overlap, the nearest centre wins: with centres 30 and 45 away from the tap,
        // the first is hit. On a tie, the target met first in the set keeps its place.
        const float distance = centre.distance(point);
        if (distance < limit && distance < nearest) {
            nearest = distance;
            winner = target;
            box = candidate;
        }
    }
    return winner;
}

void ShootingGalleryLevelScene::pointTapped(LevelLayer*, const engine::Point& point)
{
    ShootingGalleryLevelLayer* layer = galleryLayer();
    // The tap arrives in the layer's coordinates, while targetAt() measures distances from cell
    // centres in world coordinates.
    const engine::Point world = layer->convertToWorldSpace(point);
    engine::Rect box;
    ShootingGalleryTarget* target = targetAt(world, box);
    playShootingSound();
    if (!target) {
        // A miss costs the multiplier and the bonus at once. It adds nothing to hitsThisChamber_,
        // which the next reload compares with CHAMBER_BULLETS.
        updateMultiplier(1);
        resetBonusMultiplier(false);
        layer->addBulletHole(world);
        playMissSound();
        return;
    }
    hitTarget(target, world, box);
}

void ShootingGalleryLevelScene::hitTarget(ShootingGalleryTarget* target, const engine::Point& point,
                                          const engine::Rect& box)
{
    engine::RefPtr<ShootingGalleryTarget> held(target);
    // Cleared first, so that a second tap passes over this target and the end of its stay is
    // ignored.
    target->setAlive(false);
    ShootingGalleryLevelLayer* layer = galleryLayer();
    AnimatedSprite* cell = layer->spriteForTarget(target);
    // The points decide, not the kind: a target worth 0 or less is treated as a damsel. It leaves
    // here, before the hit can count towards the chamber or the bonus bar.
    if (target->getKillPoints() <= 0) {
        hitDamsel(target, cell);
        return;
    }

    ++hitsThisChamber_;
    layer->getBonusBar()->incrementLevel();
    if (const Animation* death = target->getAnimation(ShootingGalleryTargetAnimationsDeathNameKey)) {
        cell->playAnimation(
            *death, nullptr, [this](engine::Ref* object) { fadeOutTarget(static_cast<ShootingGalleryTarget*>(object)); },
            target);
    } else {
        fadeOutTarget(target);
    }
    if (target->isKind(ShootingGalleryLevelSpawnsCowboyKey)) {
        layer->addBloodSplat(point);
        Analytics::logEvent(kAnalyticsCowboyDiedEvent);
        setCowboysShot(getCowboysShot() + 1);
        playCowboyDeathSound();
    } else if (target->isKind(ShootingGalleryLevelSpawnsBottleKey)) {
        AudioPlayer::sharedPlayer()->playEffect(kBottleSmashSound);
        ++bottlesSmashed_;
        Achievement* smasher = tsLevel()->bottleSmasherAchievement();
        if (smasher && bottlesSmashed_ == smasher->getPointsRequired())
            recordAchievement(smasher);
    }
    // The multiplier applies as it stands, because a hit does not change it: at 3, a target worth
    // 10 adds 30.
    updateScore(static_cast<long>(getScore()) + static_cast<long>(getMultiplier()) * target->getKillPoints());
    // Asked after the update, so that this very hit is included in the score compared.
    engine::Array<GameScore>* beaten = popBeatenChallenges(getScore());
    if (beaten && !beaten->empty())
        showBeatenChallenges(beaten, engine::Point(box.midX(), box.midY()));
}

void ShootingGalleryLevelScene::hitDamsel(ShootingGalleryTarget* target, AnimatedSprite* cell)
{
    AudioPlayer::sharedPlayer()->playEffect(kDamselHitSounds[randomIndex(kDamselHitSounds.size())]);
    updateMultiplier(1);
    resetBonusMultiplier(false);

    engine::Node* parent = cell->getParent();
    if (AnimatedSprite* badShot = AnimatedSprite::create()) {
        // Placed beside the cell and not inside it, so that the mark has its own fade and does not
        // depend on what the cell shows next.
        parent->addChild(badShot);
        badShot->setPosition(cell->getPosition());
        badShot->playAnimation(kBadShotAnimation, false, false, kAnimationDefaultFPS);
        badShot->runAction(engine::Sequence::create(engine::DelayTime::create(kBadShotStaySeconds),
                                                    engine::FadeOut::create(kBadShotFadeSeconds),
                                                    engine::RemoveSelf::create()));
        engine::Label* penalty = engine::Label::create(Localization::formattedInteger(target->getKillPoints()),
                                                       MenuFont::kFile, 12 * MenuFont::scale());
        if (penalty) {
            const float labelHeight = penalty->getContentSize().height;
            penalty->setColor(kPenaltyColor);
            penalty->setAnchorPoint({0.5f, 0});
            // With a mark 100 high and a label 10 high, the label starts 50 − 20 = 30 above the
            // mark's position and rises by 20, ending at half the mark's height.
            penalty->setPosition(badShot->getPosition() +
                                 engine::Point(0, badShot->getContentSize().height / 2 - 2 * labelHeight));
            penalty->setVisible(false);
            parent->addChild(penalty);
            penalty->runAction(engine::Sequence::create(
                engine::DelayTime::create(kPenaltyShowDelay), engine::Show::create(),
                engine::EaseOut::create(engine::MoveBy::create(kPenaltyRiseSeconds, {0, 2 * labelHeight}),
                                        kPenaltyEaseRate)));
            // Runs alongside the rise, which is over after 0.04 + 0.48 = 0.52 seconds. The fade
            // starts at 0.75, and the label goes at 1.25 together with the mark.
            penalty->runAction(engine::Sequence::create(engine::DelayTime::create(kBadShotStaySeconds),
                                                        engine::FadeOut::create(kBadShotFadeSeconds),
                                                        engine::RemoveSelf::create()));
        }
    }

    // She leaves: at the end of her exit, after her entry, or shortly.
    const Animation* entry = target->getAnimation(ShootingGalleryTargetAnimationsEntryNameKey);
    const Animation* exit = target->getAnimation(ShootingGalleryTargetAnimationsExitNameKey);
    // The exit under way already ends in removeTarget(), so starting another would be one too
    // many.
    if (exit && cell->isPlayingAnimation(*exit)) {
        // Already leaving.
    } else if (entry && cell->isPlayingAnimation(*entry)) {
        // Replaces the callback that would have started her stay, so she leaves as soon as her
        // entry is over.
        cell->setAnimationCompletion(
            nullptr, [this](engine::Ref* object) { exitTarget(static_cast<ShootingGalleryTarget*>(object)); }, target);
    } else {
        // Drops the stay still running on the cell before the shorter wait takes its place.
        cell->stopAllActions();
        engine::RefPtr<ShootingGalleryTarget> held(target);
        cell->runAction(engine::Sequence::create(engine::DelayTime::create(kDamselLeaveDelay),
                                                 engine::CallFunc::create([this, held] { exitTarget(held); })));
    }
    // The points are 0 or negative here and are not multiplied: a score of 10 with −50 becomes
    // −40. A total below zero is allowed, and the outlaw achievement depends on it.
    updateScore(static_cast<long>(getScore()) + target->getKillPoints());
}

// Multiplier and bonus.

void ShootingGalleryLevelScene::shotWithEmptyChamber()
{
    updateMultiplier(1);
    resetBonusMultiplier(false);
    // Takes back one hit, so a full chamber of hits followed by a shot on empty falls one short of
    // CHAMBER_BULLETS and earns a plain reload. The next reload sets the count to 0.
    --hitsThisChamber_;
}

void ShootingGalleryLevelScene::gunChamberDidReload(const GunChamberLayer& chamber)
{
    // Remembered now, because the flag is cleared further down and both decisions below need its
    // value from before the reload.
    const bool first = isWaitingForFirstReload();
    AudioPlayer* audio = AudioPlayer::sharedPlayer();
    if (first)
        audio->setBackgroundMusic(kMusic);
    ShootingLevelScene::gunChamberDidReload(chamber);
    if (first) {
        audio->playEffect(kReloadSound, kReloadVibration);
        // Lowered before play starts, so that later waves queue their first spawn themselves. This
        // wave was set while the flag was up, so its first spawn is queued here.
        setWaitingForFirstReload(false);
        updateMultiplier(1);
        updateScore(0);
        setSpawnIndex(0);
    } else if (hitsThisChamber_ < CHAMBER_BULLETS) {
        audio->playEffect(kReloadSound, kReloadVibration);
        updateMultiplier(1);
        resetBonusMultiplier(false);
    } else {
        audio->playEffect(kBonusReloadSound, kReloadVibration);
        // At the maximum the multiplier stays put, but the payout and its animation still follow.
        if (getMultiplier() < kMaximumMultiplier)
            updateMultiplier(getMultiplier() + 1);
        resetBonusMultiplier(true);
        playPowerUpAnimation();
    }
    hitsThisChamber_ = 0;
}

void ShootingGalleryLevelScene::resetBonusMultiplier(bool payout)
{
    ShootingGalleryLevelLayer* layer = galleryLayer();
    layer->getBonusBar()->resetLevel(payout);
    engine::Label* label = layer->getMultiplierLabel();
    // A pulse still running would pull the scale the other way. The new one starts from the
    // current scale and ends at 1.
    label->stopAllActions();
    const float scale = payout ? kPayoutScale : kLostScale;
    label->runAction(engine::Sequence::create(engine::ScaleTo::create(kPulseSeconds, scale),
                                              engine::ScaleTo::create(kPulseSeconds, 1)));
    // Stays set until the next restart, so one lost bonus rules out the perfect thousand for the
    // rest of the game.
    if (!payout)
        bonusLost_ = true;
}

AnimatedSprite* ShootingGalleryLevelScene::playPowerUpAnimation()
{
    GunChamberLayer* chamber = galleryLayer()->getGunChamber();
    AnimatedSprite* powerUp = AnimatedSprite::create();
    // The animation is shown beside the gun chamber in the same parent, so without a parent there
    // is nowhere to put it and the caller gets null.
    if (!powerUp || !chamber->getParent())
        return nullptr;
    powerUp->setPosition(chamber->getPosition());
    chamber->getParent()->addChild(powerUp);
    powerUp->playAnimation(kPowerUpAnimation, false, false, kAnimationDefaultFPS, nullptr,
                           [powerUp](engine::Ref*) { powerUp->removeFromParent(); });
    return powerUp;
}

void ShootingGalleryLevelScene::updateMultiplier(long multiplier)
{
    ShootingLevelScene::updateMultiplier(multiplier);
    ShootingGalleryLevelLayer* layer = galleryLayer();
    layer->getMultiplierLabel()->setColor(multiplier < kMaximumMultiplier ? layer->getScoreLabel()->getColor()
                                                                          : kGoldColor);
    // Falling back to 1 does not clear this: having raised the multiplier once rules out true grit
    // until the next restart.
    if (multiplier > 1)
        multiplierUsed_ = true;
}

void ShootingGalleryLevelScene::updateScore(long score)
{
    ShootingLevelScene::updateScore(score);
    ShootingGalleryLevel* level = tsLevel();
    // The flag does two jobs: it bars the achievement after a lost bonus, and it is set after
    // recording so that later scores do not record it again. The multiplier flag below works the
    // same way.
    if (!bonusLost_ && score >= kPerfectThousandScore) {
        recordAchievement(level->perfectThousandAchievement());
        bonusLost_ = true;
    }
    if (!multiplierUsed_ && score >= kTrueGritScore) {
        recordAchievement(level->trueGritAchievement());
        multiplierUsed_ = true;
    }
    // This and the next test have no such flag and record again at later updates while they hold,
    // which just repeats the same value.
    if (bottlesSmashed_ == 0 && score >= kTeetotalScore)
        recordAchievement(level->teetotalAchievement());
    if (score <= kOutlawScore)
        recordAchievement(level->outlawAchievement());
}

// Game over.

void ShootingGalleryLevelScene::playerShot(ShootingGallerySpawn* spawn)
{
    ShootingGalleryLevelLayer* layer = galleryLayer();
    ShootingGalleryTarget* shooter = spawn->getTarget();
    engine::RefPtr<ShootingGallerySpawn> held(spawn);
    // Set before anything else, so that the callbacks of other targets already find the game over.
    playerShot_ = true;
    layer->setTouchEnabled(false);
    // Otherwise a cell freed from now on could go to a waiting spawn and bring a new target into a
    // finished game.
    layer->unqueueAllSpawns();
    layer->getCowboy()->playDeathAnimation();
    AudioPlayer* audio = AudioPlayer::sharedPlayer();
    audio->setBackgroundMusic("");

    AnimatedSprite* shooterCell = layer->spriteForTarget(shooter);
    const Animation* shoot = shooter->getAnimation(ShootingGalleryTargetAnimationsShootNameKey);
    if (shooterCell && shoot)
        shooterCell->playAnimation(*shoot, nullptr, [this](engine::Ref* object) { endGame(object); }, spawn);
    else
        scheduleOnce([this, held](float) { endGame(held); }, 0, "ShootingGalleryLevelScene.endGame");
    // Without a shoot animation, endGame() is put off by a timer of 0 seconds instead of being
    // called directly, so the clearing up below is done before it runs.
    audio->playEffect(kPlayerShotSound, kPlayerShotVibration);

    unschedule(kNextSpawnKey);
    unschedule(kNextWaveKey);

    // Has to run before the flags and the set are cleared, since it picks out the living cowboys
    // who are standing still. They change to the ready image, while other targets stop where they
    // are and are dimmed.
    for (ShootingGalleryTarget* target : activeTargets_) {
        AnimatedSprite* cell = layer->spriteForTarget(target);
        if (target == shooter || !cell)
            continue;
        if (target->getAlive() && target->isKind(ShootingGalleryLevelSpawnsCowboyKey) && !cell->isPlayingAnimation()) {
            cell->setSpriteTextureNamed(CowboySprite::kReadyImage);
        } else {
            cell->stopAllActions();
            cell->setOpacity(kDimmedOpacity);
        }
    }
    for (ShootingGalleryTarget* target : activeTargets_)
        target->setAlive(false);
    // With the set empty, stays that run out later are ignored by spawnEnded(), so no second
    // cowboy can fire.
    activeTargets_.clear();

    // The muzzle flash: the whole screen black for a moment.
    if (ColouredNode* flash = ColouredNode::create({0, 0, 0, 1})) {
        flash->setAnchorPoint({0, 0});
        flash->setContentSize(layer->getContentSize());
        addChild(flash);
        flash->runAction(
            engine::Sequence::create(engine::DelayTime::create(kMuzzleFlashSeconds), engine::RemoveSelf::create()));
    }

    // The player is counted as a dead cowboy too, with the same event and count as in hitTarget().
    Analytics::logEvent(kAnalyticsCowboyDiedEvent);
    setCowboysShot(getCowboysShot() + 1);
}

void ShootingGalleryLevelScene::endGame(engine::Ref*)
{
    // The parameter is unused and is there to fit the animation callback, which passes an object.
    ShootingLevelScene::endGame();
    updateHighScore();
}

// The sharing picture.

void ShootingGalleryLevelScene::setupScreenshot()
{
    ShootingGalleryLevelLayer* layer = galleryLayer();
    layer->updateHighScore(kScreenshotBestScore);
    updateMultiplier(kScreenshotMultiplier);
    // The staged score of 117 lies between −200 and 500, so updateScore() records no achievement
    // for the picture.
    updateScore(kScreenshotScore);
    layer->gameStarted();
    layer->setupScreenshot();
    GunChamberLayer* chamber = layer->getGunChamber();
    // Detached before filling, so that a reload reported by the chamber cannot reach
    // gunChamberDidReload(), which could set the staged score back to 0 and start the spawns.
    chamber->setDelegate(nullptr);
    chamber->fillChamber();
    // Converts frames into seconds, so that the power-up and the cowboy's reload stop at the same
    // point of their animations.
    const float freeze = kScreenshotFreezeFrames / kAnimationDefaultFPS;
    if (AnimatedSprite* powerUp = playPowerUpAnimation())
        freezeAfter(powerUp, freeze);
    layer->getCowboy()->playReloadAnimation();
    freezeAfter(layer->getCowboy(), freeze);
    engine::RefPtr<engine::Integer> two(engine::Integer::create(2));
    runAction(engine::Sequence::create(engine::DelayTime::create(kScreenshotDelay),
                                       engine::CallFunc::create([this, two] { takeScreenshot(two); })));
}

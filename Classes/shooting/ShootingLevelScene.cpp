/*
 * Runs the shared course of a shooting game and passes its numbers on to the shooting layer.
 * init() makes the scene the gun chamber's delegate, entry plays the intro, the intro's call-back
 * restarts the game, and the reload reported while waitingForFirstReload_ is set starts play. The
 * scene keeps the current score and multiplier itself and pushes each change to the layer. Apart
 * from init(), the methods use shootingLayer() without a null check, so they need an init() that
 * returned true.
 */
#include "shooting/ShootingLevelScene.h"

#include "model/GameInfoManager.h"
#include "model/GameScore.h"
#include "model/Level.h"
#include "platform/AudioPlayer.h"
#include "shooting/CowboySprite.h"
#include "shooting/GunChamberLayer.h"
#include "shooting/ShootingLevelLayer.h"
#include "shooting/ShootingRandom.h"
#include "widgets/MenuFont.h"

#include "engine/render/Label.h"
#include "engine/time/DelayTime.h"
#include "engine/time/FadeIn.h"
#include "engine/time/FadeOut.h"
#include "engine/time/MoveBy.h"
#include "engine/time/RemoveSelf.h"
#include "engine/time/Sequence.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr engine::Color3B kChallengeColor{86, 86, 86};
// Seconds between two names of one pop-up, and of each name's parts.
constexpr float kChallengeInterval = 1.5f;
// The three parts last 0.5 + 1 + 0.25 = 1.75 s, 0.25 s longer than the interval, so one name fades
// out while the next begins to fade in.
constexpr float kChallengeFadeInSeconds = 0.5f;
constexpr float kChallengeStaySeconds = 1;
constexpr float kChallengeFadeOutSeconds = 0.25f;
constexpr float kChallengeRise = 50; // points
constexpr float kChallengeRiseSeconds = 0.5f;

std::vector<std::string> preloadedSounds()
{
    std::vector<std::string> names(ShootingLevelScene::kSounds.begin(), ShootingLevelScene::kSounds.end());
    names.emplace_back(kReloadSound);
    return names;
}

// One of count sounds of the table from first on.
const char* randomSound(std::size_t first, std::size_t count)
{
    // randomIndex stays below count, so the pick stays in its group: impacts start at 10 + 7 = 17
    // and end at 17 + 12 = 29.
    return ShootingLevelScene::kSounds[first + randomIndex(count)];
}

} // namespace

// The order is part of the contract: shots, misses, impacts, cries, each group unbroken and as
// long as its constant in the header. A sound added to a group needs that constant raised too. Too
// few entries would compile and leave null pointers at the end, which preloadedSounds() would turn
// into strings.
const std::array<const char*, ShootingLevelScene::kSoundCount> ShootingLevelScene::kSounds = {
    "Shooting Gallery/TWK_SG-GUN_SHOTS_M_1",
    "Shooting Gallery/TWK_SG-GUN_SHOTS_M_2",
    "Shooting Gallery/TWK_SG-GUN_SHOTS_M_3",
    "Shooting Gallery/TWK_SG-GUN_SHOTS_M_4",
    "Shooting Gallery/TWK_SG-GUN_SHOTS_M_5",
    "Shooting Gallery/TWK_SG-GUN_SHOTS_NR-1",
    "Shooting Gallery/TWK_SG-GUN_SHOTS_NR-2",
    "Shooting Gallery/TWK_SG-GUN_SHOTS_NR-3",
    "Shooting Gallery/TWK_SG-GUN_SHOTS_NR-4",
    "Shooting Gallery/TWK_SG-GUN_SHOTS_NR-5",
    "Shooting Gallery/Gunshot misses/TWK-SG-Bullet_Miss_Wood_04-NEW",
    "Shooting Gallery/Gunshot misses/TWK-SG-Bullet_Miss_Wood_05-NEW",
    "Shooting Gallery/Gunshot misses/TWK-SG-Bullet_Miss_Wood_06-NEW",
    "Shooting Gallery/Gunshot misses/TWK-SG-Bullet_Miss_Wood_07-NEW",
    "Shooting Gallery/Gunshot misses/TWK-SG-Bullet_Miss_Wood_08-NEW",
    "Shooting Gallery/Gunshot misses/TWK-SG-Bullet_Miss_Wood_10-NEW",
    "Shooting Gallery/Gunshot misses/TWK-SG-Bullet_Miss_Wood_11-NEW",
    "Deaths/TWK_SG_IMP_FALL_1",
    "Deaths/TWK_SG_IMP_FALL_2",
    "Deaths/TWK_SG_IMP_FALL_3",
    "Deaths/TWK_SG_IMP_FALL_4",
    "Deaths/TWK_SG_IMP_FALL_6",
    "Deaths/TWK_SG_IMP_FALL_8",
    "Deaths/TWK_SG_IMP_FALL_8b",
    "Deaths/TWK_SG_IMP_FALL_9",
    "Deaths/TWK_SG_IMP_FALL_10",
    "Deaths/TWK_SG_IMP_FALL_11",
    "Deaths/TWK_SG_IMP_FALL_12",
    "Deaths/TWK_SG_IMP_FALL_13",
    "Deaths/TWK_SG_IMP_FALL_ARM",
    "Deaths/TWK_SG-Cowboy deaths1",
    "Deaths/TWK_SG-Cowboy deaths2",
    "Deaths/TWK_SG-Cowboy deaths3",
    "Deaths/TWK_SG-Cowboy deaths4",
    "Deaths/TWK_SG-Cowboy deaths5",
    "Deaths/TWK_SG-Cowboy deaths6",
    "Deaths/TWK_SG-Cowboy deaths7",
    "Deaths/TWK_SG-Cowboy deaths8",
    "Deaths/TWK_SG-Cowboy deaths9",
    "Deaths/TWK_SG-Cowboy deaths10",
    "Deaths/TWK_SG-Cowboy deaths11",
    "Deaths/TWK_SG-Cowboy deaths12",
    "Deaths/TWK_SG-Cowboy deaths13",
    "Deaths/TWK_SG-Cowboy deaths14",
    "Deaths/TWK_SG-Cowboy deaths15",
    "Deaths/TWK_SG-Cowboy deaths16",
    "Deaths/TWK_SG-Cowboy deaths17",
};

ShootingLevelScene::ShootingLevelScene()
{
    AudioPlayer::sharedPlayer()->preloadEffects(preloadedSounds());
}

ShootingLevelScene::~ShootingLevelScene()
{
    AudioPlayer::sharedPlayer()->unloadEffects(preloadedSounds());
}

bool ShootingLevelScene::init(Level* level)
{
    if (!LevelScene::init(level))
        return false;
    // The base class is initialised first, because the layer and the level used below are fetched
    // from it.
    ShootingLevelLayer* layer = shootingLayer();
    if (!layer)
        return false;
    layer->getGunChamber()->setDelegate(this);
    updateHighScore();
    updateMultiplier(1);
    return true;
}

void ShootingLevelScene::onEnterTransitionDidFinish()
{
    // Through the virtual table, so the game's own restart starts the game.
    shootingLayer()->playIntro(this, [](engine::Ref* target) {
        // The target arrives as a plain Ref; one that is not a shooting scene is ignored.
        if (auto* scene = dynamic_cast<ShootingLevelScene*>(target))
            scene->restart();
    });
    LevelScene::onEnterTransitionDidFinish();
}

void ShootingLevelScene::restart()
{
    LevelScene::restart();
    if (engine::Layer* main = getMainLayer())
        main->setTouchEnabled(true);
}

void ShootingLevelScene::endGame()
{
    LevelScene::endGame();
    // Without this a prompt still showing at the end would stay up, as the other place in this
    // class that hides it is a reload.
    shootingLayer()->hideReloadIndicator();
}

bool ShootingLevelScene::isGameRunning()
{
    return !waitingForFirstReload_ && !getIsGameOver();
}

void ShootingLevelScene::gunChamberDidReload(const GunChamberLayer&)
{
    ShootingLevelLayer* layer = shootingLayer();
    // The flag is read here but not cleared. Until setWaitingForFirstReload(false) is called, each
    // further reload calls gameStarted() again.
    if (waitingForFirstReload_)
        layer->gameStarted();
    layer->getCowboy()->playReloadAnimation();
    layer->hideReloadIndicator();
}

void ShootingLevelScene::updateScore(long score)
{
    // The layer gets the stored 32-bit value, so the display and getScore() agree; the score must
    // fit that range.
    score_ = static_cast<std::int32_t>(score);
    shootingLayer()->updateScore(score_);
}

void ShootingLevelScene::updateMultiplier(long multiplier)
{
    multiplier_ = static_cast<std::int32_t>(std::max(multiplier, 0L));
    shootingLayer()->updateMultiplier(multiplier_);
}

void ShootingLevelScene::updateHighScore()
{
    const GameScore* top = GameInfoManager::sharedManager()->topScoreForLevel(*getLevel());
    shootingLayer()->updateHighScore(top ? top->getScore() : 0);
}

void ShootingLevelScene::playShootingSound()
{
    AudioPlayer::sharedPlayer()->playEffect(randomSound(0, kGunShotSounds), kGunShotVibration);
}

void ShootingLevelScene::playMissSound()
{
    AudioPlayer::sharedPlayer()->playEffect(randomSound(kFirstMissSound, kMissSounds));
}

void ShootingLevelScene::playCowboyDeathSound()
{
    // Both sounds are started without a wait between them. Each pick draws from the shared drand48
    // sequence, so adding or dropping one shifts the later picks of a seeded game.
    AudioPlayer* audio = AudioPlayer::sharedPlayer();
    audio->playEffect(randomSound(kFirstImpactSound, kImpactSounds));
    audio->playEffect(randomSound(kFirstDeathCrySound, kDeathCrySounds));
}

void ShootingLevelScene::showBeatenChallenges(engine::Array<GameScore>* scores, const engine::Point& point)
{
    if (!scores)
        return;
    ShootingLevelLayer* layer = shootingLayer();
    const float size = 12 * MenuFont::scale();
    for (std::size_t i = 0; i < scores->count(); ++i) {
        engine::Label* label = engine::Label::create(scores->objectAt(i)->getPlayerName(), MenuFont::kFile, size);
        if (!label)
            continue;
        label->setColor(kChallengeColor);
        // All labels are added at once and wait out their delay on the layer, so they must start
        // invisible.
        label->setOpacity(0);
        label->setPosition(point);
        layer->addChild(label);
        // The third name (i = 2) starts after 3 s. A label that could not be made leaves its slot
        // empty, as the delay follows the index.
        const float delay = kChallengeInterval * static_cast<float>(i);
        label->runAction(engine::Sequence::create(
            engine::DelayTime::create(delay), engine::FadeIn::create(kChallengeFadeInSeconds),
            engine::DelayTime::create(kChallengeStaySeconds), engine::FadeOut::create(kChallengeFadeOutSeconds),
            engine::RemoveSelf::create()));
        // The rise runs beside the fade and ends 0.5 s after the delay, well before RemoveSelf
        // takes the label away at 1.75 s.
        label->runAction(engine::Sequence::create(engine::DelayTime::create(delay),
                                                  engine::MoveBy::create(kChallengeRiseSeconds, {0, kChallengeRise})));
    }
}

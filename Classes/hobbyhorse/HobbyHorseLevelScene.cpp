/*
 * Turns the layer's touches and rider events into jumps, achievement counts, music changes and the
 * end of the game. A tap runs through tapStarted(), jump(), jumpAfterAnimationDelay() and then
 * maintainJump(), which keeps him rising until jumpHoldTime_ passes kJumpDuration or he leaves the
 * jumping state. The rider's state, read from the layer, decides at each step whether the jump may
 * go on. Fatal events meet in endGame(), where gameOver_ lets only the first one through.
 * restart() cancels both jump timers and clears the counts, so nothing carries over into the next
 * game.
 */
#include "hobbyhorse/HobbyHorseLevelScene.h"

#include "hobbyhorse/CowboyOnHorseSprite.h"
#include "hobbyhorse/HobbyHorseLevelLayer.h"
#include "model/Achievement.h"
#include "model/GameInfoManager.h"
#include "model/HobbyHorseLevel.h"
#include "platform/Analytics.h"
#include "platform/AppRating.h"
#include "platform/AudioPlayer.h"

#include "engine/base/Array.h"
#include "engine/base/Integer.h"
#include "engine/time/CallFunc.h"
#include "engine/time/DelayTime.h"
#include "engine/time/Sequence.h"

#include <array>

namespace {

// The two keys name the jump timers so that restart() can cancel either one from outside the
// callbacks.
constexpr char kJumpKey[] = "HobbyHorseLevelScene.jumpAfterAnimationDelay";
constexpr char kMaintainJumpKey[] = "HobbyHorseLevelScene.maintainJump";
constexpr double kRecordedPercent = 100;
constexpr float kScreenshotDelay = 1;
constexpr int kScreenshotKind = 4;

// The tracks a canyon leap moves through, from the second on.
constexpr std::array<const char*, 4> kCanyonTracks = {
    "Music/Hoofwhirl/TWK-HH-Hillbilly_music-A", "Music/Hoofwhirl/TWK-HH-Hillbilly_music-B",
    "Music/Hoofwhirl/TWK-HH-Hillbilly_music-fiddle-C", "Music/Hoofwhirl/TWK-HH-Hillbilly_music-Bridge Loop"};

} // namespace

LevelScene* HobbyHorseLevel::scene()
{
    return HobbyHorseLevelScene::create(this);
}

// The scene comes back autoreleased, so a caller that wants to keep it must retain it. One whose
// init() fails is deleted here and never reaches the pool.
HobbyHorseLevelScene* HobbyHorseLevelScene::create(HobbyHorseLevel* level)
{
    auto* scene = new HobbyHorseLevelScene();
    if (!scene->init(level)) {
        delete scene;
        return nullptr;
    }
    scene->autorelease();
    return scene;
}

bool HobbyHorseLevelScene::init(Level* level)
{
    // The type check runs before the base sets anything up. A null level fails it too, since the
    // cast of null gives null.
    if (!dynamic_cast<HobbyHorseLevel*>(level) || !LevelScene::init(level))
        return false;
    clearCounters();
    return true;
}

engine::Layer* HobbyHorseLevelScene::layer()
{
    HobbyHorseLevelLayer* layer = HobbyHorseLevelLayer::create({255, 255, 255, 255});
    if (layer)
        layer->setDelegate(static_cast<HobbyHorseLevelLayerDelegate*>(this));
    return layer;
}

HobbyHorseLevel* HobbyHorseLevelScene::hobbyLevel() const
{
    return dynamic_cast<HobbyHorseLevel*>(getLevel());
}

HobbyHorseLevelLayer* HobbyHorseLevelScene::hobbyLayer() const
{
    return dynamic_cast<HobbyHorseLevelLayer*>(getMainLayer());
}

// Resets the counts and jump state of one game. gameOver_ is not among them; restart() clears it
// itself.
void HobbyHorseLevelScene::clearCounters()
{
    jumpHoldTime_ = 0;
    jumpQueued_ = false;
    musicHeld_ = false;
    perfectLandings_ = 0;
    dynamiteLaunches_ = 0;
    stacksJumpedOver_ = 0;
    barrelBoosts_ = 0;
    canyonLeaps_ = 0;
}

void HobbyHorseLevelScene::onEnter()
{
    LevelScene::onEnter();
    AudioPlayer* audio = AudioPlayer::sharedPlayer();
    audio->setAmbience(kAmbience);
    audio->setBackgroundMusic(kMusic);
}

void HobbyHorseLevelScene::onEnterTransitionDidFinish()
{
    restart();
    LevelScene::onEnterTransitionDidFinish();
    // The base turns touches on at the end of the entry; the course takes
    // them only once the gate has opened.
    HobbyHorseLevelLayer* layer = hobbyLayer();
    if (!layer->isUpdateRunning())
        layer->setTouchEnabled(false);
}

void HobbyHorseLevelScene::restart()
{
    // The timers go first: a jump still waiting out kJumpDelay would otherwise fire in the new
    // game.
    unschedule(kJumpKey);
    unschedule(kMaintainJumpKey);
    LevelScene::restart();
    AudioPlayer* audio = AudioPlayer::sharedPlayer();
    audio->setAmbience(kAmbience);
    audio->setBackgroundMusic(kMusic);
    gameOver_ = false;
    clearCounters();
}

bool HobbyHorseLevelScene::getIsGameOver() const
{
    return gameOver_ || LevelScene::getIsGameOver();
}

long HobbyHorseLevelScene::getCurrentScore()
{
    HobbyHorseLevelLayer* layer = hobbyLayer();
    return layer ? layer->getCurrentScore() : 0;
}

bool HobbyHorseLevelScene::isGameRunning()
{
    // Two checks are needed because a crash comes before the game is over. While a death animation
    // plays, gameOver_ is still false and only the rider's state shows that the run has ended.
    if (getIsGameOver())
        return false;
    const CowboyOnHorseSpriteState state = hobbyLayer()->getCowboy()->getState();
    return state != CowboyOnHorseSpriteStateDying && state != CowboyOnHorseSpriteStateHeadSmackDying;
}

void HobbyHorseLevelScene::setupScreenshot()
{
    hobbyLayer()->setupScreenshot();
    // The callback captures the RefPtr by value, which keeps the number alive through the
    // one-second delay.
    engine::RefPtr<engine::Integer> kind(engine::Integer::create(kScreenshotKind));
    runAction(engine::Sequence::create(engine::DelayTime::create(kScreenshotDelay),
                                       engine::CallFunc::create([this, kind] { takeScreenshot(kind); })));
}

void HobbyHorseLevelScene::tutorialLayerDidFinish(TutorialLayer* tutorial)
{
    LevelScene::tutorialLayerDidFinish(tutorial);
    // A tutorial opened from the pause menu returns to the menu, and taps
    // must not reach the course beneath it.
    if (!getPauseLayer())
        hobbyLayer()->setTouchEnabled(hobbyLayer()->isUpdateRunning());
}

void HobbyHorseLevelScene::pause()
{
    showPauseMenu();
}

// Jumping.

void HobbyHorseLevelScene::tapStarted()
{
    // Only two cases react: on the ground he jumps at once, and while falling the tap is
    // remembered for cowboyLanded(). A tap while he is still rising is dropped.
    if (getIsGameOver())
        return;
    const CowboyOnHorseSpriteState state = hobbyLayer()->getCowboy()->getState();
    if (isOnGround(state))
        jump();
    else if (state == CowboyOnHorseSpriteStateFalling)
        jumpQueued_ = true;
}

void HobbyHorseLevelScene::tapEnded()
{
    // Sets the hold to its limit instead of cancelling the timer, so the next maintainJump() adds
    // its dt, goes over and stops. A tap released during kJumpDelay still gives a jump, the lowest
    // one, because jumpAfterAnimationDelay() sets the velocity once regardless. Clearing the queue
    // means that a tap made while falling counts only if it is still held at the landing.
    jumpHoldTime_ = kJumpDuration;
    jumpQueued_ = false;
}

void HobbyHorseLevelScene::jump()
{
    CowboyOnHorseSprite* cowboy = hobbyLayer()->getCowboy();
    if (!isOnGround(cowboy->getState()))
        return;
    cowboy->playJumpingAnimation();
    // The preparing state marks the wait between tap and take-off, and jumpAfterAnimationDelay()
    // goes ahead only if it still finds it. The hold time restarts here and not at take-off, so
    // that a release during the wait is not lost.
    cowboy->setState(CowboyOnHorseSpriteStatePreparing);
    jumpHoldTime_ = 0;
    scheduleOnce([this](float dt) { jumpAfterAnimationDelay(dt); }, kJumpDelay, kJumpKey);
}

void HobbyHorseLevelScene::jumpAfterAnimationDelay(float)
{
    CowboyOnHorseSprite* cowboy = hobbyLayer()->getCowboy();
    // Something else, such as a crash, may have changed his state during the delay; the jump is
    // then dropped.
    if (cowboy->getState() != CowboyOnHorseSpriteStatePreparing)
        return;
    cowboy->setState(CowboyOnHorseSpriteStateJumping);
    cowboy->setVelocity(kJumpVelocity);
    schedule([this](float dt) { maintainJump(dt); }, kMaintainJumpKey);
}

void HobbyHorseLevelScene::maintainJump(float dt)
{
    // Runs repeatedly during a jump and sets the same upward velocity each time, so a longer hold
    // gives a higher jump. The time is added before the test, which is how a hold already set to
    // kJumpDuration ends on the next call.
    jumpHoldTime_ += dt;
    CowboyOnHorseSprite* cowboy = hobbyLayer()->getCowboy();
    const CowboyOnHorseSpriteState state = cowboy->getState();
    if (getIsGameOver() || state == CowboyOnHorseSpriteStateDying || state == CowboyOnHorseSpriteStateHeadSmackDying ||
        jumpHoldTime_ > kJumpDuration) {
        unschedule(kMaintainJumpKey);
        return;
    }
    // The hold only lifts a rider who is still jumping: a head smack, a trip
    // or a landing keeps the velocity it gave him.
    if (state == CowboyOnHorseSpriteStateJumping)
        cowboy->setVelocity(kJumpVelocity);
    else
        unschedule(kMaintainJumpKey);
}

// Rider events.

void HobbyHorseLevelScene::recordAchievement(Achievement* achievement)
{
    // Stores a fixed 100, so recording the same achievement again in one game changes nothing.
    if (achievement)
        getAchievementProgress()[achievement] = kRecordedPercent;
}

void HobbyHorseLevelScene::recordOnReaching(Achievement* achievement, std::int32_t count)
{
    // The test is "at least", so a count past the goal records again. With 3 points required, the
    // third, fourth and later events all store the same value.
    if (achievement && count >= achievement->getPointsRequired())
        recordAchievement(achievement);
}

void HobbyHorseLevelScene::cowboyDeathAnimationStarted(CowboyOnHorseSprite*)
{
    // Only touches stop here. The game ends later, when the animation's end arrives as
    // cowboyHitObstacle() or cowboyHitDynamite().
    hobbyLayer()->setTouchEnabled(false);
}

void HobbyHorseLevelScene::cowboyLanded(CowboyOnHorseSprite*, bool perfect)
{
    if (jumpQueued_) {
        // Cleared before the jump so that one tap gives one jump. jump() checks the ground state
        // again, so a landing that leaves him in another state uses up the tap without jumping.
        jumpQueued_ = false;
        jump();
    }
    // Starts the track that a canyon leap chose and held back in cowboyJumpedOffDynamite().
    if (musicHeld_) {
        musicHeld_ = false;
        AudioPlayer::sharedPlayer()->playBackgroundMusic();
    }
    if (perfect) {
        ++perfectLandings_;
        recordOnReaching(hobbyLevel()->riskTakerAchievement(), perfectLandings_);
    }
}

void HobbyHorseLevelScene::cowboyBumpedHisHead(CowboyOnHorseSprite*)
{
    // Uses up the rest of the hold, as tapEnded() does, so a finger still down cannot push him
    // against the ceiling.
    jumpHoldTime_ = kJumpDuration;
    incrementContinuousAchievement(hobbyLevel()->brainDamageAchievement(), 1);
}

void HobbyHorseLevelScene::cowboyHitObstacle(CowboyOnHorseSprite*)
{
    endGame();
}

void HobbyHorseLevelScene::cowboyHitDynamite(CowboyOnHorseSprite*)
{
    endGame();
}

void HobbyHorseLevelScene::cowboyFellToHisDeath(CowboyOnHorseSprite* cowboy)
{
    // Tells a fall that began with a trip from a plain one. A null rider skips the achievement but
    // still ends the game.
    if (cowboy && cowboy->getState() == CowboyOnHorseSpriteStateTripping)
        recordAchievement(hobbyLevel()->clumsyCowboyAchievement());
    endGame();
}

engine::Array<GameScore>* HobbyHorseLevelScene::popBeatenChallenges(long score)
{
    // Gives the delegate's pure virtual method the base scene's behaviour. The qualified name is
    // needed, or the method would call itself.
    return LevelScene::popBeatenChallenges(score);
}

void HobbyHorseLevelScene::cowboyJumpedOffDynamite(CowboyOnHorseSprite*, bool canyon)
{
    ++dynamiteLaunches_;
    recordOnReaching(hobbyLevel()->pyrotechnicAchievement(), dynamiteLaunches_);
    if (!canyon)
        return;
    // Counted before it is used as an index, so the first leap takes entry 1, the third entry 3,
    // and the fourth wraps round to entry 0, the opening track. The new track is set and then
    // stopped, leaving the flight without music until cowboyLanded() plays it.
    ++canyonLeaps_;
    AudioPlayer* audio = AudioPlayer::sharedPlayer();
    audio->setBackgroundMusic(kCanyonTracks[static_cast<std::size_t>(canyonLeaps_) % kCanyonTracks.size()]);
    musicHeld_ = true;
    audio->stopBackgroundMusic(false);
}

void HobbyHorseLevelScene::cowboyJumpedOverDynamite(CowboyOnHorseSprite*)
{
    ++stacksJumpedOver_;
    recordOnReaching(hobbyLevel()->pyrophobiaAchievement(), stacksJumpedOver_);
}

void HobbyHorseLevelScene::cowboyJumpedOffBarrelBoost(CowboyOnHorseSprite*)
{
    ++barrelBoosts_;
    recordOnReaching(hobbyLevel()->barrelBonanzaAchievement(), barrelBoosts_);
}

// The end of a game.

void HobbyHorseLevelScene::endGame()
{
    // Later fatal events of the same game stop here, so the metres, the analytics event and the
    // rating request are handled once.
    if (getIsGameOver())
        return;
    LevelScene::endGame();
    gameOver_ = true;
    // Without this, a landing reported after the end could still start a queued jump.
    jumpQueued_ = false;
    hobbyLayer()->stop();
    Analytics::logEvent(kAnalyticsCowboyDiedEvent);
    const long score = getCurrentScore();
    GameInfoManager::sharedManager()->metresRun(score);
    AudioPlayer::sharedPlayer()->setBackgroundMusic(kDeadMusic);
    AppRating* rating = AppRating::getInstance();
    // A rating is requested only if none has been asked for before and this score earns at least
    // one achievement.
    if (!rating->hasRatingBeenAskedFor() && !hobbyLevel()->achievementsForScore(score)->empty())
        rating->setRatingRequested(true);
}

/*
 * Runs one mini-game's session around its main layer: the tutorial on first entry, pausing, the
 * count-down back into play, restarting, and recording a finished game. The menus are children of
 * the scene, and the pointers to them double as the state that decides what the back key closes
 * and whether the end of a tutorial resumes play. Opening the pause menu pauses the node tree and
 * turns the main layer's touches off, and the way back into play has to undo both. Achievement
 * progress gathers in one map during play; endGame() reports it to the store, then cuts it down to
 * what the game-over menu shows as new.
 */
#include "level/LevelScene.h"

#include "app/GameApplication.h"
#include "level/GameOverLayer.h"
#include "level/LevelLayer.h"
#include "level/MenuSlide.h"
#include "level/PauseLayer.h"
#include "level/TutorialLayer.h"
#include "menus/AchievementsLayer.h"
#include "menus/MenuSettingsLayer.h"
#include "model/GameInfoManager.h"
#include "model/GameScore.h"
#include "model/Level.h"
#include "platform/Analytics.h"
#include "platform/AudioPlayer.h"
#include "platform/GameKit.h"
#include "sprites/AnimatedSprite.h"
#include "widgets/LocalizedLabel.h"
#include "widgets/MenuButton.h"
#include "widgets/MenuFont.h"
#include "widgets/RoundButton.h"

#include "engine/base/Set.h"
#include "engine/io/KeyValueStore.h"
#include "engine/io/NotificationCenter.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/Label.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/time/ActionManager.h"
#include "engine/time/CallFunc.h"
#include "engine/time/DelayTime.h"
#include "engine/time/FadeOut.h"
#include "engine/time/RemoveSelf.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Sequence.h"
#include "engine/time/Show.h"

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

namespace {

// A text's index is also its delay in seconds, so the last one appears at kCountDownSeconds; a
// longer list needs a longer count-down.
constexpr std::array<const char*, 3> kCountDownTexts = {"ready", "steady", "play"};
constexpr engine::Color3B kCountDownColor{85, 85, 85};
// Seconds from the resume button to the end of the count-down ("play").
constexpr float kCountDownSeconds = 2;
// Seconds each count-down label takes to fade out.
constexpr float kCountDownFadeSeconds = 1;

constexpr engine::Color4B kAreYouSureColor{242, 242, 242, 255};
constexpr engine::Color3B kAreYouSureTextColor{102, 102, 102};
constexpr char kAreYouSureYesImage[] = "UI/BUTTONS/UI_tickBtn.png";
constexpr char kAreYouSureNoImage[] = "UI/BUTTONS/UI_crossBtn.png";
constexpr char kAreYouSureNoSound[] = "UI/UI-BUTTON_CLICKS-12";
// Points between the buttons' top and the question's baseline.
constexpr float kAreYouSureGap = 60;

constexpr double kCompletePercent = 100;

void playEffect(const char* name)
{
    AudioPlayer::sharedPlayer()->playEffect(name);
}

// Narrows by saturating: where long has 64 bits, 3,000,000,000 becomes 2,147,483,647 instead of
// wrapping to a negative score.
std::int32_t clampToScore(long score)
{
    return static_cast<std::int32_t>(std::clamp<long>(score, std::numeric_limits<std::int32_t>::min(),
                                                      std::numeric_limits<std::int32_t>::max()));
}

// Calls the operation on the children of node and everything below them,
// but not on node itself.
void performOnChildren(engine::Node* node, void (engine::Node::*operation)())
{
    // Walks a copy of the child list, because the operation may add or remove children on the way;
    // the RefPtrs keep each child alive until its turn.
    const std::vector<engine::RefPtr<engine::Node>> children = node->getChildren();
    for (engine::Node* child : children)
        performOnThisAndChildren(child, operation);
}

} // namespace

void performOnThisAndChildren(engine::Node* node, void (engine::Node::*operation)())
{
    // The node comes before its children, which are listed only after the operation has run on it.
    // Null is accepted and ends the walk.
    if (!node)
        return;
    (node->*operation)();
    performOnChildren(node, operation);
}

LevelScene::LevelScene() = default;

LevelScene::~LevelScene()
{
    // The scene was handed to each of these as observer or delegate. The links are cut here
    // because a later call through one would reach a destroyed object.
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    if (gameKit_)
        gameKit_->cancelRequestsForDelegate(this);
    if (gameOverLayer_)
        gameOverLayer_->setDelegate(nullptr);
    if (tutorialLayer_)
        tutorialLayer_->setDelegate(nullptr);
    if (settingsMenu_)
        settingsMenu_->setDelegate(nullptr);
}

void LevelScene::setLevel(Level* level)
{
    level_ = level;
}

bool LevelScene::init(Level* level)
{
    // A null level is refused here, since the rest of the class dereferences level_ without
    // testing it.
    if (!level || !::Scene::init())
        return false;
    setLevel(level);
    isGameOver_ = false;
    // Friends' scores are requested at once for a player who is logged in. Otherwise the request
    // waits for the login notification, which is listened for until onExit().
    GameKit* gameKit = GameInfoManager::sharedManager()->getGameKit();
    if (gameKit && gameKit->loggedIn())
        loadChallenges();
    else
        engine::NotificationCenter::getInstance()->addObserver(this, kGameKitLoggedIn,
                                                               [this](engine::Ref* sender) { loadChallenges(sender); });
    return true;
}

LevelLayer* LevelScene::getLevelLayer() const
{
    // Null when there is no main layer or it is not a LevelLayer, so callers test the result.
    return dynamic_cast<LevelLayer*>(getMainLayer());
}

void LevelScene::onEnterTransitionDidFinish()
{
    ::Scene::onEnterTransitionDidFinish();
    // The key contains the level's own key, so each mini-game shows its tutorial once. The flag is
    // stored as soon as the tutorial has been put up, not when it finishes, so leaving halfway
    // through counts as having seen it.
    const std::string key = kTutorialShownKeyPrefix + level_->getKey();
    engine::KeyValueStore* store = engine::KeyValueStore::shared();
    if (store->getBool(key, false))
        return;
    if (engine::Layer* main = getMainLayer())
        main->setTouchEnabled(false);
    showTutorial();
    store->setBool(key, true);
}

void LevelScene::onExit()
{
    ::Scene::onExit();
    // Animations go first, then frames, then textures: what one step lets go of can count as
    // unused in the next.
    AnimatedSprite::purgeAllAnimations();
    engine::SpriteFrameCache::getInstance()->removeUnusedSpriteFrames();
    engine::TextureCache::getInstance()->removeUnusedTextures();
    // Once this scene's nodes are gone, what only they showed goes too.
    engine::Director::getInstance()->runAfterFrame([] {
        engine::SpriteFrameCache::getInstance()->removeUnusedSpriteFrames();
        engine::TextureCache::getInstance()->removeUnusedTextures();
    });
    engine::NotificationCenter::getInstance()->removeObserver(this, kGameKitLoggedIn);
}

void LevelScene::pause()
{
    // This scene's own pausing, not a subclass's pause() (which shows the
    // pause menu), then everything below it.
    ::Scene::pause();
    performOnChildren(this, &engine::Node::pause);
}

void LevelScene::resume()
{
    ::Scene::resume();
    performOnChildren(this, &engine::Node::resume);
}

void LevelScene::restart()
{
    // Serves both the pause menu and the game-over menu; with no pause menu open this step does
    // nothing.
    hidePauseMenu();
    resume();
    if (LevelLayer* layer = getLevelLayer())
        layer->restart();
    // From here on the state of the previous game is cleared. Progress or a count left over would
    // be credited to the new game when it ends.
    isGameOver_ = false;
    resetRemainingChallenges();
    achievementProgress_.clear();
    cowboysShot_ = 0;
    Analytics::logEvent(playedGameAnalyticsKey().c_str(), {}, true);
}

void LevelScene::endGame()
{
    // A game is recorded once, however its ending calls back.
    if (isGameOver_)
        return;
    const long score = getCurrentScore();
    const std::string event = playedGameAnalyticsKey();
    Analytics::endTimedEvent(event.c_str(), {{kAnalyticsScoreParameter, std::to_string(score)},
                                             {kAnalyticsEndReasonParameter, kAnalyticsEndReasonFinished}});

    GameInfoManager* store = GameInfoManager::sharedManager();
    store->playerEarnedScoreForLevel(*level_, "", score);
    store->cowboysKilled(cowboysShot_);

    // Achievements earned by score join those counted during play in the same map. One that was at
    // 60 percent is overwritten with 100, and none can appear twice.
    for (Achievement* achievement : *level_->achievementsForScore(score))
        achievementProgress_[achievement] = kCompletePercent;

    // Entries that are not new: progress short of complete, or earned in an
    // earlier game. They are reported all the same, then dropped.
    std::vector<AchievementProgress::iterator> notNew;
    // This has to run before the results are reported, because afterwards the store could call
    // everything complete here already earned. An entry at 60 percent is marked as not new, as is
    // one at 100 that was earned in an earlier game; one that reached 100 for the first time
    // stays.
    for (auto entry = achievementProgress_.begin(); entry != achievementProgress_.end(); ++entry) {
        const Achievement& achievement = *entry->first;
        if (entry->second < kCompletePercent || store->achievementEarned(*level_, achievement) ||
            store->globalAchievementEarned(achievement))
            notNew.push_back(entry);
    }
    // The reports below can complete the master achievement as a side effect, so whether it was
    // earned is noted first and compared afterwards.
    Achievement* master = level_->getMasterAchievement();
    const bool masterEarnedBefore = master && store->globalAchievementEarned(*master);

    for (const auto& [achievement, percent] : achievementProgress_)
        store->playerEarnedAchievementForLevel(*level_, *achievement, percent);

    // The iterators in notNew must outlive this insertion and the erasing of their neighbours. An
    // ordered map such as std::map guarantees that, while a hash map may rehash and invalidate
    // them.
    if (master && !masterEarnedBefore && store->globalAchievementEarned(*master))
        achievementProgress_[master] = kCompletePercent;
    for (AchievementProgress::iterator entry : notNew)
        achievementProgress_.erase(entry);

    // The menu takes its list of new achievements from achievementProgress_, so the other entries
    // must be gone by now.
    showGameOverMenu();
    isGameOver_ = true;
    if (engine::Layer* main = getMainLayer())
        main->setTouchEnabled(false);
}

void LevelScene::showPauseMenu()
{
    // The game's own answer: a game can be over before endGame(), while its
    // ending plays, and a menu over it would let the player leave unrecorded.
    if (getIsGameOver())
        return;
    // Pausing and stopping the count-down come before the test for an open menu. During a
    // count-down the pause menu is already gone, and if the count-down ran on, its end would
    // resume the game beneath the new menu. The call is qualified because a subclass's pause()
    // leads back to this method.
    LevelScene::pause();
    stopCountDown();
    if (pauseLayer_ || gameOverLayer_)
        return;

    if (engine::Layer* main = getMainLayer())
        main->setTouchEnabled(false);
    PauseLayer* menu = PauseLayer::create(level_, getCurrentScore());
    if (!menu) {
        // Without a menu there would be no way back into the game.
        countDownEnded();
        return;
    }
    pauseLayer_ = menu;
    addChild(menu);
    connectPauseMenu(true);
    AudioPlayer::sharedPlayer()->setBackgroundMusicVolume(kPausedMusicVolume);
}

void LevelScene::connectPauseMenu(bool connect)
{
    using Handler = void (LevelScene::*)(engine::Ref*, engine::ControlEvent);
    // One table serves both connecting and disconnecting, so the two cover the same buttons. It
    // reads pauseLayer_ untested, so a pause menu must exist.
    const std::array<std::pair<engine::ControlButton*, Handler>, 5> buttons = {{
        {pauseLayer_->getBottomButton(), &LevelScene::resumeButtonTapped},
        {pauseLayer_->getRestartButton(), &LevelScene::restartButtonTapped},
        {pauseLayer_->getExitButton(), &LevelScene::exitButtonTapped},
        {pauseLayer_->getInfoButton(), &LevelScene::infoButtonTapped},
        {pauseLayer_->getSettingsButton(), &LevelScene::settingsButtonTapped},
    }};
    for (const auto& entry : buttons) {
        engine::ControlButton* button = entry.first;
        // The lambda below captures the handler by value, as the table is long gone when the
        // button is tapped.
        const Handler handler = entry.second;
        if (!button)
            continue;
        if (connect) {
            button->addTarget(
                this,
                [this, handler](engine::Ref* sender, engine::ControlEvent event) { (this->*handler)(sender, event); },
                engine::ControlEvent::TouchUpInside);
        } else {
            button->removeTarget(this, engine::ControlEvent::TouchUpInside);
        }
    }
}

void LevelScene::hidePauseMenu()
{
    if (!pauseLayer_)
        return;
    // Both calls work through pauseLayer_, so the pointer is cleared last.
    hideAreYouSure();
    connectPauseMenu(false);
    pauseLayer_->removeFromParent();
    pauseLayer_ = nullptr;
}

void LevelScene::resumeButtonTapped(engine::Ref*, engine::ControlEvent)
{
    playEffect(kButtonTapSound);
    hidePauseMenu();
    if (isGameRunning()) {
        countDownResume();
    } else {
        // Without a count-down nothing else brings the music back from its
        // paused volume.
        countDownEnded();
        resumeBackgroundMusic();
    }
}

void LevelScene::restartButtonTapped(engine::Ref*, engine::ControlEvent)
{
    playEffect(kButtonTapSound);
    showAreYouSure(&LevelScene::restartGame);
}

void LevelScene::exitButtonTapped(engine::Ref*, engine::ControlEvent)
{
    playEffect(kButtonTapSound);
    showAreYouSure(&LevelScene::cancelGame);
}

void LevelScene::infoButtonTapped(engine::Ref*, engine::ControlEvent)
{
    playEffect(kButtonTapSound);
    // The pause menu stays open beneath the tutorial, and tutorialLayerDidFinish() turns its
    // touches back on.
    if (pauseLayer_)
        pauseLayer_->setTouchEnabled(false);
    showTutorial();
}

void LevelScene::settingsButtonTapped(engine::Ref*, engine::ControlEvent)
{
    playEffect(kButtonTapSound);
    if (settingsMenu_)
        return;
    MenuSettingsLayer* menu = MenuSettingsLayer::create();
    if (!menu)
        return;
    if (pauseLayer_)
        pauseLayer_->setTouchEnabled(false);
    settingsMenu_ = menu;
    menu->setDelegate(this);
    const float h = getContentSize().height;
    // The menu starts exactly one scene height down, out of sight: at y = -1000 for a height of
    // 1000. The slide is given the point past its goal first and the resting place second.
    menu->setPosition({0, -h});
    addChild(menu);
    menu->runAction(MenuSlide::create({0, MenuSlide::kOvershoot}, {0, 0}));
    playEffect(kMenuSwipeUpSound);
}

void LevelScene::menuDoneButtonTapped(MenuLayer* menu)
{
    if (!menu)
        return;
    playEffect(kButtonTapSound);
    const float h = getContentSize().height;
    // The menu stops reporting here before it slides out, so it is closed only once.
    menu->setDelegate(nullptr);
    // With a height of 1000 and an overshoot of 20 the points are y = -1020 and then y = -1000.
    // The node takes itself out of the scene only after the slide, while settingsMenu_ is cleared
    // below at once, so the menu can be opened again meanwhile.
    menu->runAction(engine::Sequence::create(MenuSlide::create({0, -MenuSlide::kOvershoot - h}, {0, -h}),
                                             engine::RemoveSelf::create()));
    if (pauseLayer_)
        pauseLayer_->setTouchEnabled(true);
    playEffect(kMenuSwipeDownSound);
    if (menu == settingsMenu_)
        settingsMenu_ = nullptr;
}

// Asks before an action that ends the current game. The action is only stored here;
// areYouSureYesTapped() runs it, and the No button drops it.
void LevelScene::showAreYouSure(void (LevelScene::*action)())
{
    if (!pauseLayer_)
        return;
    // Tapping restart and then exit replaces the first question, so one panel is up at a time and
    // it belongs to the latest action.
    if (areYouSurePanel_) {
        areYouSurePanel_->removeFromParent();
        areYouSurePanel_ = nullptr;
    }
    const engine::Size& size = getContentSize();
    engine::ColorLayer* panel = engine::ColorLayer::create(kAreYouSureColor, size.width, size.height / 3);
    LocalizedLabel* question = LocalizedLabel::create("AreYouSure", MenuFont::kFile, 20 * MenuFont::scale());
    RoundButton* yes = RoundButton::create(kAreYouSureYesImage);
    RoundButton* no = RoundButton::create(kAreYouSureNoImage);
    if (!panel || !question || !yes || !no)
        return;
    areYouSureAction_ = action;

    // The tick stands right of the centre line, the cross left of it, the
    // question above both; the three together are centred in the panel.
    const engine::Size& panelSize = panel->getContentSize();
    const float tickHeight = yes->getContentSize().height;
    const float total = question->getContentSize().height + tickHeight + kAreYouSureGap;
    // With a panel 300 high, a question of 40 and buttons of 100, the total is 200 and y0 is 50.
    // The buttons then reach from 50 to 150 and the question from 210 to 250, leaving 50 above it.
    const float y0 = (panelSize.height - total) / 2;
    question->setColor(kAreYouSureTextColor);
    question->setAnchorPoint({0.5f, 0});
    question->setPosition({panelSize.width / 2, y0 + tickHeight + kAreYouSureGap});
    yes->setAnchorPoint({0, 0});
    yes->setPosition({panelSize.width / 2, y0});
    no->setAnchorPoint({1, 0});
    no->setPosition({panelSize.width / 2, y0});
    yes->addTarget(
        this, [this](engine::Ref* sender, engine::ControlEvent event) { areYouSureYesTapped(sender, event); },
        engine::ControlEvent::TouchUpInside);
    no->addTarget(
        this, [this](engine::Ref* sender, engine::ControlEvent event) { areYouSureNoTapped(sender, event); },
        engine::ControlEvent::TouchUpInside);
    panel->addChild(question);
    panel->addChild(yes);
    panel->addChild(no);

    // The panel is a third of the scene high and starts a third of the way up, so it covers the
    // middle third.
    panel->setPosition({0, size.height / 3});
    pauseLayer_->addChild(panel);
    areYouSurePanel_ = panel;
    pauseLayer_->setConfirmationShown(true);
}

void LevelScene::hideAreYouSure()
{
    if (areYouSurePanel_) {
        areYouSurePanel_->removeFromParent();
        areYouSurePanel_ = nullptr;
    }
    if (pauseLayer_)
        pauseLayer_->setConfirmationShown(false);
}

void LevelScene::areYouSureYesTapped(engine::Ref*, engine::ControlEvent)
{
    playEffect(kButtonTapSound);
    // restartGame() takes down the pause menu and this panel on its way, through restart() and
    // hidePauseMenu(). cancelGame() leaves both in place and pops the scene.
    void (LevelScene::*action)() = areYouSureAction_;
    if (action)
        (this->*action)();
    areYouSureAction_ = nullptr;
}

void LevelScene::areYouSureNoTapped(engine::Ref*, engine::ControlEvent)
{
    playEffect(kAreYouSureNoSound);
    hideAreYouSure();
    areYouSureAction_ = nullptr;
}

void LevelScene::restartGame()
{
    // The old event is ended before restart() logs a new one under the same key; in the reverse
    // order the new game's event would be the one closed.
    Analytics::endTimedEvent(playedGameAnalyticsKey().c_str(),
                             {{kAnalyticsEndReasonParameter, kAnalyticsEndReasonRestarted}});
    restart();
    resumeBackgroundMusic();
}

void LevelScene::cancelGame()
{
    Analytics::endTimedEvent(playedGameAnalyticsKey().c_str(),
                             {{kAnalyticsEndReasonParameter, kAnalyticsEndReasonQuit}});
    AudioPlayer::sharedPlayer()->setBackgroundMusicVolume(1);
    popSceneFaded();
}

void LevelScene::countDownResume()
{
    // Ends a count-down still in progress, so that one set of labels and one tagged action exist
    // at a time.
    stopCountDown();

    const engine::Size& size = getContentSize();
    const engine::Point centre(size.width / 2, size.height / 2);
    countDownLabels_ = engine::Array<engine::Label>::createWithCapacity(kCountDownTexts.size());
    for (std::size_t i = 0; i < kCountDownTexts.size(); ++i) {
        engine::Label* label = engine::Label::create(kCountDownTexts[i], MenuFont::kFile, 20 * MenuFont::scale());
        // A label that cannot be made is left out; the count-down keeps its timing, which does not
        // depend on the labels.
        if (!label)
            continue;
        label->setColor(kCountDownColor);
        label->setVisible(false);
        label->setPosition(centre);
        addChild(label, kCountDownLabelZOrder);
        countDownLabels_->addObject(label);
        // "ready" at once, "steady" after 1 s, "play" after 2 s.
        label->runAction(engine::Sequence::create(engine::DelayTime::create(static_cast<float>(i)),
                                                  engine::Show::create(),
                                                  engine::FadeOut::create(kCountDownFadeSeconds),
                                                  engine::RemoveSelf::create()));
    }

    // Play and music come back at 2 s, just as "play" appears, and the cleaning up follows at 3 s,
    // when that label has faded. The tag lets stopCountDown() cancel whatever remains.
    engine::Action* countDown = engine::Sequence::create(
        engine::DelayTime::create(kCountDownSeconds), engine::CallFunc::create([this] { countDownEnded(); }),
        engine::CallFunc::create([this] { resumeBackgroundMusic(); }),
        engine::DelayTime::create(kCountDownFadeSeconds), engine::CallFunc::create([this] { stopCountDown(); }));
    countDown->setTag(kCountDownActionTag);
    runAction(countDown);
    // The scene is paused: its actions run for the count-down while its
    // schedules (the game's own timers) stay held until countDownEnded().
    getActionManager()->resumeTarget(this);

    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    // The count-down is meant in real seconds: at a time scale of 2 it would be over in half the
    // time. The scale found here is put back by stopCountDown().
    savedTimeScale_ = scheduler->getTimeScale();
    scheduler->setTimeScale(1);
}

// Also the direct way back into play without a count-down, used when no game is running or the
// pause menu could not be made.
void LevelScene::countDownEnded()
{
    resume();
    if (engine::Layer* main = getMainLayer())
        main->setTouchEnabled(true);
}

void LevelScene::stopCountDown()
{
    engine::Director::getInstance()->getScheduler()->setTimeScale(savedTimeScale_);
    savedTimeScale_ = 1;
    if (countDownLabels_) {
        for (engine::Label* label : *countDownLabels_)
            label->removeFromParent();
        countDownLabels_ = nullptr;
    }
    // When the count-down runs its full course, this stops the very action whose last step is
    // making the call, so it comes after the rest of the work.
    stopActionByTag(kCountDownActionTag);
}

void LevelScene::resumeBackgroundMusic()
{
    AudioPlayer::sharedPlayer()->setBackgroundMusicVolume(1);
}

void LevelScene::showGameOverMenu()
{
    // endGame() has already erased the entries that are not new, so every key left in the map is
    // an achievement to highlight.
    engine::Set<Achievement>* earned = engine::Set<Achievement>::create();
    for (const auto& entry : achievementProgress_)
        earned->addObject(entry.first);
    const GameScore* record = GameScore::create("", clampToScore(getCurrentScore()), GameApplication::currentTime());
    GameOverLayer* menu = GameOverLayer::create(level_, *record, earned);
    if (!menu)
        return;
    gameOverLayer_ = menu;
    addChild(menu);
    menu->setDelegate(this);
    // Setting the size also makes the sheet lay itself out, here to the main layer's size.
    if (engine::Layer* main = getMainLayer())
        menu->setContentSize(main->getContentSize());
}

void LevelScene::gameOverPlayAgainButtonTapped(GameOverLayer* layer)
{
    // Clearing the pointer below makes this test reject a second tap from the same menu, which
    // would otherwise restart the game again.
    if (!layer || layer != gameOverLayer_)
        return;
    gameOverLayer_ = nullptr;
    layer->setDelegate(nullptr);
    layer->removeFromParent();
    restart();
    // endGame() turned these touches off and restart() does not turn them on.
    if (engine::Layer* main = getMainLayer())
        main->setTouchEnabled(true);
}

void LevelScene::gameOverExitButtonTapped(GameOverLayer*)
{
    AudioPlayer::sharedPlayer()->setBackgroundMusicVolume(1);
    popSceneFaded();
}

void LevelScene::showTutorial()
{
    // Qualified so that a subclass's pause(), which shows the pause menu, is not called.
    LevelScene::pause();
    TutorialLayer* tutorial = TutorialLayer::create(level_);
    if (!tutorial) {
        // With no tutorial to wait for, its end is handled at once; otherwise the game or the
        // pause menu would stay blocked.
        tutorialLayerDidFinish(nullptr);
        return;
    }
    tutorialLayer_ = tutorial;
    tutorial->setDelegate(this);
    addChild(tutorial);
}

void LevelScene::tutorialLayerDidFinish(TutorialLayer* tutorial)
{
    if (tutorial) {
        tutorial->setDelegate(nullptr);
        tutorial->removeFromParent();
        if (tutorial == tutorialLayer_)
            tutorialLayer_ = nullptr;
    }
    // A tutorial opened from the pause menu returns to that menu with the game still paused. One
    // shown on entering the scene leads into play.
    if (pauseLayer_)
        pauseLayer_->setTouchEnabled(true);
    else
        resume();
}

void LevelScene::backButtonTapped()
{
    // Closes whatever lies on top, one layer per press: the tutorial, then what covers the pause
    // menu, then the game-over menu's list. On a bare pause menu the key asks the exit question
    // and the next press withdraws it. During play it opens the pause menu.
    if (tutorialLayer_) {
        tutorialLayer_->back();
        return;
    }
    if (pauseLayer_) {
        if (settingsMenu_)
            menuDoneButtonTapped(settingsMenu_);
        else if (AchievementsLayer* list = pauseLayer_->getAchievementsLayer())
            pauseLayer_->achievementsLayerDidFinish(list);
        else if (areYouSurePanel_)
            hideAreYouSure();
        else
            exitButtonTapped(nullptr, engine::ControlEvent::TouchUpInside);
        return;
    }
    if (gameOverLayer_) {
        if (AchievementsLayer* list = gameOverLayer_->getAchievementsLayer())
            gameOverLayer_->achievementsLayerDidFinish(list);
        else
            gameOverExitButtonTapped(gameOverLayer_);
        return;
    }
    showPauseMenu();
}

std::string LevelScene::playedGameAnalyticsKey() const
{
    return Analytics::playedEventName(level_->getKey());
}

void LevelScene::loadChallenges(engine::Ref*)
{
    GameKit* gameKit = GameInfoManager::sharedManager()->getGameKit();
    if (!gameKit)
        return;
    // Kept so that the destructor can cancel a request that is still under way with this scene as
    // its delegate.
    gameKit_ = gameKit;
    gameKit->loadScores(*level_, GameKitScoresPlayerScopeFriends, GameKitScoresTimeScopeAllTime, this);
}

void LevelScene::gameKitDidLoadScores(engine::Array<GameScore>* scores, GameKitScoresPlayerScope playerScope,
                                      GameKitScoresTimeScope timeScope)
{
    challengesLoaded(scores, playerScope, timeScope);
}

void LevelScene::challengesLoaded(engine::Array<GameScore>* scores, GameKitScoresPlayerScope,
                                  GameKitScoresTimeScope)
{
    // The answer may arrive in the middle of a game; the remaining challenges then start afresh
    // from the new list.
    challenges_ = scores;
    resetRemainingChallenges();
}

void LevelScene::resetRemainingChallenges()
{
    // Nothing loaded and an empty list both end as null, which popBeatenChallenges() treats as
    // nothing left to beat.
    if (!challenges_ || challenges_->empty()) {
        remainingChallenges_ = nullptr;
        return;
    }
    // Beaten challenges are removed from this copy, so challenges_ stays whole for the next game.
    engine::Array<GameScore>* copy = engine::Array<GameScore>::createWithCapacity(challenges_->count());
    for (GameScore* challenge : *challenges_)
        copy->addObject(challenge);
    remainingChallenges_ = copy;
}

// Relies on the scores being ordered from highest to lowest, so the easiest challenge is last.
// With 900, 500 and 200 remaining, a score of 600 returns 200 and 500 and leaves 900. An equal
// score counts as beaten, and a challenge is returned once per game.
engine::Array<GameScore>* LevelScene::popBeatenChallenges(long score)
{
    engine::Array<GameScore>* beaten = engine::Array<GameScore>::create();
    while (remainingChallenges_ && !remainingChallenges_->empty()) {
        GameScore* lowest = remainingChallenges_->lastObject();
        if (lowest->getScore() > score)
            break;
        beaten->addObject(lowest);
        remainingChallenges_->removeLastObject();
    }
    return beaten;
}

void LevelScene::incrementContinuousAchievement(Achievement* achievement, long n)
{
    if (!achievement || n <= 0)
        return;
    // The first step in a game starts from the stored percentage; later ones build on the map's
    // entry, since the store hears of them only in endGame().
    auto entry = achievementProgress_.find(achievement);
    const double current = entry != achievementProgress_.end()
                               ? entry->second
                               : GameInfoManager::sharedManager()->achievementPercentCompleted(*level_, *achievement);
    // An achievement already complete in the store is not entered in the map at all.
    if (current >= kCompletePercent)
        return;
    const int required = achievement->getPointsRequired();
    // The cast keeps the division from being done in integers: 1 point of 40 required adds 2.5
    // percent, where 1 / 40 would give 0. From 99 percent that makes 101.5, which is capped at 100
    // below. A requirement of zero or less completes the achievement at once.
    const double next =
        required > 0 ? current + static_cast<double>(n) / required * kCompletePercent : kCompletePercent;
    achievementProgress_[achievement] = std::min(next, kCompletePercent);
}

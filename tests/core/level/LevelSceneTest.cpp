/*
 * Plays the fixture's tap level through tutorial, pause, count-down, confirmation, game over and
 * challenges, and checks what the scene shows and what it leaves in the store. LevelTest starts as
 * a first visit, while PlayingLevelTest enters with the tutorial already seen and a tick counter
 * on the layer that tells a running game from a paused one. Time scale, music volume, stored
 * scores and the host's call log are shared objects outside the scene. Tests that count host calls
 * therefore clear the log right before the step they measure.
 */
#include "LevelFixture.h"

#include "level/GameOverLayer.h"
#include "level/PauseLayer.h"
#include "level/TutorialLayer.h"
#include "menus/MenuLayer.h"
#include "model/GameScore.h"
#include "platform/GameKit.h"
#include "widgets/GoldBadge.h"
#include "widgets/MenuButton.h"
#include "widgets/RoundButton.h"

#include "engine/audio/AudioEngine.h"
#include "engine/io/NotificationCenter.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/Label.h"
#include "engine/render/TextureCache.h"
#include "engine/time/Scheduler.h"

#include <algorithm>

namespace {

// Ends in the key that TapLevel hands to its base class; with another ending the flag would not
// belong to this level.
constexpr char kTutorialKey[] = "Tutorial_coin_shooter";

float musicVolume()
{
    return engine::AudioEngine::shared()->getBackgroundMusicVolume();
}

engine::Scheduler* scheduler()
{
    return engine::Director::getInstance()->getScheduler();
}

// Sorted, so that a test can compare with a written list without depending on the order of the
// set.
std::vector<std::string> keys(const engine::Set<Achievement>* set)
{
    std::vector<std::string> result;
    for (const Achievement* achievement : *set)
        result.push_back(achievement->getKey());
    std::sort(result.begin(), result.end());
    return result;
}

} // namespace

// A level entered before: no tutorial, the game running and counting ticks
// of the layer's own schedule.
class PlayingLevelTest : public LevelTest {
protected:
    void SetUp() override
    {
        LevelTest::SetUp();
        // Has to be set before enter(), which would otherwise bring up the tutorial and leave the
        // game waiting.
        engine::KeyValueStore::shared()->setBool(kTutorialKey, true);
        enter();
        // Scheduled on the layer, not on the scene or the test, so the count stands still when the
        // layer is paused. By now the layer has been restarted once, which is why a later restart
        // is expected to make two.
        scene_->tapLayer()->schedule([this](float) { ++ticks_; }, "tick");
        frame();
    }

    // Taps the real button instead of calling pause(), so the touch path is tested along with it.
    void pauseWithButton() { tap(scene_->getLevelLayer()->getPauseButton()); }

    int ticks_ = 0;
};

TEST_F(LevelTest, TheTutorialShowsOnTheFirstVisitOnlyAndTheGameStartsAfterIt)
{
    TapLevelScene* first = enter();
    ASSERT_NE(first->getTutorialLayer(), nullptr);
    // The flag is stored while the tutorial is still up, not when it is finished, so a visit
    // broken off halfway counts too.
    EXPECT_TRUE(engine::KeyValueStore::shared()->getBool(kTutorialKey));
    EXPECT_FALSE(first->getMainLayer()->isTouchEnabled());
    EXPECT_TRUE(first->isPaused());
    // The start is scheduled with no delay and would run within these frames if the paused scene
    // did not hold it.
    frames(5);
    EXPECT_EQ(first->tapLayer()->restarts, 0) << "the game waits for the tutorial";

    tap(first->getTutorialLayer()->getSkipButton());
    EXPECT_EQ(first->getTutorialLayer(), nullptr);
    frames(2);
    EXPECT_EQ(first->tapLayer()->restarts, 1);
    EXPECT_TRUE(first->getMainLayer()->isTouchEnabled());

    // A new scene with a new layer, so its restart count begins at zero and the one restart is its
    // own.
    TapLevelScene* second = enter();
    EXPECT_EQ(second->getTutorialLayer(), nullptr);
    EXPECT_EQ(second->tapLayer()->restarts, 1);
}

TEST_F(PlayingLevelTest, ResumingCountsDownAndPlayResumesTwoSecondsLaterAtTheSavedTimeScale)
{
    // The game runs in slow motion; pausing stops any count-down, which puts
    // the saved time scale back, so the menus run at normal speed.
    scheduler()->setTimeScale(0.5f);
    pauseWithButton();
    ASSERT_NE(scene_->getPauseLayer(), nullptr);
    EXPECT_FLOAT_EQ(scheduler()->getTimeScale(), 1.0f);
    EXPECT_FLOAT_EQ(musicVolume(), LevelScene::kPausedMusicVolume);
    EXPECT_FALSE(scene_->getMainLayer()->isTouchEnabled());
    // Read after the tap, because the tap runs frames of its own in which the counter may still
    // move.
    const int pausedTicks = ticks_;
    frames(10);
    EXPECT_EQ(ticks_, pausedTicks);

    tap(scene_->getPauseLayer()->getBottomButton());
    EXPECT_EQ(scene_->getPauseLayer(), nullptr);
    ASSERT_NE(scene_->getCountDownLabels(), nullptr);
    ASSERT_EQ(scene_->getCountDownLabels()->count(), 3u);
    EXPECT_EQ(scene_->getCountDownLabels()->objectAt(2)->getString(), "play");
    EXPECT_NE(scene_->getActionByTag(LevelScene::kCountDownActionTag), nullptr);
    EXPECT_FLOAT_EQ(scheduler()->getTimeScale(), 1.0f) << "the count-down runs at normal speed";
    // The 0.5 from before the pause is gone: pausing had already put back 1, and that is what
    // resuming saved.
    EXPECT_FLOAT_EQ(scene_->getSavedTimeScale(), 1.0f);

    // Something speeds the clock up during the count-down: its end restores
    // the saved scale all the same.
    scheduler()->setTimeScale(2.0f);
    // At double speed 0.95 s of frames are 1.9 s of count-down. The 0.05 s at normal speed make it
    // 1.95 s, which together with the tap's frame is still short of the two seconds; the 0.1 s
    // further down goes past them.
    runFor(0.95f);
    scheduler()->setTimeScale(1.0f);
    // The resume tap ran one frame of the count-down already.
    runFor(0.05f);
    EXPECT_EQ(ticks_, pausedTicks);
    EXPECT_FALSE(scene_->getMainLayer()->isTouchEnabled());
    EXPECT_FALSE(scene_->getCountDownLabels()->objectAt(2)->isVisible());
    runFor(0.1f);
    EXPECT_GT(ticks_, pausedTicks);
    EXPECT_TRUE(scene_->getMainLayer()->isTouchEnabled());
    // The "play" label appears in the same step that lets the game run and turns the music up
    // again.
    EXPECT_TRUE(scene_->getCountDownLabels()->objectAt(2)->isVisible());
    EXPECT_FLOAT_EQ(musicVolume(), 1.0f);

    // The labels outlive the start of play for a moment. At triple speed 0.4 s are 1.2 s of
    // scheduler time, enough for the count-down to finish, remove them and overwrite the 3 with
    // the saved scale.
    scheduler()->setTimeScale(3.0f);
    runFor(0.4f);
    EXPECT_EQ(scene_->getCountDownLabels(), nullptr);
    EXPECT_EQ(scene_->getActionByTag(LevelScene::kCountDownActionTag), nullptr);
    EXPECT_FLOAT_EQ(scheduler()->getTimeScale(), 1.0f) << "back to the saved scale";
}

TEST_F(PlayingLevelTest, GoingToTheBackgroundDuringTheCountDownPausesAndRestoresTheTimeScale)
{
    pauseWithButton();
    tap(scene_->getPauseLayer()->getBottomButton());
    runFor(1);
    // A scale set during the count-down, which the pause has to throw away in favour of the saved
    // 1.
    scheduler()->setTimeScale(0.75f);

    // Asked twice, as may happen when two causes for a pause meet; the second call must not stack
    // another menu.
    scene_->showPauseMenu();
    scene_->showPauseMenu();
    EXPECT_NE(scene_->getPauseLayer(), nullptr);
    // Counts the children, since getPauseLayer() returns a single pointer and would not reveal a
    // second menu.
    EXPECT_EQ(std::count_if(scene_->getChildren().begin(), scene_->getChildren().end(),
                            [](const auto& child) { return dynamic_cast<PauseLayer*>(child.get()) != nullptr; }),
              1);
    EXPECT_EQ(scene_->getCountDownLabels(), nullptr);
    EXPECT_EQ(scene_->getActionByTag(LevelScene::kCountDownActionTag), nullptr);
    EXPECT_FLOAT_EQ(scheduler()->getTimeScale(), 1.0f);
    const int pausedTicks = ticks_;
    // Longer than the whole count-down, so one that was still running would have set the ticks
    // going again.
    runFor(3);
    EXPECT_EQ(ticks_, pausedTicks);
}

TEST_F(PlayingLevelTest, ResumingBeforeTheGameRunsSkipsTheCountDown)
{
    // This is what isGameRunning() answers. It is set before the resume tap, which then has no
    // play to lead back into and lets go at once.
    scene_->running = false;
    pauseWithButton();
    // The written number pins the value of the paused volume, where the count-down test compares
    // with the constant.
    EXPECT_FLOAT_EQ(musicVolume(), 0.25f);
    tap(scene_->getPauseLayer()->getBottomButton());
    EXPECT_EQ(scene_->getCountDownLabels(), nullptr);
    EXPECT_TRUE(scene_->getMainLayer()->isTouchEnabled());
    EXPECT_FLOAT_EQ(musicVolume(), 1.0f);
    const int resumedTicks = ticks_;
    // A single frame is enough to tell an immediate resume from one that waits two seconds.
    frame();
    EXPECT_GT(ticks_, resumedTicks);
}

TEST_F(PlayingLevelTest, RestartIsConfirmedOnTheAreYouSurePanel)
{
    pauseWithButton();
    PauseLayer* menu = scene_->getPauseLayer();
    tap(menu->getRestartButton());
    ASSERT_NE(scene_->getAreYouSurePanel(), nullptr);
    // The menu stays visible behind the panel, so its buttons are switched off until the question
    // is answered.
    EXPECT_FALSE(menu->getRestartButton()->isEnabled());
    EXPECT_FALSE(menu->getExitButton()->isEnabled());

    // The panel's two buttons are told apart by their horizontal anchor: 1 is the one that
    // cancels, 0 the one that confirms. The exact comparison works because both values are whole
    // numbers. Gives nullptr if no button matches.
    auto panelButton = [this](float anchorX) {
        for (const auto& child : scene_->getAreYouSurePanel()->getChildren()) {
            if (auto* button = dynamic_cast<RoundButton*>(child.get()); button && button->getAnchorPoint().x == anchorX)
                return button;
        }
        // The cast gives both returns the same type, without which the lambda's return type could
        // not be deduced.
        return static_cast<RoundButton*>(nullptr);
    };
    tap(panelButton(1));
    EXPECT_EQ(scene_->getAreYouSurePanel(), nullptr);
    EXPECT_TRUE(menu->getRestartButton()->isEnabled());
    EXPECT_EQ(effectsPlayed().back(), "UI/UI-BUTTON_CLICKS-12");

    tap(menu->getRestartButton());
    // Cleared after the panel is open, so that only what the confirmation itself reports is
    // counted.
    engine::HostBridge::getInstance()->clearCallLog();
    tap(panelButton(0));
    EXPECT_EQ(scene_->getPauseLayer(), nullptr);
    // One restart from entering the level and one from the confirmed button.
    EXPECT_EQ(scene_->tapLayer()->restarts, 2);
    EXPECT_FALSE(scene_->isPaused());
    EXPECT_FLOAT_EQ(musicVolume(), 1.0f);

    // A restart closes the timed event of the old game first and then opens one for the new game.
    // The other way round, the end would hit the new event of the same level.
    const auto calls = analyticsCalls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].method, "endTimedEventWithParametersJNI");
    EXPECT_EQ(std::get<std::string>(calls[0].args.at(0)), "Played coin_shooter");
    EXPECT_EQ(std::get<std::vector<std::string>>(calls[0].args.at(2)), std::vector<std::string>{"Restarted"});
    EXPECT_EQ(calls[1].method, "logEventWithParametersTimedJNI");
    EXPECT_EQ(std::get<bool>(calls[1].args.at(3)), true);
}

TEST_F(PlayingLevelTest, ExitIsConfirmedAndLeavesForTheSceneBelow)
{
    pauseWithButton();
    tap(scene_->getPauseLayer()->getExitButton());
    ASSERT_NE(scene_->getAreYouSurePanel(), nullptr);
    engine::HostBridge::getInstance()->clearCallLog();
    for (const auto& child : scene_->getAreYouSurePanel()->getChildren()) {
        if (auto* button = dynamic_cast<RoundButton*>(child.get()); button && button->getAnchorPoint().x == 0)
            tap(button);
    }
    // Leaves time for the way back to the scene below to finish.
    runFor(0.5f);
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), below_.get());
    EXPECT_FLOAT_EQ(musicVolume(), 1.0f);
    const auto calls = analyticsCalls();
    // Leaving only closes the timed event; unlike a restart it opens no new one.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(std::get<std::vector<std::string>>(calls[0].args.at(2)), std::vector<std::string>{"Quit"});
}

TEST_F(PlayingLevelTest, LeavingLetsGoOfThePicturesOnlyTheSceneShowedOnceItIsGone)
{
    engine::TextureCache* cache = engine::TextureCache::getInstance();
    // Shows that the picture is cached while the scene is up; without this the nullptr at the end
    // would prove nothing.
    ASSERT_NE(cache->getTextureForKey(LevelLayer::kPauseButtonImage), nullptr);
    pauseWithButton();
    tap(scene_->getPauseLayer()->getExitButton());
    ASSERT_NE(scene_->getAreYouSurePanel(), nullptr);
    for (const auto& child : scene_->getAreYouSurePanel()->getChildren()) {
        if (auto* button = dynamic_cast<RoundButton*>(child.get()); button && button->getAnchorPoint().x == 0)
            tap(button);
    }
    // Only the director holds the scene now, as in the game.
    scene_ = nullptr;
    runFor(0.5f);
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), below_.get());
    // The scene below does not show the pause button, so nothing keeps its picture once the play
    // scene is destroyed.
    EXPECT_EQ(cache->getTextureForKey(LevelLayer::kPauseButtonImage), nullptr);
}

TEST_F(PlayingLevelTest, TheBackKeyStepsBackOneLayerAtATime)
{
    pressBack();
    ASSERT_NE(scene_->getPauseLayer(), nullptr) << "during play it pauses";
    pressBack();
    ASSERT_NE(scene_->getAreYouSurePanel(), nullptr) << "on the pause menu it asks before leaving";
    pressBack();
    EXPECT_EQ(scene_->getAreYouSurePanel(), nullptr) << "with the confirmation up it closes only that";
    EXPECT_NE(scene_->getPauseLayer(), nullptr);

    tap(scene_->getPauseLayer()->getSettingsButton());
    ASSERT_NE(scene_->getSettingsMenu(), nullptr);
    // The settings slide in; the position is only compared after they have arrived.
    runFor(0.3f);
    EXPECT_EQ(scene_->getSettingsMenu()->getPosition(), engine::Point(0, 0));
    EXPECT_FALSE(scene_->getPauseLayer()->getBottomButton()->isEnabled());
    // The scene forgets the menu as soon as it is closed, while the menu is still sliding out.
    // This reference keeps it alive so the test can see it lose its parent at the end.
    engine::RefPtr<MenuLayer> settings = scene_->getSettingsMenu();
    pressBack();
    EXPECT_EQ(scene_->getSettingsMenu(), nullptr);
    EXPECT_TRUE(scene_->getPauseLayer()->getBottomButton()->isEnabled());
    EXPECT_NE(scene_->getPauseLayer(), nullptr);
    runFor(0.3f);
    EXPECT_EQ(settings->getParent(), nullptr);

    // The same tutorial as on a first visit, this time opened over the pause menu, so finishing it
    // must lead back to the menu and not into the game.
    tap(scene_->getPauseLayer()->getInfoButton());
    ASSERT_NE(scene_->getTutorialLayer(), nullptr);
    pressBack();
    EXPECT_EQ(scene_->getTutorialLayer(), nullptr) << "back on the first page finishes the tutorial";
    EXPECT_TRUE(scene_->getPauseLayer()->getBottomButton()->isEnabled());
    EXPECT_TRUE(scene_->isPaused()) << "the pause menu is still up";
}

TEST_F(PlayingLevelTest, EndingTheGameRecordsTheScoreAndShowsOnlyTheNewAchievements)
{
    GameInfoManager* store = GameInfoManager::sharedManager();
    // Index 5 is tp06. It is already stored as complete, and the game below reports it again.
    Achievement* earnedBefore = level_->getAchievements()->objectAt(5);
    store->playerEarnedAchievementForLevel(*level_, *earnedBefore, 100);

    scene_->score = 250;
    scene_->setCowboysShot(3);
    AchievementProgress& progress = scene_->getAchievementProgress();
    progress[level_->getAchievements()->objectAt(4)] = 100;
    progress[earnedBefore] = 100;
    // 10 of the 20 points tp04 needs, so 50 percent.
    scene_->incrementContinuousAchievement(level_->progressive(), 10);
    engine::HostBridge::getInstance()->clearCallLog();

    // The tap reaches pointTapped(), which ends the game with the score set above.
    tapWorld({kWidth / 2, kHeight / 2});
    ASSERT_TRUE(scene_->getIsGameOver());
    GameOverLayer* menu = scene_->getGameOverLayer();
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(scene_->getMainLayer()->isTouchEnabled());
    // 250 passes the marks at 100 and 200 but not the one at 300, and tp05 was completed in this
    // game. tp04 is only half done, and tp06 is left out because it was earned before.
    EXPECT_EQ(keys(menu->getAchievementsEarned()), (std::vector<std::string>{"tp01", "tp02", "tp05"}));
    ASSERT_NE(menu->getBadge(), nullptr);
    // The badge counts the new achievements, the same three as in the list.
    EXPECT_EQ(menu->getBadge()->getValue(), 3u);
    EXPECT_EQ(menu->getFinalScore()->getScore(), 250);
    EXPECT_EQ(menu->getContentSize(), scene_->getMainLayer()->getContentSize());

    EXPECT_EQ(store->topScoreForLevel(*level_)->getScore(), 250);
    EXPECT_EQ(store->getGameStat("cowboys_shot", 0).getValue(), 3);
    EXPECT_TRUE(store->achievementEarned(*level_, *level_->getAchievements()->objectAt(1)));
    EXPECT_FALSE(store->achievementEarned(*level_, *level_->getAchievements()->objectAt(2)));
    EXPECT_DOUBLE_EQ(store->achievementPercentCompleted(*level_, *level_->progressive()), 50);
    // The master needs the level's other achievements complete, and several are still open here.
    EXPECT_FALSE(store->globalAchievementEarned(*level_->getMasterAchievement()));

    const auto calls = analyticsCalls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls[0].method, "endTimedEventWithParametersJNI");
    EXPECT_EQ(std::get<std::vector<std::string>>(calls[0].args.at(1)),
              (std::vector<std::string>{"End Reason", "Score"}));
    EXPECT_EQ(std::get<std::vector<std::string>>(calls[0].args.at(2)),
              (std::vector<std::string>{"Finished", "250"}));

    // The game over menu is up, so the request must be ignored rather than lay a pause menu on
    // top.
    scene_->showPauseMenu();
    EXPECT_EQ(scene_->getPauseLayer(), nullptr) << "nothing pauses a game that is over";

    // Plays again: progress and the cowboy count start from nothing, so the next game cannot be
    // credited with this one's results.
    tap(menu->getBottomButton());
    EXPECT_EQ(scene_->getGameOverLayer(), nullptr);
    EXPECT_FALSE(scene_->getIsGameOver());
    EXPECT_TRUE(scene_->getAchievementProgress().empty());
    EXPECT_EQ(scene_->getCowboysShot(), 0);
    EXPECT_EQ(scene_->tapLayer()->restarts, 2);
    EXPECT_TRUE(scene_->getMainLayer()->isTouchEnabled());
}

TEST_F(PlayingLevelTest, TheGameThatCompletesTheLevelAlsoShowsTheMaster)
{
    GameInfoManager* store = GameInfoManager::sharedManager();
    // Stores tp03 to tp09 as complete. That leaves tp01 and tp02, which a score of 200 earns
    // together, and with all nine done the master tp00 comes in the same game.
    for (std::size_t i = 2; i < 9; ++i)
        store->playerEarnedAchievementForLevel(*level_, *level_->getAchievements()->objectAt(i), 100);
    scene_->score = 200;
    tapWorld({kWidth / 2, kHeight / 2});
    ASSERT_NE(scene_->getGameOverLayer(), nullptr);
    EXPECT_EQ(keys(scene_->getGameOverLayer()->getAchievementsEarned()),
              (std::vector<std::string>{"tp00", "tp01", "tp02"}));

    tap(scene_->getGameOverLayer()->getBottomButton());
    // High enough for tp03 as well, but that one was stored beforehand, so the list stays empty.
    scene_->score = 300;
    tapWorld({kWidth / 2, kHeight / 2});
    EXPECT_EQ(scene_->getGameOverLayer()->getAchievementsEarned()->count(), 0u)
        << "every score achievement and the master were earned before";
}

TEST_F(PlayingLevelTest, ProgressiveAchievementsAreCappedAtExactlyOneHundred)
{
    GameInfoManager* store = GameInfoManager::sharedManager();
    Achievement* progressive = level_->progressive(); // 20 points: 5 percent each
    store->playerEarnedAchievementForLevel(*level_, *progressive, 95);
    AchievementProgress& progress = scene_->getAchievementProgress();

    // Zero and negative amounts must not even create an entry in the progress map.
    scene_->incrementContinuousAchievement(progressive, 0);
    scene_->incrementContinuousAchievement(progressive, -3);
    EXPECT_EQ(progress.count(progressive), 0u);
    // Two points are 10 percent on top of the stored 95. The sum of 105 is cut to 100, and
    // compared exactly, because completion may be tested with == 100.
    scene_->incrementContinuousAchievement(progressive, 2);
    EXPECT_EQ(progress.at(progressive), 100.0);
    scene_->incrementContinuousAchievement(progressive, 1);
    EXPECT_EQ(progress.at(progressive), 100.0);

    // Empties the game's own progress, so that the next increment has only the stored 100 to go
    // by.
    progress.clear();
    store->playerEarnedAchievementForLevel(*level_, *progressive, 100);
    scene_->incrementContinuousAchievement(progressive, 1);
    EXPECT_EQ(progress.count(progressive), 0u) << "already complete";

    Achievement* fresh = level_->getAchievements()->objectAt(6); // 1 point
    progress[fresh] = 30;
    // One point of one is 100 percent; added to the 30 already in the map it is cut to 100 again.
    scene_->incrementContinuousAchievement(fresh, 1);
    EXPECT_EQ(progress.at(fresh), 100.0) << "the game's own entry counts before the stored one";
}

TEST_F(PlayingLevelTest, BeatenChallengesPopLowestFirstAndStopAtTheFirstHigherScore)
{
    // Before any challenges are loaded the answer is an empty array, not nullptr.
    EXPECT_EQ(scene_->popBeatenChallenges(1000)->count(), 0u) << "no challenges";
    engine::Array<GameScore>* friends = engine::Array<GameScore>::create();
    // Handed over from the highest score to the lowest, so the next one to beat is at the end.
    for (auto [name, score] : {std::pair{"Ann", 300}, {"Bob", 200}, {"Cid", 100}})
        friends->addObject(GameScore::create(name, score, 0));
    scene_->challengesLoaded(friends, GameKitScoresPlayerScopeFriends, GameKitScoresTimeScopeAllTime);

    auto names = [](engine::Array<GameScore>* scores) {
        std::vector<std::string> result;
        for (const GameScore* score : *scores)
            result.push_back(score->getPlayerName());
        return result;
    };
    // One point short of Cid's 100, so nothing is popped.
    EXPECT_TRUE(names(scene_->popBeatenChallenges(99)).empty());
    // An equal score counts as beaten: 200 takes Cid at 100 and then Bob at 200, and stops at
    // Ann's 300.
    EXPECT_EQ(names(scene_->popBeatenChallenges(200)), (std::vector<std::string>{"Cid", "Bob"}));
    EXPECT_EQ(names(scene_->getRemainingChallenges()), std::vector<std::string>{"Ann"});
    EXPECT_TRUE(names(scene_->popBeatenChallenges(250)).empty());
    EXPECT_EQ(names(scene_->popBeatenChallenges(300)), std::vector<std::string>{"Ann"});

    // Popping only shortens the remaining list. The full one keeps its three entries, and a
    // restart fills the remaining list from it again.
    scene_->restart();
    EXPECT_EQ(names(scene_->getRemainingChallenges()), (std::vector<std::string>{"Ann", "Bob", "Cid"}));
    EXPECT_EQ(scene_->getChallenges()->count(), 3u);
}

TEST_F(LevelTest, ChallengesLoadOnceTheSignInIsAnnounced)
{
    TapLevelScene* scene = enter();
    EXPECT_EQ(scene->getChallenges(), nullptr);

    engine::HostBridge* host = engine::HostBridge::getInstance();
    // The answer is captured by value, because the host keeps the function after the arguments of
    // this call are gone.
    auto registerHost = [host](const char* method, const char* signature, engine::HostValue answer) {
        host->registerMethod(JavaHost::kClassPath, method, signature,
                             [answer](const std::vector<engine::HostValue>&) { return answer; });
    };
    // Registered only after the scene has been entered, so the scene has to learn of the sign-in
    // while it is already waiting.
    registerHost("gameServicesLoggedInJNI", "()Z", true);
    registerHost("gameServicesLoadScoresJNI", "(Ljava/lang/String;II)V", engine::HostValue{});
    // Each entry of the answer is a name and a score joined by a colon.
    registerHost("gameServicesPollScoresJNI", "(Ljava/lang/String;II)[Ljava/lang/String;",
                 std::vector<std::string>{"Ann:300", "Bob:200"});
    // Covers the whole chain: the sign-in is noticed and announced, the scene asks for scores, and
    // a later poll brings them.
    runFor(1);

    ASSERT_NE(scene->getChallenges(), nullptr);
    EXPECT_EQ(scene->getChallenges()->count(), 2u);
    ASSERT_NE(scene->getRemainingChallenges(), nullptr);
    // The lowest score is last, the end from which beaten challenges are popped.
    EXPECT_EQ(scene->getRemainingChallenges()->lastObject()->getScore(), 200);
}

TEST_F(LevelTest, AScenePendingOnItsChallengesCanGoAwayFirst)
{
    engine::HostBridge* host = engine::HostBridge::getInstance();
    host->registerMethod(JavaHost::kClassPath, "gameServicesLoggedInJNI", "()Z",
                         [](const std::vector<engine::HostValue>&) { return engine::HostValue(true); });
    host->registerMethod(JavaHost::kClassPath, "gameServicesLoadScoresJNI", "(Ljava/lang/String;II)V",
                         [](const std::vector<engine::HostValue>&) { return engine::HostValue(); });
    // Lets the sign-in be noticed before the scene is made, which puts the test on the path
    // without an observer.
    runFor(1);
    {
        // Signed in: the scene asks at once and does not wait for the sign-in.
        engine::RefPtr<LevelScene> scene = level_->scene();
        ASSERT_NE(scene, nullptr);
        EXPECT_FALSE(engine::NotificationCenter::getInstance()->hasObserver(scene.get(), kGameKitLoggedIn));
    }
    // scene() returns an autoreleased object, so the end of the block alone does not destroy it;
    // the pool still holds a reference until it is drained.
    engine::AutoreleasePool::instance().drain();
    // The poll gets its answer only now, so it cannot arrive while the scene still exists.
    host->registerMethod(JavaHost::kClassPath, "gameServicesPollScoresJNI", "(Ljava/lang/String;II)[Ljava/lang/String;",
                         [](const std::vector<engine::HostValue>&) {
                             return engine::HostValue(std::vector<std::string>{"Ann:300"});
                         });
    // Any poll found in the log after this was made with the scene already gone.
    host->clearCallLog();
    runFor(0.5f);
    // The answer came after the scene had gone; it was told to nobody.
    const auto& calls = host->callLog();
    // Shows that the request really was carried on to an answer; without it the test would also
    // pass if nothing had been polled.
    EXPECT_TRUE(std::any_of(calls.begin(), calls.end(),
                            [](const auto& call) { return call.method == "gameServicesPollScoresJNI"; }));
}

/*
 * Drives the game-over, pause and tutorial overlays on the level fixture's stage, by simulated
 * taps and by direct calls to their handlers, then reads back labels, positions, badges and host
 * calls. The overlay tests put a menu on the stage and open its achievements list, which must
 * appear once, cover the buttons below it and leave after Done. The tutorial tests share a
 * recording delegate that notes finishes without removing the tutorial, so a test can go on
 * tapping after a finish. Checks that depend on movement first run the stage for a while, whereas
 * state that must change at once is read straight after the tap.
 */
#include "LevelFixture.h"

#include "level/GameOverLayer.h"
#include "level/PauseLayer.h"
#include "level/TutorialLayer.h"
#include "level/TutorialLayerDelegate.h"
#include "menus/AchievementsLayer.h"
#include "menus/AchievementsTableViewController.h"
#include "model/GameScore.h"
#include "sprites/AnimatedSprite.h"
#include "widgets/GoldBadge.h"
#include "widgets/LocalizedLabel.h"
#include "widgets/MenuButton.h"

#include "engine/base/Set.h"
#include "engine/render/Label.h"
#include "engine/render/TextureCache.h"

#include <algorithm>

namespace {

class RecordingTutorialDelegate : public TutorialLayerDelegate {
public:
    void tutorialLayerDidFinish(TutorialLayer* tutorial) override { finished.push_back(tutorial); }
    std::vector<TutorialLayer*> finished;
};

} // namespace

class OverlayTest : public LevelTest {
protected:
    // A game-over menu on the stage for a score of 120 with the given earned set.
    GameOverLayer* showGameOver(engine::Set<Achievement>* earned)
    {
        GameOverLayer* menu = GameOverLayer::create(level_, *GameScore::create("", 120, 0), earned);
        EXPECT_NE(menu, nullptr);
        below_->addChild(menu);
        frame();
        return menu;
    }

    // Counts the direct children that are achievements lists by their runtime type. It looks at
    // the nodes themselves, so it still sees a list that the overlay's getter has already let go
    // of.
    std::size_t listsShown(engine::Node* overlay) const
    {
        return static_cast<std::size_t>(
            std::count_if(overlay->getChildren().begin(), overlay->getChildren().end(),
                          [](const auto& child) { return dynamic_cast<AchievementsLayer*>(child.get()) != nullptr; }));
    }
};

TEST_F(OverlayTest, TheBadgeCountsTheAchievementsEarnedInThisGame)
{
    // No set and an empty set are different cases: null gives no badge at all, while an empty set
    // gives a badge with value 0 that is scaled to nothing.
    EXPECT_EQ(showGameOver(nullptr)->getBadge(), nullptr);

    GameOverLayer* none = showGameOver(engine::Set<Achievement>::create());
    ASSERT_NE(none->getBadge(), nullptr);
    EXPECT_EQ(none->getBadge()->getValue(), 0u);
    EXPECT_EQ(none->getBadge()->getScale(), 0.0f) << "a badge of 0 is not shown";

    engine::Set<Achievement>* three = engine::Set<Achievement>::create();
    for (std::size_t i = 0; i < 3; ++i)
        three->addObject(level_->getAchievements()->objectAt(i));
    GameOverLayer* menu = showGameOver(three);
    ASSERT_NE(menu->getBadge(), nullptr);
    EXPECT_EQ(menu->getBadge()->getValue(), 3u);
    EXPECT_EQ(menu->getBadge()->getParent(), menu->getAchievementsButton());
    // The menu must hand back the very set it was given, because this compares pointers and an
    // equal copy would fail.
    EXPECT_EQ(menu->getAchievementsEarned(), three);
}

TEST_F(OverlayTest, TheOverlayLaysOutItsLabelsAndButtons)
{
    PauseLayer* menu = PauseLayer::create(level_, 42);
    ASSERT_NE(menu, nullptr);
    // The menu is never put on the stage and no frame is run here, so setting the size must itself
    // place the labels and buttons checked below.
    menu->setContentSize({kWidth, kHeight});
    EXPECT_EQ(menu->getScoreLabel()->getString(), "42 pts");
    EXPECT_EQ(menu->getScoreLabel()->getPosition(), engine::Point(kWidth / 2, 0.75f * kHeight));
    EXPECT_EQ(menu->getHeaderLabel()->getString(), "Pause");
    EXPECT_EQ(menu->getBestCaptionLabel()->getString(), "HighScore: ");
    // The caption's x is taken as its left edge, so x plus width is where the caption ends and
    // where the best score has to begin, with no gap.
    const float captionRight =
        menu->getBestCaptionLabel()->getPosition().x + menu->getBestCaptionLabel()->getContentSize().width;
    EXPECT_FLOAT_EQ(menu->getBestScoreLabel()->getPosition().x, captionRight);
    EXPECT_EQ(menu->getExitButton()->getPosition(), engine::Point(kWidth / 2 - 25, kHeight / 12));
    EXPECT_EQ(menu->getBottomButton()->getPosition(), engine::Point(kWidth / 2 + 25, kHeight / 12));
    // The side buttons are placed in units of the info button's width. With a width of 100 the
    // achievements button is 150 left of the centre and the restart button 150 right of it.
    const float b = menu->getInfoButton()->getContentSize().width;
    EXPECT_FLOAT_EQ(menu->getAchievementsButton()->getPosition().x, kWidth / 2 - 1.5f * b);
    EXPECT_FLOAT_EQ(menu->getRestartButton()->getPosition().x, kWidth / 2 + 1.5f * b);
    EXPECT_FLOAT_EQ(menu->getSettingsButton()->getPosition().y, kHeight / 4);
    EXPECT_EQ(menu->getAchievementsEarned(), nullptr);
}

TEST_F(OverlayTest, TwoTapsOpenOneListWhichCoversTheButtonsUntilItIsDone)
{
    GameOverLayer* menu = showGameOver(engine::Set<Achievement>::create());
    tap(menu->getAchievementsButton());
    // The second tap comes before the opening movement has had time to run, which is when a second
    // list could slip in.
    tap(menu->getAchievementsButton());
    EXPECT_EQ(listsShown(menu), 1u);
    AchievementsLayer* list = menu->getAchievementsLayer();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getContentSize(), engine::Size(kWidth, kHeight * 5 / 6));
    // The list needs time to reach its resting place, so its position is read after 0.3 seconds
    // and not straight after the tap.
    runFor(0.3f);
    EXPECT_EQ(list->getPosition(), engine::Point(0, 0));

    // Clears the calls logged so far, since the check below wants a completely empty log and not
    // just one without share calls.
    engine::HostBridge::getInstance()->clearCallLog();
    tap(menu->getShareButton());
    tap(menu->getFacebookButton());
    EXPECT_TRUE(engine::HostBridge::getInstance()->callLog().empty()) << "the list covers the share buttons";

    tap(list->getDoneButton());
    EXPECT_EQ(menu->getAchievementsLayer(), nullptr);
    // The getter and the delegate must be cleared by the tap itself. The node may stay among the
    // children until the 0.3 seconds below have run, and after that the test no longer touches the
    // list pointer.
    EXPECT_EQ(list->getDelegate(), nullptr);
    runFor(0.3f);
    EXPECT_EQ(listsShown(menu), 0u);
    EXPECT_TRUE(menu->getShareButton()->isEnabled());
}

TEST_F(OverlayTest, TheListHoldsTheMasterOnlyOnceItIsEarned)
{
    // Opens a fresh pause menu on each call, so the second count reflects the store as it is then.
    // A list that fails to open counts as 0, which neither expected number matches.
    auto entries = [this]() -> std::size_t {
        PauseLayer* menu = PauseLayer::create(level_, 0);
        below_->addChild(menu);
        menu->achievementsButtonTapped(nullptr, engine::ControlEvent::TouchUpInside);
        AchievementsLayer* list = menu->getAchievementsLayer();
        return list ? list->getList()->getAchievements()->count() : 0;
    };
    EXPECT_EQ(entries(), 9u);
    GameInfoManager* store = GameInfoManager::sharedManager();
    // Earning the level's own achievements at 100 percent is what makes the master count as
    // earned; the test never marks the master directly. The list then grows from 9 entries to 10.
    for (Achievement* achievement : *level_->getAchievements())
        store->playerEarnedAchievementForLevel(*level_, *achievement, 100);
    ASSERT_TRUE(store->globalAchievementEarned(*level_->getMasterAchievement()));
    EXPECT_EQ(entries(), 10u);
}

class TutorialTest : public LevelTest {
protected:
    TutorialLayer* show(Level* level)
    {
        TutorialLayer* tutorial = TutorialLayer::create(level);
        EXPECT_NE(tutorial, nullptr);
        tutorial->setDelegate(&delegate_);
        below_->addChild(tutorial);
        frame();
        return tutorial;
    }

    // Belongs to the fixture, so the pointer given to the tutorial stays valid for the whole test
    // body.
    RecordingTutorialDelegate delegate_;
};

TEST_F(TutorialTest, AOnePageTutorialShowsDoneAtOnceAndNextOrSkipFinishesIt)
{
    TapLevel* onePage = TapLevel::create({LevelTutorial("TapTutorialAim", "Tutorial/tap1.png", nullptr, 0)});
    TutorialLayer* tutorial = show(onePage);
    EXPECT_EQ(tutorial->getNextButton()->getTitleForState(engine::ControlState::Normal), "TutorialDone");
    EXPECT_FALSE(tutorial->getBackButton()->isVisible());

    tap(tutorial->getNextButton());
    ASSERT_EQ(delegate_.finished.size(), 1u);
    EXPECT_EQ(delegate_.finished[0], tutorial);
    // The tutorial is still on the stage after the first finish, and Skip reports a second one:
    // finishing is not limited to once, and removal is left to the delegate.
    tap(tutorial->getSkipButton());
    EXPECT_EQ(delegate_.finished.size(), 2u);
    EXPECT_EQ(effectsPlayed(), (std::vector<std::string>{"UI/UI-BUTTON_CLICKS-13", "UI/UI-BUTTON_CLICKS-13"}));
}

TEST_F(TutorialTest, PagesStepForwardAndBackAndBackOnTheFirstPageFinishesLikeSkip)
{
    TutorialLayer* tutorial = show(level_);
    EXPECT_EQ(tutorial->getNextButton()->getTitleForState(engine::ControlState::Normal), "TutorialNext");
    EXPECT_EQ(tutorial->getTextLabel()->getString(), "TapTutorialAim");
    EXPECT_EQ(tutorial->getPageSprite()->getPosition(), engine::Point(0.5f * kWidth, 0.5833333f * kHeight))
        << "a page with text shows its picture higher";

    // The second page is the last one, so Next turns into Done here just as it does at once in a
    // one-page tutorial. Its picture sits in the exact middle, unlike the first page's.
    tutorial->next();
    EXPECT_EQ(tutorial->getIndex(), 1u);
    EXPECT_TRUE(tutorial->getBackButton()->isVisible());
    EXPECT_EQ(tutorial->getNextButton()->getTitleForState(engine::ControlState::Normal), "TutorialDone");
    EXPECT_EQ(tutorial->getPageSprite()->getPosition(), engine::Point(kWidth / 2, kHeight / 2));
    EXPECT_EQ(tutorial->getPageSprite()->getContentSize(), engine::Size(100, 200));

    tutorial->back();
    EXPECT_EQ(tutorial->getIndex(), 0u);
    EXPECT_TRUE(delegate_.finished.empty());
    // Drops the sounds of the earlier steps, so that the list below holds only those of going back
    // from the first page. Their order counts too: the sound known from finishing by Next or Skip
    // comes first.
    audio_->clearCalls();
    tutorial->back();
    ASSERT_EQ(delegate_.finished.size(), 1u);
    EXPECT_EQ(effectsPlayed(), (std::vector<std::string>{"UI/UI-BUTTON_CLICKS-13", "UI/UI-BUTTON_CLICKS-12"}));
}

TEST_F(TutorialTest, LeavingTheStageUnloadsEveryPagesPicture)
{
    TutorialLayer* tutorial = show(level_);
    engine::TextureCache* cache = engine::TextureCache::getInstance();
    EXPECT_NE(cache->getTextureForKey("Tutorial/tap2.png"), nullptr) << "preloaded before it is shown";
    // The textures are looked up by key after removal. The lookup gives null for a missing picture
    // instead of loading it, so asking does not bring the picture back.
    tutorial->removeFromParent();
    EXPECT_EQ(cache->getTextureForKey("Tutorial/tap1.png"), nullptr);
    EXPECT_EQ(cache->getTextureForKey("Tutorial/tap2.png"), nullptr);
}

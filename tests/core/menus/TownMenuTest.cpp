/*
 * Plays the town menu as a user would, with touches, hardware keys and a few direct calls, and
 * checks what then stands on the stage. A test opens the town at its home screen, or goes on to
 * the games with a swipe, acts, and lets time pass before it reads positions, labels, textures and
 * the names of played effects. The waits matter because the screens, panels and titles slide or
 * fade, so their resting places hold only once the movement is over. Textures are compared by
 * pointer with those of the shared texture cache.
 */
#include "TownTestSupport.h"

#include "app/GameApplication.h"
#include "app/LevelLoadingScene.h"
#include "menus/BalloonMasteryNode.h"
#include "menus/GNBLayer.h"
#include "menus/LevelInfoLayer.h"
#include "menus/LevelInfoLayerScores.h"
#include "menus/LevelsMenuCell.h"
#include "menus/MenuHomeLayer.h"
#include "model/Achievement.h"
#include "model/GameScore.h"
#include "platform/GameKit.h"
#include "widgets/CollectionLayer.h"
#include "widgets/LocalizedLabel.h"
#include "widgets/RoundButton.h"

#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

// The menus fixture's design size.
namespace {

constexpr float W = 768;
constexpr float H = 1024;

} // namespace

// Adds the gestures and picture lookups these tests share. It holds no state of its own: the town
// lives in town_, which openTown() sets, so shownImage() may be called only once a town exists.
class TownMenuTest : public TownTest {
protected:
    // Travels 60% of the width, from x = 614.4 to x = 153.6, at the height of the buildings. The
    // same gesture leaves the home screen, pages the strip or returns home, depending on what is
    // showing.
    void swipeLeft() { drag({0.8f * W, H / 2}, {0.2f * W, H / 2}); }
    void swipeRight() { drag({0.2f * W, H / 2}, {0.8f * W, H / 2}); }

    // Opens the town and slides the games in.
    LevelsMenuLayer* openGames()
    {
        LevelsMenuLayer* town = openTown();
        // A null town goes back to the caller, whose ASSERT_NE stops the test there instead of
        // letting the swipe run on an empty stage.
        if (!town)
            return nullptr;
        swipeLeft();
        // Half a second lets the slide finish, so callers start with the games at rest.
        wait(0.5f);
        return town;
    }

    // Gives null both when there is no building cell at the index and when its sprite has no
    // texture yet, so a test can ask for a picture before the loads are done.
    engine::Texture2D* shownImage(int index) const
    {
        auto* cell = dynamic_cast<LevelsMenuCell*>(town_->getCollection()->getCellAtIndex(index));
        return cell ? cell->getStaticSprite()->getTexture() : nullptr;
    }

    // Comparing this with shownImage() works as long as the cache returns one texture per name.
    // Tests that expect a picture to be gone ask getTextureForKey() instead, since addImage() is a
    // request to load it.
    static engine::Texture2D* image(const std::string& name)
    {
        return engine::TextureCache::getInstance()->addImage(name);
    }

    // The centre of the screen, (384, 512). A neighbour lies one building width to the side, at x
    // = 684 or x = 84, which is still on the 768 wide screen and so can be tapped.
    static engine::Point currentBuilding() { return {W / 2, H / 2}; }
    static engine::TextureCache* cache() { return engine::TextureCache::getInstance(); }
};

TEST_F(TownMenuTest, FreshInstallOpensOnlyTheGalleryAndItsFirstAchievementOpensTheNext)
{
    LevelsMenuLayer* town = openTown();
    ASSERT_NE(town, nullptr);
    // Five levels and the signpost, which takes the last index.
    ASSERT_EQ(town->getCollection()->getCellCount(), 6);
    // 1 means locked. The signpost is no level and counts as open, hence the 0 at the end.
    const std::vector<int> locks{0, 1, 1, 1, 1, 0};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(town->levelAtIndexLocked(i), locks[i]) << i;
    EXPECT_EQ(shownImage(0), image(level(0)->getBuildingImage()));
    for (int i = 1; i < 5; ++i)
        EXPECT_EQ(shownImage(i), image(level(i)->getClosedBuildingImage())) << i;
    EXPECT_EQ(shownImage(5), image(LevelsMenuLayer::kSignpostImage));
    // The cell is as wide as the picture but half the screen high: 512, not the picture's 400.
    EXPECT_EQ(town->getCollection()->getCellAtIndex(0)->getContentSize(), engine::Size(kBuildingWidth, H / 2));

    GameInfoManager* store = GameInfoManager::sharedManager();
    Achievement* first = level(0)->getAchievements()->objectAt(0);
    store->playerEarnedAchievementForLevel(*level(0), *first, 100);
    // The achievement is already in the store; this notification is what the town is given to
    // react to. Only building 1 may open: building 2 depends on the first achievement of level 1,
    // which is still missing.
    engine::NotificationCenter::getInstance()->postNotification(kGameKitSynced);
    EXPECT_EQ(town->levelAtIndexLocked(1), 0);
    EXPECT_EQ(shownImage(1), image(level(1)->getBuildingImage()));
    EXPECT_EQ(shownImage(2), image(level(2)->getClosedBuildingImage()));
}

TEST_F(TownMenuTest, TheHomeScreenShowsBeforeTheBuildingsLoadAndASwipeBringsThemAll)
{
    // Built by hand because openTown() runs frames until nothing is pending, and this test needs
    // to see the town before that.
    town_ = LevelsMenuLayer::create({255, 255, 255, 255});
    ASSERT_NE(town_, nullptr);
    scene_->addChild(town_);
    frame();
    EXPECT_TRUE(town_->hasPendingLoads());
    EXPECT_EQ(shownImage(0), nullptr);

    // The loads go on by themselves, a few frames at a time.
    frame();
    // The third frame since the town was added, and loads must still be pending.
    frame();
    EXPECT_TRUE(town_->hasPendingLoads());
    swipeLeft();
    // Checked directly after the swipe, without a wait. The swipe itself runs six frames: one for
    // the press, four for the moves and one for the release.
    EXPECT_FALSE(town_->hasPendingLoads());
    EXPECT_EQ(shownImage(0), image(level(0)->getBuildingImage()));
    EXPECT_EQ(shownImage(5), image(LevelsMenuLayer::kSignpostImage));
    wait(0.5f);
    EXPECT_EQ(town_->getLevelTitleLabel()->getString(), "shooting_gallery");
    // The first building's sound must play even though the swipe came while pictures were still
    // loading.
    EXPECT_EQ(effectCount("TWK_M-Shooting_Gallery.ogg"), 1u);
}

TEST_F(TownMenuTest, SwipingBringsTheGamesAndTheRolloverSoundOfTheFirstBuilding)
{
    LevelsMenuLayer* town = openTown();
    ASSERT_NE(town, nullptr);
    EXPECT_TRUE(town->isHomeShown());
    // The strip takes no touches while the home screen shows; the swipe below has to switch this
    // on.
    EXPECT_FALSE(town->getCollection()->isTouchEnabled());
    EXPECT_EQ(town->getTitleLabel()->getString(), "tumblewick");

    swipeLeft();
    wait(0.5f);
    EXPECT_FALSE(town->isHomeShown());
    EXPECT_EQ(town->getGamesLayer()->getPosition(), engine::Point(0, 0));
    // Both screens move left by one width: the games from the right edge to 0, the home screen
    // from 0 to -W.
    EXPECT_EQ(town->getHomeNode()->getPosition(), engine::Point(-W, 0));
    EXPECT_TRUE(town->getCollection()->isTouchEnabled());
    EXPECT_EQ(town->getCollection()->getCurrentIndex(), 0);
    EXPECT_EQ(town->getLevelTitleLabel()->getString(), "shooting_gallery");
    EXPECT_EQ(effectCount("Menu_screen_slide_swish.ogg"), 1u);
    EXPECT_EQ(effectCount("TWK_M-Shooting_Gallery.ogg"), 1u);

    // The open building's line: the high score, the pair centred as a whole.
    engine::Label* info = town->getInfoLabel();
    engine::Label* score = town->getScoreLabel();
    EXPECT_EQ(info->getString(), "HighScore: ");
    EXPECT_EQ(score->getString(), "0");
    EXPECT_TRUE(score->isVisible());
    // The two labels are laid out as one line. With widths of 200 and 40, the first would start at
    // (768 - 240) / 2 = 264 and the score at 264 + 200 = 464.
    EXPECT_FLOAT_EQ(info->getPosition().x, (W - info->getContentSize().width - score->getContentSize().width) / 2);
    EXPECT_FLOAT_EQ(score->getPosition().x, info->getPosition().x + info->getContentSize().width);
    EXPECT_TRUE(town->getLevelButtonsNode()->isVisible());
    EXPECT_FALSE(town->getSocialButtonsNode()->isVisible());
}

TEST_F(TownMenuTest, TappingANeighbourPagesToItAndALockedBuildingBlinksItsHint)
{
    LevelsMenuLayer* town = openGames();
    ASSERT_NE(town, nullptr);
    tap(currentBuilding() + engine::Point(kBuildingWidth, 0));
    wait(0.5f);
    EXPECT_EQ(town->getCollection()->getCurrentIndex(), 1);
    EXPECT_EQ(town->getLevelTitleLabel()->getString(), level(1)->getKey());
    // The title change uses a second label for the incoming text. Once it is over, that label must
    // be off the stage and the lasting one must carry the new text at full opacity.
    EXPECT_EQ(town->getIncomingTitleLabel()->getParent(), nullptr);
    EXPECT_EQ(town->getLevelTitleLabel()->getOpacity(), 255);
    EXPECT_EQ(effectCount("Game_swipe_new_01.ogg"), 1u);
    // The sentence comes from the host's "EarnGame" pattern; the achievement title stays a key
    // because the host returns other texts unchanged.
    EXPECT_EQ(town->getInfoLabel()->getString(), "Earn SGAchievementTitle1 in " + level(0)->getKey());
    EXPECT_FALSE(town->getScoreLabel()->isVisible());
    // A locked building plays no rollover sound.
    EXPECT_EQ(effectCount(level(1)->getRolloverSound().substr(3) + ".ogg"), 0u);

    tap(currentBuilding());
    engine::Action* blink = town->getInfoLabel()->getActionByTag(LevelsMenuLayer::kInfoBlinkActionTag);
    ASSERT_NE(blink, nullptr);
    // A tap on a locked building must not start a game, so the town's scene stays alone on the
    // stack.
    EXPECT_EQ(engine::Director::getInstance()->getSceneStack().size(), 1u);
    wait(1.6f);
    EXPECT_EQ(town->getInfoLabel()->getActionByTag(LevelsMenuLayer::kInfoBlinkActionTag), nullptr);
    // A blink hides and shows its label in turn, so its end alone is not enough: the hint must
    // also be left visible.
    EXPECT_TRUE(town->getInfoLabel()->isVisible());

    // Back to the gallery: the title swaps the other way.
    tap(currentBuilding() - engine::Point(kBuildingWidth, 0));
    wait(0.5f);
    EXPECT_EQ(town->getCollection()->getCurrentIndex(), 0);
    // Paging to an earlier building has its own sound, different from the one for a later building
    // checked above.
    EXPECT_EQ(effectCount("Game_swipe_new_02.ogg"), 1u);
    // Its sound played once since the town entered the stage.
    EXPECT_EQ(effectCount("TWK_M-Shooting_Gallery.ogg"), 1u);
}

TEST_F(TownMenuTest, TappingTheCurrentOpenBuildingPushesItsLoadingScene)
{
    LevelsMenuLayer* town = openGames();
    ASSERT_NE(town, nullptr);
    tap(currentBuilding());
    const auto& stack = engine::Director::getInstance()->getSceneStack();
    // The scene is pushed while the tap is handled, so no wait is needed. The town's scene stays
    // below it as the first entry.
    ASSERT_EQ(stack.size(), 2u);
    auto* loading = dynamic_cast<LevelLoadingScene*>(stack.back().get());
    ASSERT_NE(loading, nullptr);
    // Compared by pointer: the loading scene has to carry the store's own level object, not an
    // equal one.
    EXPECT_EQ(loading->getLevel(), level(0));
    EXPECT_EQ(effectCount("TWK_M-GAME_SEL_LOAD_COMBO.ogg"), 1u);
    EXPECT_FALSE(town->getCollection()->isTouchEnabled());
}

TEST_F(TownMenuTest, SwipesPastEitherEndOfTheStripReturnHome)
{
    LevelsMenuLayer* town = openGames();
    ASSERT_NE(town, nullptr);
    // On the first building there is nothing to page back to, so a right swipe leaves the games,
    // which go out to the right, to +W.
    swipeRight();
    wait(0.5f);
    EXPECT_TRUE(town->isHomeShown());
    EXPECT_EQ(town->getHomeNode()->getPosition(), engine::Point(0, 0));
    EXPECT_EQ(town->getGamesLayer()->getPosition(), engine::Point(W, 0));
    EXPECT_FALSE(town->getCollection()->isTouchEnabled());

    // A left swipe on the first building pages; on the signpost it returns.
    swipeLeft();
    wait(0.5f);
    swipeLeft();
    wait(0.5f);
    EXPECT_FALSE(town->isHomeShown());
    EXPECT_EQ(town->getCollection()->getCurrentIndex(), 1);
    // Without animation the strip jumps, and the title and buttons follow in the same call, so
    // they can be read without a wait.
    town->getCollection()->scrollToIndex(5, false);
    EXPECT_EQ(town->getLevelTitleLabel()->getString(), "gunnelby");
    EXPECT_TRUE(town->getSocialButtonsNode()->isVisible());
    EXPECT_FALSE(town->getLevelButtonsNode()->isVisible());
    swipeLeft();
    wait(0.5f);
    EXPECT_TRUE(town->isHomeShown());
    EXPECT_EQ(town->getHomeNode()->getPosition(), engine::Point(0, 0));
    // Leaving past the signpost sends the games out to the left, to -W, the opposite side from the
    // exit at the first building. The home screen ends at 0 either way.
    EXPECT_EQ(town->getGamesLayer()->getPosition(), engine::Point(-W, 0));
}

TEST_F(TownMenuTest, BackKeyStepsBackToHomeAndThenEndsTheApp)
{
    LevelsMenuLayer* town = openGames();
    ASSERT_NE(town, nullptr);
    // Starts away from the first building so that the offset of 0 checked below shows a real
    // scroll back.
    town->getCollection()->scrollToIndex(3, false);
    engine::Director::getInstance()->getKeypadDispatcher()->dispatchBack();
    wait(0.5f);
    // The strip first scrolls back to the first building.
    EXPECT_TRUE(town->isHomeShown());
    EXPECT_EQ(town->getCollection()->getContentOffset().x, 0);
    EXPECT_EQ(town->getHomeNode()->getPosition(), engine::Point(0, 0));
    EXPECT_EQ(town->getGamesLayer()->getPosition(), engine::Point(W, 0));
    EXPECT_FALSE(engine::Director::getInstance()->hasEnded());
    engine::Director::getInstance()->getKeypadDispatcher()->dispatchBack();
    // The second back key asks for the end; a frame runs before the director is asked whether it
    // has ended.
    frame();
    EXPECT_TRUE(engine::Director::getInstance()->hasEnded());
}

TEST_F(TownMenuTest, ShowGameWithIdOrAchievementBringsThatBuilding)
{
    LevelsMenuLayer* town = openTown();
    ASSERT_NE(town, nullptr);
    // An unknown id must change nothing, not even leave the home screen.
    town->showGameWithID("no_such_game");
    EXPECT_TRUE(town->isHomeShown());
    // Called from the home screen, so one call has to bring in the games as well as scroll to
    // index 2.
    town->showGameWithID("coin_shooter");
    wait(0.5f);
    EXPECT_FALSE(town->isHomeShown());
    EXPECT_EQ(town->getCollection()->getCurrentIndex(), 2);
    // "sg03" belongs to the first level, so with the games already in, the strip goes from index 2
    // back to 0.
    town->showGameWithAchievementID("sg03");
    wait(0.5f);
    EXPECT_EQ(town->getCollection()->getCurrentIndex(), 0);
}

TEST_F(TownMenuTest, ScoresPanelSlidesUpWithTheLevelsTitleAndCloses)
{
    // The scores go into the store before the town opens, so the panel must read them from there.
    GameInfoManager* store = GameInfoManager::sharedManager();
    store->addScore(*level(0), 1200, GameApplication::currentTime());
    store->addScore(*level(0), 300, GameApplication::currentTime());
    LevelsMenuLayer* town = openGames();
    ASSERT_NE(town, nullptr);
    RoundButton* scores = town->getScoresButton();
    tap(worldPosition(scores));
    wait(0.5f);
    auto* panel = dynamic_cast<LevelInfoLayerScores*>(town->getInfoPanel());
    ASSERT_NE(panel, nullptr);
    // With these sizes the panel rests about 171 points up and is about 683 points high, across
    // the full width.
    EXPECT_EQ(panel->getPosition(), engine::Point(W / 2, H / 6));
    EXPECT_EQ(panel->getContentSize(), engine::Size(W, 2 * H / 3));
    // The screen's title shows the level's name while a panel is open and must return to the
    // town's own once it closes.
    EXPECT_EQ(town->getTitleLabel()->getString(), "shooting_gallery");
    EXPECT_EQ(town->getSelectedButton(), scores);
    EXPECT_TRUE(scores->isSelected());
    EXPECT_EQ(town->getCloseButton()->getOpacity(), 255);
    ASSERT_NE(panel->getShownScores(), nullptr);
    EXPECT_EQ(panel->getShownScores()->count(), 2u);
    EXPECT_FALSE(town->getCollection()->isTouchEnabled());

    // The other button replaces the panel sideways; the close button ends it.
    tap(worldPosition(town->getAchievementsButton()));
    wait(0.5f);
    ASSERT_NE(town->getInfoPanel(), nullptr);
    EXPECT_EQ(town->getInfoPanel()->getType(), LevelInfoLayerTypeAchievements);
    EXPECT_EQ(town->getSelectedButton(), town->getAchievementsButton());
    tap(worldPosition(town->getCloseButton()));
    wait(0.5f);
    // Closing undoes everything the panel changed: the selection, the title and the block on the
    // strip's touches.
    EXPECT_EQ(town->getInfoPanel(), nullptr);
    EXPECT_EQ(town->getSelectedButton(), nullptr);
    EXPECT_EQ(town->getTitleLabel()->getString(), "tumblewick");
    EXPECT_TRUE(town->getCollection()->isTouchEnabled());
}

TEST_F(TownMenuTest, SignpostOpensTheMoreGamesScreen)
{
    LevelsMenuLayer* town = openGames();
    ASSERT_NE(town, nullptr);
    town->getCollection()->scrollToIndex(5, false);
    // The signpost stands in the strip as its sixth cell, so the same tap that starts a game on a
    // building opens this screen.
    tap(currentBuilding());
    wait(0.5f);
    ASSERT_NE(town->getMoreGamesLayer(), nullptr);
    EXPECT_EQ(town->getMoreGamesLayer()->getPosition(), engine::Point(0, H / 6));
    EXPECT_EQ(town->getTitleLabel()->getString(), "gunnelby");
    // With the screen open, the back key closes just that screen, and the title goes back to the
    // town's.
    engine::Director::getInstance()->getKeypadDispatcher()->dispatchBack();
    wait(0.5f);
    EXPECT_EQ(town->getMoreGamesLayer(), nullptr);
    EXPECT_EQ(town->getTitleLabel()->getString(), "tumblewick");
}

TEST_F(TownMenuTest, MenuButtonSlidesTheSheetUpAndItsDoneButtonDown)
{
    LevelsMenuLayer* town = openGames();
    ASSERT_NE(town, nullptr);
    tap(worldPosition(town->getMenuButton()));
    wait(0.5f);
    ASSERT_NE(town->getMenuSheet(), nullptr);
    EXPECT_EQ(town->getMenuSheet()->getPosition(), engine::Point(0, 0));
    // The sheet covers the town, so the games are hidden and both layers must get visibility and
    // touches back when it goes.
    EXPECT_FALSE(town->getGamesLayer()->isVisible());
    EXPECT_FALSE(town->isTouchEnabled());
    // The sheet is closed with the menu key here.
    engine::Director::getInstance()->getKeypadDispatcher()->dispatchMenu();
    wait(0.5f);
    EXPECT_EQ(town->getMenuSheet(), nullptr);
    EXPECT_TRUE(town->getGamesLayer()->isVisible());
    EXPECT_TRUE(town->isTouchEnabled());
    EXPECT_TRUE(town->getCollection()->isTouchEnabled());
}

TEST_F(TownMenuTest, ASyncedScoreRefreshesTheLineAndMasteryAddsABalloon)
{
    LevelsMenuLayer* town = openGames();
    ASSERT_NE(town, nullptr);
    GameInfoManager* store = GameInfoManager::sharedManager();
    store->syncScore(*level(0), 5000, GameApplication::currentTime());
    // Read straight after the call, with no frame or notification between: the new score has to
    // reach the label through syncScore() itself. Thousands are grouped, so 5000 shows as "5,000".
    EXPECT_EQ(town->getScoreLabel()->getString(), "5,000");

    EXPECT_EQ(town->getBalloonsNode()->getChildrenCount(), 0u);
    store->playerEarnedGlobalAchievement(*level(0)->getMasterAchievement(), 100);
    engine::NotificationCenter::getInstance()->postNotification(kGameKitSynced);
    // Exactly one balloon for one mastered level; a second would mean the refresh had added
    // without clearing or checking.
    ASSERT_EQ(town->getBalloonsNode()->getChildrenCount(), 1u);
    auto* balloon = dynamic_cast<BalloonMasteryNode*>(town->getBalloonsNode()->getChildren()[0].get());
    ASSERT_NE(balloon, nullptr);
    const engine::Point at = level(0)->getBalloonPosition();
    // The level gives the place as fractions of the screen, so 0.5 across would be x = 384.
    EXPECT_EQ(balloon->getPosition(), engine::Point(W * at.x, H * at.y));
    EXPECT_GE(balloon->getSwayAngle(), 0);
    // The range is half open: 0 is allowed, the maximum is not.
    EXPECT_LT(balloon->getSwayAngle(), BalloonMasteryNode::kMaximumSway);
}

TEST_F(TownMenuTest, LeavingTheStageLetsGoOfTheBuildingsByTheEndOfTheFrame)
{
    LevelsMenuLayer* town = openGames();
    ASSERT_NE(town, nullptr);
    // Makes sure the picture was loaded at all; otherwise its absence below would prove nothing.
    ASSERT_NE(cache()->getTextureForKey(level(0)->getBuildingImage()), nullptr);
    // As under a pushed scene: off the stage, but alive.
    town->removeFromParent();
    // The textures are let go by the end of a frame, not within removeFromParent(), so one frame
    // has to pass before the cache is asked.
    frame();
    for (const std::string& building : buildings_)
        EXPECT_EQ(cache()->getTextureForKey(building), nullptr) << building;
}

TEST_F(TownMenuTest, BackFromAGameTheBuildingsShowAtOnceAndTheRestLoadsOverTheNextFrames)
{
    LevelsMenuLayer* town = openGames();
    ASSERT_NE(town, nullptr);
    town->removeFromParent();
    frame();
    // Confirms that the pictures really went, so that finding them again below shows a fresh load.
    ASSERT_EQ(cache()->getTextureForKey(level(0)->getBuildingImage()), nullptr);
    // No frame runs between this and the two checks below, so entering the stage must itself bring
    // the pictures back.
    scene_->addChild(town);
    EXPECT_EQ(shownImage(0), image(level(0)->getBuildingImage()));
    EXPECT_EQ(shownImage(5), image(LevelsMenuLayer::kSignpostImage));
    // The cowboy's tap animations and the sounds.
    EXPECT_TRUE(town->hasPendingLoads());
    wait(0.5f);
    EXPECT_FALSE(town->hasPendingLoads());
}

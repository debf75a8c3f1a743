/*
 * Tests the panels that show a level's scores and challenges, with the host's game services played
 * by handlers in the fixture. Score requests are noted as pairs of player scope and time scope,
 * and a request stays pending until the test puts an answer for that pair into a map and lets time
 * run. Signed out, the panel shows only stored local scores, sorted into tables by age against a
 * fixed clock. Signed in, it opens on friends' scores and keeps whatever has loaded, so going back
 * to a scope asks nothing again. Challenges are handed straight to their panel.
 */
#include "TownTestSupport.h"

#include "app/GameApplication.h"
#include "menus/ChallengeAchievement.h"
#include "menus/ChallengeScore.h"
#include "menus/LevelInfoLayerChallenges.h"
#include "menus/LevelInfoLayerFactory.h"
#include "menus/LevelInfoLayerScores.h"
#include "menus/ScoresTableViewCell.h"
#include "model/GameScore.h"
#include "widgets/LocalizedLabel.h"

#include "engine/render/DrawNode.h"
#include "engine/render/Label.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/TableView.h"

namespace {

// The moment that every score age is measured from. Because it is fixed, a score can be put
// exactly on a limit without the real time shifting it.
constexpr std::int32_t kNow = 1'000'000'000;
constexpr LevelInfoLayerScoresScope kLocalAllTime{GameKitScoresPlayerScopeLocal, GameKitScoresTimeScopeAllTime};
constexpr LevelInfoLayerScoresScope kLocalWeek{GameKitScoresPlayerScopeLocal, GameKitScoresTimeScopeWeek};
constexpr LevelInfoLayerScoresScope kLocalToday{GameKitScoresPlayerScopeLocal, GameKitScoresTimeScopeToday};
constexpr LevelInfoLayerScoresScope kFriendsAllTime{GameKitScoresPlayerScopeFriends, GameKitScoresTimeScopeAllTime};
constexpr LevelInfoLayerScoresScope kGlobalAllTime{GameKitScoresPlayerScopeGlobal, GameKitScoresTimeScopeAllTime};

} // namespace

// The panels at the town's size (768 × 2/3 of 1024) on the menus' stage, the
// clock fixed; a host whose game services sign in and answer leaderboard
// loads with the entries set by the test once it lets them.
class LevelInfoPanelsTest : public TownTest {
protected:
    void SetUp() override
    {
        TownTest::SetUp();
        GameApplication::setClockForTesting([] { return kNow; });
    }

    void TearDown() override
    {
        // The clock is set through a static function, so the fixed one has to be taken out here or
        // it would stay behind for later tests.
        GameApplication::setClockForTesting({});
        TownTest::TearDown();
    }

    // Turns the simulated host from signed out to signed in. The load and poll handlers are in
    // place before time runs, because the sign-in is noticed during the wait and scores may be
    // asked for from then on.
    void signIn()
    {
        answerBool("gameServicesLoggedInJNI", signedIn_);
        signedIn_ = true;
        registerHost("gameServicesLoadScoresJNI", "(Ljava/lang/String;II)V",
                     [this](const std::vector<engine::HostValue>& args) {
                         // Arguments 1 and 2 are the player and time scopes, in that order. The
                         // string in argument 0 is ignored, so requests are told apart by scope
                         // alone.
                         loads_.emplace_back(std::get<std::int32_t>(args.at(1)), std::get<std::int32_t>(args.at(2)));
                         return engine::HostValue();
                     });
        registerHost("gameServicesPollScoresJNI", "(Ljava/lang/String;II)[Ljava/lang/String;",
                     [this](const std::vector<engine::HostValue>& args) -> engine::HostValue {
                         const std::pair<int, int> scope(std::get<std::int32_t>(args.at(1)),
                                                         std::get<std::int32_t>(args.at(2)));
                         // A scope without an entry gets an empty value, which means not ready yet
                         // and keeps the panel loading. Entries are not removed once given, so a
                         // later poll for the scope gets the same answer.
                         auto found = answers_.find(scope);
                         if (found == answers_.end())
                             return {};
                         return found->second;
                     });
        wait(0.6f); // the facade's sign-in poll
    }

    template <class Panel>
    Panel* show(Panel* panel)
    {
        EXPECT_NE(panel, nullptr);
        if (!panel)
            return nullptr;
        // The size is set before the panel joins the scene, so its first frame already has the
        // final dimensions.
        panel->setContentSize({kWidth, 2 * kHeight / 3});
        scene_->addChild(panel);
        frame();
        return panel;
    }

    // Counts a missing table as empty, so a check on a scope that has no scores yet fails with a
    // number instead of crashing.
    static std::size_t count(engine::Array<GameScore>* scores) { return scores ? scores->count() : 0; }

    std::size_t loadsOf(std::pair<int, int> scope) const
    {
        std::size_t n = 0;
        for (const auto& load : loads_)
            n += load == scope;
        return n;
    }

    bool signedIn_ = false;
    // Holds every load request in the order it came, repeats included, so that asking twice can be
    // detected. The pair {1, 2} is friends of all time and {0, 2} is global of all time.
    std::vector<std::pair<int, int>> loads_;
    std::map<std::pair<int, int>, std::vector<std::string>> answers_;
};

TEST_F(LevelInfoPanelsTest, LocalTablesHoldTheStoredScoresByAgeAndTheTimeButtonStepsThroughThem)
{
    GameInfoManager* store = GameInfoManager::sharedManager();
    // The ages sit on the limits. 86400 seconds, exactly one day, still counts as today; one
    // second more belongs only to the week; 604801 is one second past seven days and is left for
    // all time. The tables therefore hold 1, 2 and 3 scores.
    store->addScore(*level(0), 300, kNow - 86400);
    store->addScore(*level(0), 200, kNow - 86401);
    store->addScore(*level(0), 100, kNow - 604801);
    LevelInfoLayerScores* panel = show(LevelInfoLayerScores::create(level(0)));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(count(panel->getScores(kLocalToday)), 1u);
    EXPECT_EQ(count(panel->getScores(kLocalWeek)), 2u);
    EXPECT_EQ(count(panel->getScores(kLocalAllTime)), 3u);

    // Signed out: the local all-time table, only the time button.
    EXPECT_EQ(panel->getPlayerScope(), GameKitScoresPlayerScopeLocal);
    // The shown table must be the same array as the one kept for its scope, not a copy of it.
    EXPECT_EQ(panel->getShownScores(), panel->getScores(kLocalAllTime));
    EXPECT_FALSE(panel->getPeopleButton()->isVisible());
    EXPECT_FALSE(panel->getSlashLabel()->isVisible());
    EXPECT_TRUE(panel->getTimeButton()->isVisible());
    EXPECT_EQ(panel->getTimeTitleLabel()->getString(), "ScoresTimeAllTime");
    EXPECT_TRUE(panel->getTableView()->isVisible());
    EXPECT_FALSE(panel->getStatusLabel()->isVisible());

    engine::TableView* table = panel->getTableView();
    ASSERT_EQ(table->getNumberOfCells(), 3u);
    auto* first = dynamic_cast<ScoresTableViewCell*>(table->cellAtIndex(0));
    auto* last = dynamic_cast<ScoresTableViewCell*>(table->cellAtIndex(2));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(first->getRankLabel()->getString(), "1");
    EXPECT_EQ(first->getNameLabel()->getString(), "ScoresMeName");
    EXPECT_EQ(first->getScoreLabel()->getString(), "300");
    EXPECT_TRUE(first->getDottedLine()->isVisible());
    // The dotted line separates a row from the next, so the last row has none.
    EXPECT_FALSE(last->getDottedLine()->isVisible());
    EXPECT_EQ(first->getContentSize(), engine::Size(0.9f * kWidth, 100));

    // The panel starts on all time, so the first step wraps round to today and three steps lead
    // back to the start. The wider the period, the more of the three scores it contains.
    const std::vector<std::pair<const char*, std::size_t>> steps{
        {"ScoresTimeToday", 1}, {"ScoresTimeWeek", 2}, {"ScoresTimeAllTime", 3}};
    for (const auto& [key, rows] : steps) {
        panel->rightButtonTapped(nullptr, engine::ControlEvent::TouchUpInside);
        EXPECT_EQ(panel->getTimeTitleLabel()->getString(), key);
        EXPECT_EQ(table->getNumberOfCells(), rows) << key;
    }
    // Signed out, none of the steps may have sent a request to the host.
    EXPECT_TRUE(loads_.empty());
}

TEST_F(LevelInfoPanelsTest, AnEmptyTableShowsScoresUnavailable)
{
    LevelInfoLayerScores* panel = show(LevelInfoLayerScores::create(level(0)));
    ASSERT_NE(panel, nullptr);
    // With no stored scores the status label takes the place of the table: one is visible exactly
    // when the other is not. Signed out there is nothing to wait for, so the text is not
    // "Loading".
    EXPECT_TRUE(panel->getStatusLabel()->isVisible());
    EXPECT_EQ(panel->getStatusLabel()->getString(), "ScoresUnavailable");
    EXPECT_FALSE(panel->getTableView()->isVisible());
}

TEST_F(LevelInfoPanelsTest, SignedInEachScopeIsLoadedOnceAndAnswersForOtherScopesWaitTheirTurn)
{
    signIn();
    LevelInfoLayerScores* panel = show(LevelInfoLayerScores::create(level(0)));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getPlayerScope(), GameKitScoresPlayerScopeFriends);
    EXPECT_TRUE(panel->getPeopleButton()->isVisible());
    EXPECT_EQ(panel->getPeopleTitleLabel()->getString(), "ScoresPeopleFriends");
    EXPECT_EQ(panel->getStatusLabel()->getString(), "Loading");
    EXPECT_TRUE(panel->getStatusLabel()->isVisible());
    EXPECT_EQ(panel->getLoadState(kFriendsAllTime), LevelInfoLayerScoresLoadStateLoading);
    // Opening the panel already sent the request for its first scope, with no button pressed.
    EXPECT_EQ(loadsOf({1, 2}), 1u);

    // Still loading: stepping round the three people scopes asks nothing
    // again and keeps showing "Loading".
    panel->leftButtonTapped(nullptr, engine::ControlEvent::TouchUpInside); // local
    panel->leftButtonTapped(nullptr, engine::ControlEvent::TouchUpInside); // global: asked
    panel->leftButtonTapped(nullptr, engine::ControlEvent::TouchUpInside); // friends again
    EXPECT_EQ(panel->getPlayerScope(), GameKitScoresPlayerScopeFriends);
    EXPECT_EQ(loadsOf({1, 2}), 1u);
    EXPECT_EQ(loadsOf({0, 2}), 1u);
    EXPECT_EQ(panel->getStatusLabel()->getString(), "Loading");

    // The global table arrives first and is kept; then the friends'.
    answers_[{0, 2}] = {"Zed:9000"};
    wait(0.2f);
    EXPECT_EQ(panel->getLoadState(kGlobalAllTime), LevelInfoLayerScoresLoadStateLoaded);
    // The answer for global is stored under its own scope while friends stay on show. Putting it
    // on the screen would show the wrong people's scores under the friends title.
    EXPECT_NE(panel->getShownScores(), panel->getScores(kGlobalAllTime));
    EXPECT_TRUE(panel->getStatusLabel()->isVisible());
    answers_[{1, 2}] = {"Ann:Lee:1500", "Bob:900", "no colon"};
    wait(0.2f);
    // Each entry is split at its last colon, so "Ann:Lee:1500" gives the name "Ann:Lee" and 1500
    // points. "no colon" has no score to split off and is dropped, which leaves two rows out of
    // three entries.
    ASSERT_EQ(count(panel->getShownScores()), 2u);
    EXPECT_FALSE(panel->getStatusLabel()->isVisible());
    auto* first = dynamic_cast<ScoresTableViewCell*>(panel->getTableView()->cellAtIndex(0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getNameLabel()->getString(), "Ann:Lee");
    EXPECT_EQ(first->getScoreLabel()->getString(), "1,500");

    panel->leftButtonTapped(nullptr, engine::ControlEvent::TouchUpInside); // local
    panel->leftButtonTapped(nullptr, engine::ControlEvent::TouchUpInside); // global
    EXPECT_EQ(count(panel->getShownScores()), 1u);
    // Global was loaded while another scope was on show, so going there now uses the kept table
    // and the count of requests stays at one.
    EXPECT_EQ(loadsOf({0, 2}), 1u);
}

TEST_F(LevelInfoPanelsTest, APanelGoneWhileLoadingIsNeverCalledBack)
{
    signIn();
    {
        // The reference keeps the panel alive while it is taken off the scene. When the block
        // ends, that reference goes too.
        engine::RefPtr<LevelInfoLayerScores> panel = show(LevelInfoLayerScores::create(level(0)));
        ASSERT_NE(panel, nullptr);
        panel->removeFromParent();
    }
    // References still waiting in the autorelease pool would keep the panel alive, so the pool is
    // emptied before the answer is made available.
    engine::AutoreleasePool::instance().drain();
    answers_[{1, 2}] = {"Ann:1500"};
    // The answer becomes available only now, with the panel gone. The wait gives polling time to
    // deliver it, and getting through without touching the old panel is the main check.
    wait(0.3f);
    EXPECT_EQ(loadsOf({1, 2}), 1u);
}

TEST_F(LevelInfoPanelsTest, SigningInWhileOpenShowsThePeopleButtonButKeepsTheTable)
{
    LevelInfoLayerScores* panel = show(LevelInfoLayerScores::create(level(0)));
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->getPeopleButton()->isVisible());
    // Signing in after the panel is open adds the people button and the slash. The scope stays
    // local and nothing is loaded, so the table being read does not change by itself.
    signIn();
    EXPECT_TRUE(panel->getPeopleButton()->isVisible());
    EXPECT_TRUE(panel->getSlashLabel()->isVisible());
    EXPECT_EQ(panel->getPlayerScope(), GameKitScoresPlayerScopeLocal);
    EXPECT_TRUE(loads_.empty());
}

TEST_F(LevelInfoPanelsTest, ChallengesPanelIsEmptyHereAndListsTwoChallengesBetweenBlankRows)
{
    LevelInfoLayerChallenges* panel = show(LevelInfoLayerChallenges::create(level(0)));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getStatusLabel()->getString(), "ChallengesEmpty");
    EXPECT_TRUE(panel->getStatusLabel()->isVisible());
    EXPECT_FALSE(panel->getTableView()->isVisible());

    auto* challenges = engine::Array<>::create();
    challenges->addObject(ChallengeScore::create("Ann", kNow, 1500));
    challenges->addObject(ChallengeAchievement::create("Bob", kNow, level(0)->getAchievements()->objectAt(0)));
    // Calls the panel's load callback directly, since no challenges arrive from the host here. The
    // array mixes a score challenge with an achievement challenge, and both get a row of the same
    // height.
    panel->didLoadChallenges(challenges);
    EXPECT_TRUE(panel->getTableView()->isVisible());
    engine::TableView* table = panel->getTableView();
    ASSERT_EQ(table->getNumberOfCells(), 4u);
    // Two challenges make four rows, because a blank row of 12 points is added above and below
    // them. Row indices are therefore one higher than the indices in the array.
    const float heights[] = {12, 300, 300, 12};
    for (unsigned i = 0; i < 4; ++i)
        EXPECT_EQ(panel->tableCellSizeForIndex(table, i).height, heights[i]) << i;
}

TEST_F(LevelInfoPanelsTest, FactoryMakesThePanelOfEachTypeAndNothingElse)
{
    for (LevelInfoLayerType type :
         {LevelInfoLayerTypeAchievements, LevelInfoLayerTypeScores, LevelInfoLayerTypeChallenges}) {
        LevelInfoLayer* panel = LevelInfoLayerFactory::newLevelInfoLayer(level(0), type);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->getType(), type);
        EXPECT_EQ(panel->getAnchorPoint(), engine::Point(0.5f, 0));
    }
    // The value 3 is none of the three types above, and the factory must answer null instead of
    // falling back to some panel.
    EXPECT_EQ(LevelInfoLayerFactory::newLevelInfoLayer(level(0), static_cast<LevelInfoLayerType>(3)), nullptr);
}

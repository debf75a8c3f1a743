/*
 * Checks the store that keeps scores, achievements and statistics, both in memory and in the text
 * it saves. Tests change it through manager(), compare the saved JSON or the number of writes, and
 * use reopen() to see what survives a reload. installStore() begins again, empty or from a given
 * text. A reference taken before either of these is not used after it; the tests fetch the manager
 * again.
 */
#include "GameStoreFixture.h"

#include "model/GameInfoManagerListener.h"
#include "model/GameScore.h"
#include "model/LassoLevel.h"
#include "platform/GameKit.h"
#include "platform/JavaHost.h"

#include <gmock/gmock.h>

#include <vector>

namespace {

// One entry per level in the store's order, 1 for locked and 0 for open.
std::vector<int> lockedStates(GameInfoManager& store)
{
    std::vector<int> states;
    for (const Level* level : *store.getLevels())
        states.push_back(store.getLevelLockedState(*level));
    return states;
}

// Copies the values out, so a list taken before reopen() can still be compared with the one read
// afterwards.
std::vector<std::pair<int, double>> scoresAndDates(GameInfoManager& store, const Level& level)
{
    std::vector<std::pair<int, double>> result;
    for (const auto& score : store.scoresForLevel(level))
        result.emplace_back(score->getScore(), score->getDate());
    return result;
}

// The "Key" parameter of every "Achievement Earned" event sent to the host.
std::vector<std::string> earnedEventKeys()
{
    std::vector<std::string> keys;
    for (const auto& call : engine::HostBridge::getInstance()->callLog()) {
        // The method name is tested first because other calls may have other arguments, and
        // std::get throws on a wrong type.
        if (call.method != "logEventWithParametersTimedJNI" ||
            std::get<std::string>(call.args.at(0)) != "Achievement Earned")
            continue;
        const auto& parameterKeys = std::get<std::vector<std::string>>(call.args.at(1));
        const auto& parameterValues = std::get<std::vector<std::string>>(call.args.at(2));
        EXPECT_EQ(parameterKeys, std::vector<std::string>{"Key"});
        // Besides collecting keys, the helper checks the form of each such event: one parameter
        // and a false last argument.
        EXPECT_FALSE(std::get<bool>(call.args.at(3)));
        keys.push_back(parameterValues.at(0));
    }
    return keys;
}

} // namespace

TEST_F(GameStoreTest, FreshInstallSavesAnEmptyDocumentAndUnlocksOnlyTheFirstLevel)
{
    GameInfoManager& store = *manager();
    // Opening a store with nothing saved writes once, even though the document is empty.
    EXPECT_EQ(kv_->gameStateWrites, 1);
    EXPECT_EQ(storedJson(), "{}");
    std::vector<std::string> order;
    for (const Level* level : *store.getLevels())
        order.push_back(level->getKey());
    EXPECT_EQ(order, (std::vector<std::string>{"shooting_gallery", "hoofwhirl", "coin_shooter", "steerstorm",
                                               "bootjive"}));
    EXPECT_EQ(lockedStates(store), (std::vector<int>{0, 1, 1, 1, 1}));
    // With no scores the top score is still an object, of value 0, so callers need no null check
    // here.
    EXPECT_EQ(store.topScoreForLevel(level(0))->getScore(), 0);
}

TEST_F(GameStoreTest, FirstAchievementOfAPreviousLevelAloneUnlocksTheNext)
{
    GameInfoManager& store = *manager();
    // Any achievement but the first leaves the next level locked.
    store.playerEarnedAchievementForLevel(level(0), achievement(0, 1), 100);
    EXPECT_EQ(lockedStates(store), (std::vector<int>{0, 1, 1, 1, 1}));
    store.playerEarnedAchievementForLevel(level(0), achievement(0, 0), 100);
    EXPECT_EQ(lockedStates(store), (std::vector<int>{0, 0, 1, 1, 1}));
    // The rule looks only at the level just before: level 3 opens although level 2 is itself still
    // locked.
    store.playerEarnedAchievementForLevel(level(2), achievement(2, 0), 100);
    EXPECT_EQ(lockedStates(*reopen()), (std::vector<int>{0, 0, 1, 0, 1}));
}

TEST_F(GameStoreTest, StoredTextIsPrettyPrintedJsonInBase64)
{
    GameInfoManager& store = *manager();
    store.addScore(level(0), 120, 1401234567);
    store.syncAchievement(level(0), achievement(0, 0), 100);
    store.addStats("coins_shot", 3);

    // Nothing above sets "sg00": it is the first level's master achievement, worked out as one
    // earned of nine, 100 / 9, and cut to six digits. Levels without any progress are still
    // written, with an empty list.
    const std::string expected = R"({
    "shooting_gallery": {
        "scores": [
            {
                "player_name": "",
                "score": 120,
                "date": 1.40123e+09
            }
        ],
        "achievements": {
            "sg01": 100
        }
    },
    "hoofwhirl": {
        "scores": []
    },
    "coin_shooter": {
        "scores": []
    },
    "steerstorm": {
        "scores": []
    },
    "bootjive": {
        "scores": []
    },
    "achievements": {
        "sg00": 11.1111
    },
    "stats": {
        "coins_shot": 3
    }
})";
    EXPECT_EQ(storedJson(), expected);
    // The encoded text must match byte for byte, so indentation, key order and the missing final
    // line break all count.
    EXPECT_EQ(kv_->getString(kGameStateKey), Base64::encode(expected));
    // "%g" keeps six digits: the date reads back rounded.
    EXPECT_EQ(reopen()->topScoreForLevel(level(0))->getDate(), 1401230000.0);
}

TEST_F(GameStoreTest, KeepsTheTwentyBestWithEqualScoresAfterExistingOnes)
{
    GameInfoManager& store = *manager();
    // Each date marks its entry: score 100 has 1.5, score 2000 has 20.5. The half also matters for
    // the reload at the end, since a date without a fraction would read back as 0.
    for (int i = 1; i <= 20; ++i)
        store.addScore(level(1), i * 100, i + 0.5);
    ASSERT_EQ(store.scoresForLevel(level(1)).size(), 20u);
    int writes = kv_->gameStateWrites;

    // Lower than all twenty, and equal to the twentieth: neither is stored
    // nor saved.
    store.addScore(level(1), 50, 99.5);
    store.addScore(level(1), 100, 99.5);
    EXPECT_EQ(kv_->gameStateWrites, writes);
    // Date 1.5 shows that the old 100 kept its place against the equal newcomer.
    EXPECT_EQ(store.scoresForLevel(level(1)).back()->getDate(), 1.5);

    // Equal to an existing score: placed after it; the last one drops out.
    store.addScore(level(1), 500, 77.5);
    EXPECT_EQ(kv_->gameStateWrites, writes + 1);
    auto scores = scoresAndDates(store, level(1));
    ASSERT_EQ(scores.size(), 20u);
    EXPECT_EQ(scores.front(), std::make_pair(2000, 20.5));
    // Scores fall in steps of 100 from 2000, so 500 sits at (2000 - 500) / 100 = 15. The new 500
    // takes 16, moving 400, 300 and 200 to 17, 18 and 19 and pushing 100 out.
    EXPECT_EQ(scores[15], std::make_pair(500, 5.5));
    EXPECT_EQ(scores[16], std::make_pair(500, 77.5));
    EXPECT_EQ(scores.back(), std::make_pair(200, 2.5));

    // The stored list is the same list, in the same order.
    EXPECT_EQ(scoresAndDates(*reopen(), level(1)), scores);
}

TEST_F(GameStoreTest, ADateWrittenWithoutFractionReadsBackAsZero)
{
    // "%g" writes 20.0 as "20", a JSON integer, and only a number with a
    // fraction or an exponent is read as a date. Real dates (about 1.4e9)
    // always carry an exponent.
    manager()->addScore(level(0), 10, 20);
    manager()->addScore(level(0), 20, 1401234567);
    auto scores = scoresAndDates(*reopen(), level(0));
    EXPECT_EQ(scores, (std::vector<std::pair<int, double>>{{20, 1401230000.0}, {10, 0.0}}));
}

TEST_F(GameStoreTest, StoredScoresAreSortedOnLoadButNotCut)
{
    std::string json = R"({"hoofwhirl": {"scores": [)";
    // Scores run 0 to 4 five times over, with the date telling equal ones apart. The 4s come from
    // i = 4, 9, 14, 19 and 24, the last 0 from i = 20.
    for (int i = 0; i < 25; ++i)
        json += std::string(i ? "," : "") + R"({"player_name": "", "score": )" + std::to_string(i % 5) +
                R"(, "date": )" + std::to_string(i) + ".5}";
    json += "]}}";
    std::string stored = Base64::encode(json);
    installStore(&stored);
    auto scores = scoresAndDates(*manager(), level(1));
    // More than the twenty that addScore() keeps: loading does not apply that limit.
    ASSERT_EQ(scores.size(), 25u);
    // Highest first; equal scores in their stored order.
    EXPECT_EQ(scores[0], std::make_pair(4, 4.5));
    EXPECT_EQ(scores[1], std::make_pair(4, 9.5));
    EXPECT_EQ(scores[24], std::make_pair(0, 20.5));
}

TEST_F(GameStoreTest, PlayerScoreIsStampedAndSubmitted)
{
    GameInfoManager& store = *manager();
    // A fixed clock makes the stamp predictable; its fraction of .75 is dropped before the score
    // is stored.
    store.setClock([] { return 1401234567.75; });
    store.playerEarnedScoreForLevel(level(2), "ignored", 4321);
    ASSERT_EQ(store.scoresForLevel(level(2)).size(), 1u);
    EXPECT_EQ(store.scoresForLevel(level(2))[0]->getDate(), 1401234567.0);
    // The name passed in is not kept; the stored one is empty.
    EXPECT_TRUE(store.scoresForLevel(level(2))[0]->getPlayerName().empty());
    // Signed out: the facade queues the submission for the next sign-in.
    ASSERT_EQ(store.getGameKit()->queuedScores().size(), 1u);
    EXPECT_EQ(store.getGameKit()->queuedScores()[0].score, 4321);
    EXPECT_EQ(store.getGameKit()->queuedScores()[0].leaderboardId, level(2).getLeaderboardKey());
}

TEST_F(GameStoreTest, ProgressNeverGoesDownButIsStillSubmitted)
{
    GameInfoManager& store = *manager();
    // Index 5 is the level's sixth achievement, "hh06" in the event below.
    Achievement& brainDamage = achievement(1, 5);
    store.playerEarnedAchievementForLevel(level(1), brainDamage, 80);
    int writes = kv_->gameStateWrites;
    store.playerEarnedAchievementForLevel(level(1), brainDamage, 50);
    EXPECT_EQ(store.achievementPercentCompleted(level(1), brainDamage), 80);
    // A lower report changes neither the value nor the saved text, so nothing is written.
    EXPECT_EQ(kv_->gameStateWrites, writes);

    // Out-of-range reports are clamped before they are stored or sent.
    store.playerEarnedAchievementForLevel(level(1), brainDamage, 250);
    EXPECT_EQ(store.achievementPercentCompleted(level(1), brainDamage), 100);

    std::vector<double> submitted;
    for (const auto& submission : store.getGameKit()->queuedAchievements()) {
        // Picks out this achievement's submissions, whatever else is in the queue.
        if (submission.achievementId == brainDamage.getAndroidKey())
            submitted.push_back(submission.percent);
    }
    // The 50 is sent although the store kept 80, and 250 goes out as 100.
    EXPECT_EQ(submitted, (std::vector<double>{80, 50, 100}));
    // The event belongs to reaching 100, so the reports of 80 and 50 send none.
    EXPECT_EQ(earnedEventKeys(), (std::vector<std::string>{"hh06"}));
}

TEST_F(GameStoreTest, MasterProgressIsTheShareOfEarnedAchievements)
{
    GameInfoManager& store = *manager();
    const Achievement& master = *level(0).getMasterAchievement();
    store.playerEarnedAchievementForLevel(level(0), achievement(0, 0), 100);
    // In memory the share keeps full precision; the six digits of the saved text come back only
    // after reopening.
    EXPECT_NEAR(store.globalAchievementPercentCompleted(master), 100.0 / 9, 1e-9);
    EXPECT_THAT(storedJson(), ::testing::HasSubstr("\"sg00\": 11.1111"));
    EXPECT_EQ(reopen()->globalAchievementPercentCompleted(master), 11.1111);

    // Starts again from 0 although that one is already earned: a repeat must not count twice.
    for (std::size_t i = 0; i < 9; ++i)
        manager()->playerEarnedAchievementForLevel(level(0), achievement(0, i), 100);
    EXPECT_TRUE(manager()->globalAchievementEarned(master));
    EXPECT_TRUE(manager()->achievementEarned(master));
    EXPECT_EQ(manager()->achievementsEarned(level(0)), 9);
    // The nine achievements plus the master they complete.
    EXPECT_EQ(manager()->getAchievementsStat().getValue(), 10);
    // Five levels with nine each, five masters and "twk00" make 51.
    EXPECT_EQ(manager()->getAchievementsStat().getTotal(), 5 * 9 + 5 + 1);
}

TEST_F(GameStoreTest, CowboysKilledEarnsTwk00OnceAndLinksItsStatistic)
{
    GameInfoManager& store = *manager();
    // The goal is 100000, so 99999 falls one short and the next kill earns it. Only the call that
    // reaches the goal returns the achievement, while later kills still add to the count.
    EXPECT_EQ(store.cowboysKilled(99999), nullptr);
    Achievement* earned = store.cowboysKilled(1);
    ASSERT_NE(earned, nullptr);
    EXPECT_EQ(earned->getKey(), "twk00");
    EXPECT_EQ(store.cowboysKilled(1), nullptr);
    EXPECT_EQ(store.getGameStat("cowboys_shot", 0).getValue(), 100001);

    // Progress reported from elsewhere raises the linked statistic to match.
    installStore();
    GameInfoManager& fresh = *manager();
    fresh.addStats("cowboys_shot", 10);
    fresh.playerEarnedGlobalAchievement(*fresh.getGlobalAchievement("twk00"), 50);
    // 50% of 100000 is 50000, which replaces the 10 counted so far.
    EXPECT_EQ(fresh.getGameStat("cowboys_shot", 0).getValue(), 50000);
    fresh.playerEarnedGlobalAchievement(*fresh.getGlobalAchievement("twk00"), 10);
    // 10% would be 10000, below the present value, so the statistic stays.
    EXPECT_EQ(fresh.getGameStat("cowboys_shot", 0).getValue(), 50000);
}

TEST_F(GameStoreTest, GameStatsListTimePlayedInRoundedHours)
{
    struct Case {
        std::int64_t seconds;
        std::int64_t hours;
    };
    // The two later cases lie either side of an hour and a half: 5399 s is just under 1.5 hours
    // and gives 1, 5400 s is exactly 1.5 and rounds up to 2.
    for (Case c : {Case{0, 0}, Case{5399, 1}, Case{5400, 2}}) {
        // A new store for each case, since seconds played add up.
        installStore();
        manager()->secondsPlayed(c.seconds);
        std::vector<GameStat> stats = manager()->getGameStats();
        std::vector<std::string> names;
        for (const GameStat& stat : stats)
            names.push_back(stat.getName());
        EXPECT_EQ(names, (std::vector<std::string>{"achievements_earned", "cowboys_shot", "coins_shot", "metres_run",
                                                   "time_played"}));
        // Time played is the last of the list, as the names above confirm.
        EXPECT_EQ(stats.back().getValue(), c.hours) << c.seconds << " s";
    }
}

TEST_F(GameStoreTest, StatisticsAddUp)
{
    GameInfoManager& store = *manager();
    store.coinShot();
    store.coinShot();
    store.metresRun(250);
    store.metresRun(-50);
    EXPECT_EQ(store.getGameStat("coins_shot", 0).getValue(), 2);
    // Negative amounts are added as they are: 250 - 50 = 200.
    EXPECT_EQ(reopen()->getGameStat("metres_run", 0).getValue(), 200);
    // The second argument is the total to report with a statistic, here one that nothing has
    // counted yet.
    EXPECT_EQ(manager()->getGameStat("challenges_sent", 7).getTotal(), 7);
}

TEST_F(GameStoreTest, LookupsAndListeners)
{
    GameInfoManager& store = *manager();
    auto [found, sg05] = store.getLevelAndAchievement("sg05");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found, &level(0));
    // Addresses are compared, so the lookup must return the store's own object.
    EXPECT_EQ(sg05, &achievement(0, 4));
    // Master achievements belong to no level in this lookup; they are found through
    // getGlobalAchievement().
    EXPECT_EQ(store.getLevelAndAchievement("sg00").first, nullptr);
    EXPECT_NE(store.getGlobalAchievement("sg00"), nullptr);
    EXPECT_EQ(store.getGlobalAchievement("twk01"), nullptr);
    std::vector<std::string> globals;
    for (const auto& global : store.getGlobalAchievements())
        globals.push_back(global->getKey());
    EXPECT_EQ(globals, (std::vector<std::string>{"sg00", "hh00", "cs00", "las00", "danc00", "twk00"}));
    // A separately created level is matched to the store's own object of the same kind.
    EXPECT_EQ(store.levelFromLevel(*LassoLevel::create()), &level(3));

    struct Listener : GameInfoManagerListener {
        void didUpdateLevel(const Level& updated) const override { seen.push_back(updated.getKey()); }
        // The callback is const, so the list it fills has to be mutable.
        mutable std::vector<std::string> seen;
    } listener;
    store.addUpdateListener(&listener);
    // Added twice on purpose: the listener must still be told once per update.
    store.addUpdateListener(&listener);
    store.syncScore(level(4), 300, 1.5);
    store.syncScore(level(4), 200, 2.5);
    store.removeUpdateListener(&listener);
    store.syncScore(level(4), 400, 3.5);
    // One entry covers three rules: the double registration counts once, 200 below the top of 300
    // is not reported, and 400 comes after the removal.
    EXPECT_EQ(listener.seen, std::vector<std::string>{"bootjive"});
    // The score itself is still stored with no one listening.
    EXPECT_EQ(store.topScoreForLevel(level(4))->getScore(), 400);
}

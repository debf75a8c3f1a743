/*
 * Plays the rhythm game through its scene, layer and wheel and checks its rules for scores,
 * stages, achievements, deaths and the left-handed wheel. Most tests call play(false), which swaps
 * in an empty cluster, so that the hits and symbols a test makes itself are the ones that count.
 * Progress is read from the scene while a game runs, and from GameInfoManager or the key-value
 * store once a death has ended it. A death has to come before playing again, because the new game
 * is started from the game-over layer.
 */
#include "DancingTestSupport.h"

#include "level/GameOverLayer.h"
#include "model/Achievement.h"
#include "model/GameScore.h"
#include "model/GameSettingsBool.h"
#include "model/GameSettingsManager.h"
#include "model/GameSettingsType.h"

#include <numeric>
#include <vector>

namespace {

class DancingRulesTest : public DancingTest {
protected:
    // Stored progress, in percent.
    static double stored(Achievement* achievement)
    {
        return GameInfoManager::sharedManager()->achievementPercentCompleted(*dancingLevel(), *achievement);
    }

    // What the current game has recorded. -1 means no entry at all, so a test that expects 0 also
    // proves that an entry was made.
    double progress(Achievement* achievement) const
    {
        const AchievementProgress& recorded = dancing_->getAchievementProgress();
        auto found = recorded.find(achievement);
        return found == recorded.end() ? -1 : found->second;
    }

    // Kills the cowboy with kind and waits for the game-over menu.
    void die(SymbolType kind)
    {
        layer()->killCowboy(kind);
        frames(10);
        ASSERT_NE(dancing_->getGameOverLayer(), nullptr);
    }

    void playAgain()
    {
        // Needs a game-over layer, so die() comes first. The swipe then starts the new game.
        dancing_->gameOverPlayAgainButtonTapped(dancing_->getGameOverLayer());
        frames(2);
        swipeReload();
    }
};

TEST_F(DancingRulesTest, PerfectsScoreTenTimesAGrowingMultiplierAndAGoodResetsIt)
{
    DancingLevelScene* scene = play(false);
    ASSERT_NE(scene, nullptr);
    const std::vector<std::int32_t> perfects = {10, 30, 60, 100, 150, 200};
    // Each hit adds 10 times a multiplier that grows by one a hit and stops at 5: 10, 20, 30, 40,
    // 50 and 50 again make 200. The good hit after them adds 5.
    for (std::size_t i = 0; i < perfects.size(); ++i) {
        scene->symbolPressed(SymbolHitPerfect, false);
        EXPECT_EQ(scene->getScore(), perfects[i]) << "perfect " << i;
    }
    EXPECT_EQ(scene->getMultiplier(), 5);
    scene->symbolPressed(SymbolHitGood, true);
    EXPECT_EQ(scene->getScore(), 205);
    EXPECT_EQ(scene->getMultiplier(), 1);
    EXPECT_EQ(layer()->getScoreLabel()->getString(), "205");
    EXPECT_EQ(scene->getPerfectHitsPerStage(), std::vector<long>{6});
    EXPECT_EQ(progress(dancingLevel()->score1Achievement()), 100);
}

TEST_F(DancingRulesTest, EachStageHandsOutExactlyItsBudgetAndTheLastIsEndless)
{
    DancingLevelScene* scene = play(false);
    ASSERT_NE(scene, nullptr);
    for (int stage = 0; stage < 4; ++stage) {
        SCOPED_TRACE(stage);
        ASSERT_EQ(scene->getStage(), stage);
        // Starts from what the stage has already handed out, then draws more clusters than its
        // budget can fill. Once the budget is spent, further clusters must add nothing, so the sum
        // stops exactly there.
        int given = scene->getSymbolsGiven();
        for (int i = 0; i < 40; ++i)
            given += static_cast<int>(scene->getLevelCluster()->getBeatGaps().size());
        EXPECT_EQ(given, DancingLevelScene::kStageBudgets[static_cast<std::size_t>(stage)]);
        // One symbol short of the budget must not move the stage on; the budget itself does. The
        // number passed counts within the stage, not over the whole game.
        scene->checkNextLevelReached(DancingLevelScene::kStageBudgets[static_cast<std::size_t>(stage)] - 1);
        EXPECT_EQ(scene->getStage(), stage);
        scene->checkNextLevelReached(DancingLevelScene::kStageBudgets[static_cast<std::size_t>(stage)]);
        EXPECT_EQ(scene->getStage(), stage + 1);
        EXPECT_TRUE(layer()->getWaitForNextLevel());
        EXPECT_FALSE(scene->canShoot());
        runFor(2.1f);
        EXPECT_FALSE(layer()->getWaitForNextLevel());
    }
    // Stages count from 0, so stage 4 is the fifth and last; even 1000 symbols do not end it.
    EXPECT_EQ(scene->getLevelCluster()->getBeatGaps(), (std::vector<float>{1, 1, 1, 1}));
    scene->checkNextLevelReached(1000);
    EXPECT_EQ(scene->getStage(), 4);
    EXPECT_EQ(progress(dancingLevel()->reachLevel5Achievement()), 100);
    // The pads fade away from the third stage.
    EXPECT_EQ(layer()->getPad(SymbolTypeHat)->getOpacity(), 0);
}

TEST_F(DancingRulesTest, AReloadSkipsTheWaitBetweenStages)
{
    DancingLevelScene* scene = play(false);
    ASSERT_NE(scene, nullptr);
    scene->checkNextLevelReached(22);
    ASSERT_TRUE(layer()->getWaitForNextLevel());
    frames(5);
    // The dance started with the first step goes on through the next
    // stage's start, in step with the wheel.
    const engine::SpriteBatchNode* dance = layer()->getDancingCowboy()->getBatchNode();
    ASSERT_NE(dance, nullptr);
    answer(SymbolTypeReload);
    EXPECT_FALSE(layer()->getWaitForNextLevel());
    EXPECT_TRUE(scene->canShoot());
    EXPECT_FALSE(layer()->isCowboyKilled());
    EXPECT_EQ(layer()->getDancingCowboy()->getBatchNode(), dance);
    EXPECT_TRUE(layer()->getDancingCowboy()->isPlayingAnimation(layer()->getDancingCowboy()->getDanceLoopAnimation()));
}

TEST_F(DancingRulesTest, PerfectStagesEarnTheirAchievements)
{
    DancingLevelScene* scene = play(false);
    ASSERT_NE(scene, nullptr);
    DancingLevel* level = dancingLevel();
    // No frames run between the stages, so the pauses are not waited out; hits and stage changes
    // have to count all the same.
    for (int stage = 0; stage < 3; ++stage) {
        const int budget = DancingLevelScene::kStageBudgets[static_cast<std::size_t>(stage)];
        for (int i = 0; i < budget; ++i)
            scene->symbolPressed(SymbolHitPerfect, false);
        scene->checkNextLevelReached(budget);
    }
    EXPECT_EQ(progress(level->perfectTillLevelAchievement()), 100);
    EXPECT_EQ(progress(level->perfectLevel3Achievement()), 100);
    EXPECT_EQ(progress(level->badBeatAchievement()), 0);
}

TEST_F(DancingRulesTest, TheBadBeatNeedsItsScoreWithoutASinglePerfect)
{
    struct Case {
        const char* name;
        bool perfectFirst;
        double recorded;
    };
    // In the second case a single perfect hit must hold the record at 0, although the goods after
    // it bring the score to 200 as well.
    for (const Case& c : {Case{"goods only", false, 100}, Case{"one perfect first", true, 0}}) {
        SCOPED_TRACE(c.name);
        DancingLevelScene* scene = play(false);
        ASSERT_NE(scene, nullptr);
        if (c.perfectFirst)
            scene->symbolPressed(SymbolHitPerfect, false);
        while (scene->getScore() < 200)
            scene->symbolPressed(SymbolHitGood, false);
        EXPECT_EQ(progress(dancingLevel()->badBeatAchievement()), c.recorded);
        leave();
    }
}

TEST_F(DancingRulesTest, EachNewKindOfDeathRaisesTheVarietyByOneSixth)
{
    ASSERT_NE(play(false), nullptr);
    Achievement* oops = dancingLevel()->oppsAchievement();
    // Each kind of death sets a bit in a mask in the key-value store, which carries over to the
    // next game. The hat sets bit 0 (1) and a miss bit 5 (32), together 33. Two of six kinds make
    // 200 / 6, about 33.3 percent; the second hat death finds its bit already set and adds
    // nothing.
    die(SymbolTypeHat);
    EXPECT_NEAR(stored(oops), 100.0 / 6, 1e-6);
    EXPECT_EQ(engine::KeyValueStore::shared()->getInt(DancingLevelScene::kDeathAnimationsMaskKey), 1);
    playAgain();
    die(SymbolTypeHat);
    EXPECT_NEAR(stored(oops), 100.0 / 6, 1e-6);
    playAgain();
    die(SymbolTypeMissed);
    EXPECT_NEAR(stored(oops), 200.0 / 6, 1e-6);
    EXPECT_EQ(engine::KeyValueStore::shared()->getInt(DancingLevelScene::kDeathAnimationsMaskKey), 33);
}

TEST_F(DancingRulesTest, HatShotsCountFromZeroInEveryGame)
{
    ASSERT_NE(play(false), nullptr);
    Achievement* hatTrick = dancingLevel()->hatTrickAchievement();
    // The layer's count starts again with each game while the stored percentage adds up: 2 hats
    // give 2 percent, and 1 more in the next game makes 3. The deaths end the games, after which
    // the stored value is read.
    answer(SymbolTypeHat);
    answer(SymbolTypeHat);
    EXPECT_EQ(layer()->getHatHitCount(), 2);
    die(SymbolTypeLeft);
    EXPECT_NEAR(stored(hatTrick), 2, 1e-6);
    playAgain();
    EXPECT_EQ(layer()->getHatHitCount(), 0);
    answer(SymbolTypeHat);
    die(SymbolTypeLeft);
    EXPECT_NEAR(stored(hatTrick), 3, 1e-6);
}

TEST_F(DancingRulesTest, ADeathOnAStagesLastSymbolEndsTheGameOnce)
{
    DancingLevelScene* scene = play(false);
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(untilBeat());
    // Stage 0 ends at 22 symbols, so the next answer is its last. The death must win over the
    // stage change: the stage stays 0.
    spinner()->setSymbolsHit(21);
    putTarget(SymbolTypeLeft);
    answer(SymbolTypeRight);
    ASSERT_TRUE(layer()->isCowboyKilled());
    // The wrong answer still counts at the half-step: 22 answered.
    runFor(0.3f);
    EXPECT_EQ(spinner()->getSymbolsHit(), 22);
    runFor(1);
    EXPECT_EQ(scene->getStage(), 0);
    EXPECT_TRUE(layer()->isCowboyKilled());
    EXPECT_NE(scene->getGameOverLayer(), nullptr);
    // Reports the same death a second time; the score, the closing event and the cowboy count must
    // all stay at one.
    scene->cowboyKilled();
    EXPECT_EQ(GameInfoManager::sharedManager()->scoresForLevel(*dancingLevel()).size(), 1u);
    EXPECT_EQ(eventsLogged("Played bootjive", "endTimedEventWithParametersJNI"), 1);
    EXPECT_EQ(scene->getCowboysShot(), 1);
}

TEST_F(DancingRulesTest, SixSymbolsWithoutAReloadForceTheSeventh)
{
    ASSERT_NE(enterDancing(), nullptr);
    DancingSymbolCluster* cluster = DancingSymbolCluster::create();
    // Gaps of 0 put a symbol on every spin. No frames run in the loop, so only the spin() calls
    // move the wheel.
    cluster->setBeatGaps(std::vector<float>(400, 0));
    spinner()->setNewCluster(cluster);
    int run = 0, longest = 0, forced = 0;
    for (int i = 0; i < 400; ++i) {
        const int before = spinner()->getSymbolsSinceReload();
        spinner()->spin(0.5f, 0, {});
        const SymbolType placed = spinner()->getSymbolSprite(spinner()->getNewSymbolIndex())->getType();
        if (placed == SymbolTypeReload) {
            // A reload that turns up before the limit also ends the run, so forced counts only
            // those placed when the counter had reached the limit before the spin.
            forced += before == DancingSymbolSpinner::kSymbolsBeforeForcedReload;
            run = 0;
        } else {
            longest = std::max(longest, ++run);
        }
    }
    EXPECT_EQ(longest, 6);
    EXPECT_GT(forced, 0);
}

TEST_F(DancingRulesTest, StageClustersPickEitherPatternAndOtherStagesNone)
{
    int first = 0;
    // With 2000 fair draws the share has a standard deviation of about 0.011, so the 0.05 allowed
    // is more than four of them and chance alone hardly ever fails the test.
    for (int i = 0; i < 2000; ++i)
        first += DancingLevel::getLevelCluster(0)->getBeatGaps() == std::vector<float>{3, 2, 3};
    EXPECT_NEAR(first / 2000.0, 0.5, 0.05);
    // The number of gaps must leave 0 or 1 when divided by 4: 4, 5 or 8 would pass, 6 or 7 would
    // not.
    EXPECT_EQ(DancingLevel::getLevelCluster(2)->getBeatGaps().size() % 4 < 2, true);
    EXPECT_TRUE(DancingLevel::getLevelCluster(5)->getBeatGaps().empty());
    EXPECT_TRUE(DancingLevel::getLevelCluster(-1)->getBeatGaps().empty());
}

TEST_F(DancingRulesTest, AWheelOfNoSegmentsIsRefused)
{
    ASSERT_NE(enterDancing(), nullptr);
    EXPECT_EQ(DancingSymbolSpinner::create(layer(), 0, {0, 0}, 100, 0), nullptr);
    EXPECT_EQ(DancingSymbolSpinner::create(layer(), 12, {0, 0}, -1, 0), nullptr);
    EXPECT_EQ(DancingSymbolSpinner::create(nullptr, 12, {0, 0}, 100, 0), nullptr);
}

TEST_F(DancingRulesTest, TheLeftHandMirrorsTheWheelAtTheEndOfTheStep)
{
    ASSERT_NE(play(false), nullptr);
    DancingSymbolSpinner* wheel = spinner();
    // Where a segment is, seen from the wheel's centre: -1 or 1 for left or
    // right, below or above.
    auto place = [wheel](int segment) {
        // Both points go through the wheel's own transform, so its current rotation counts. A
        // distance of up to 1 from the centre reads as 0, which absorbs rounding.
        const engine::Point p = wheel->getWheel()->convertToWorldSpace(wheel->getBaseSprite(segment)->getPosition()) -
                                wheel->getWheel()->convertToWorldSpace({0, 0});
        return std::pair<int, int>(p.x < -1 ? -1 : p.x > 1 ? 1 : 0, p.y < -1 ? -1 : p.y > 1 ? 1 : 0);
    };
    using Place = std::pair<int, int>;
    GameSettingsBool* leftHanded = GameSettingsManager::sharedManager()->getSettings(GameSettingsTypeLeftHanded);
    ASSERT_TRUE(untilBeat());
    EXPECT_EQ(place(wheel->getNewSymbolIndex()), Place(-1, -1));
    EXPECT_EQ(place(wheel->getFadeIndex()), Place(1, -1));

    // The setting changes in the middle of a step; the segments must not jump until the next beat.
    frames(20);
    const engine::Point before = wheel->getBaseSprite(3)->getPosition();
    leftHanded->setEnabled(true);
    EXPECT_TRUE(wheel->isRightHanded());
    EXPECT_EQ(wheel->getBaseSprite(3)->getPosition(), before);
    ASSERT_TRUE(untilBeat());
    EXPECT_FALSE(wheel->isRightHanded());
    EXPECT_EQ(place(wheel->getNewSymbolIndex()), Place(1, -1));
    EXPECT_EQ(place(wheel->getFadeIndex()), Place(-1, -1));
    EXPECT_EQ(place(wheel->getTargetIndex()), Place(0, 1));
    // Twelve segments make 360 / 12 = 30 degrees a step. The angle is taken after the mirroring
    // beat, so that an ordinary step is measured.
    const float rotation = wheel->getWheelRotation();
    ASSERT_TRUE(untilBeat());
    EXPECT_FLOAT_EQ(wheel->getWheelRotation(), rotation - 30);

    // Twice within one step: nothing changes.
    frames(5);
    leftHanded->setEnabled(false);
    leftHanded->setEnabled(true);
    ASSERT_TRUE(untilBeat());
    EXPECT_FALSE(wheel->isRightHanded());
    EXPECT_EQ(place(wheel->getNewSymbolIndex()), Place(1, -1));

    frames(5);
    leftHanded->setEnabled(false);
    ASSERT_TRUE(untilBeat());
    EXPECT_TRUE(wheel->isRightHanded());
    EXPECT_EQ(place(wheel->getNewSymbolIndex()), Place(-1, -1));
    EXPECT_EQ(place(wheel->getFadeIndex()), Place(1, -1));
    // Thirty steps are two and a half turns of twelve segments, so the indices have to wrap round
    // and still stay within 0 to 11.
    for (int i = 0; i < 30; ++i) {
        ASSERT_TRUE(untilBeat());
        for (int index : {wheel->getTargetIndex(), wheel->getNewSymbolIndex(), wheel->getFadeIndex()}) {
            EXPECT_GE(index, 0);
            EXPECT_LT(index, 12);
        }
        EXPECT_EQ(place(wheel->getNewSymbolIndex()), Place(-1, -1));
    }
}

} // namespace

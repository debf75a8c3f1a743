/*
 * Checks how answers are judged in the dancing game, first by calling the judging functions
 * directly and then by playing. A shot's place on the screen gives the kind it answers, and the
 * spinner compares that kind and the horizontal distance with the target segment. The result then
 * raises the score and multiplier or kills the cowboy. The played tests wait for a beat before
 * they put a symbol on the target, because the place of the segment at the moment of the answer
 * decides the outcome.
 */
#include "DancingTestSupport.h"

#include "level/GameOverLayer.h"
#include "model/GameScore.h"
#include "platform/Analytics.h"

#include <string>

namespace {

using DancingJudgingTest = DancingTest;

TEST_F(DancingJudgingTest, PerfectAndGoodWindowsEndAtTheirEdges)
{
    ASSERT_NE(enterDancing(), nullptr);
    struct Case {
        float offset; // symbol widths right of the target
        // Empty when the spinner does not judge the answer at all, which is different from judging
        // it a miss.
        std::optional<SymbolHitType> hit;
        bool answered;
    };
    // Perfect ends at a twentieth of a symbol's width and good at one whole width, the same on
    // both sides. The values lie just inside and just outside these edges, so rounding does not
    // decide a case.
    const Case cases[] = {
        {0, SymbolHitPerfect, true},     {0.049f, SymbolHitPerfect, true}, {-0.049f, SymbolHitPerfect, true},
        {0.051f, SymbolHitGood, true},   {0.99f, SymbolHitGood, true},     {-0.99f, SymbolHitGood, true},
        {1.01f, SymbolHitMiss, false},   {-1.01f, SymbolHitMiss, false},
    };
    DancingSymbolSprite* target = spinner()->getTargetSprite();
    ASSERT_NE(target, nullptr);
    const engine::Size size = target->getContentSize();
    const engine::Point centre = target->convertToWorldSpace({size.width / 2, size.height / 2});
    // The symbol is drawn at half size on its segment.
    const float width = kSymbolSide / 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offset);
        // An answered segment is not judged again, so it is reset before each case. The reset also
        // empties it, which is why the symbol has to be set afterwards.
        spinner()->resetSprite(target);
        target->changeSymbolImage(SymbolTypeMiddle);
        EXPECT_EQ(spinner()->judge(SymbolTypeMiddle, centre.x + c.offset * width), c.hit);
        // A miss leaves the segment unanswered, so the symbol is still open after a shot that was
        // too far away.
        EXPECT_EQ(target->getIsHit(), c.answered);
        EXPECT_EQ(target->getPerfectHit(), c.hit == SymbolHitPerfect);
    }
    // A wrong kind is judged wherever it lands; an answered or empty
    // segment is not judged at all.
    spinner()->resetSprite(target);
    target->changeSymbolImage(SymbolTypeMiddle);
    // Three widths away would be a miss for the right kind, so the kind is compared before the
    // distance. This also marks the segment as answered: the next line gives the right kind dead
    // on the target and still gets no judgement, as there is no reset in between.
    EXPECT_EQ(spinner()->judge(SymbolTypeHat, centre.x + 3 * width), SymbolHitWrong);
    EXPECT_EQ(spinner()->judge(SymbolTypeMiddle, centre.x), std::nullopt);
    spinner()->resetSprite(target);
    // Even the kind that matches an empty segment is not judged.
    EXPECT_EQ(spinner()->judge(SymbolTypeClear, centre.x), std::nullopt);
}

TEST_F(DancingJudgingTest, ShotsAreJudgedByTheTriangleTheyLandIn)
{
    ASSERT_NE(enterDancing(), nullptr);
    // The two diagonals cross at the middle of the width and two thirds of the height, which makes
    // four triangles. The line from the top left falls by two thirds of the height over the full
    // width, so at a quarter of the width it is at 1 - 1/6 = 5/6 of the height. The last two
    // points lie 2 above and 2 below that. A point on the line itself belongs to the right
    // triangle.
    const struct {
        engine::Point point;
        SymbolType region;
    } cases[] = {
        {{kWidth * 0.1f, kHeight * 2 / 3}, SymbolTypeLeft},
        {{kWidth * 0.5f, kHeight * 0.4f}, SymbolTypeMiddle},
        {{kWidth * 0.9f, kHeight * 2 / 3}, SymbolTypeRight},
        {{kWidth * 0.5f, kHeight * 0.95f}, SymbolTypeHat},
        // On the diagonal from the lower right to the top left corner: at
        // its ends, where the arithmetic is exact.
        {{kWidth, kHeight / 3}, SymbolTypeRight},
        {{0, kHeight}, SymbolTypeRight},
        // Just off it, either side.
        {{kWidth / 4, kHeight * 5 / 6 + 2}, SymbolTypeHat},
        {{kWidth / 4, kHeight * 5 / 6 - 2}, SymbolTypeLeft},
    };
    for (const auto& c : cases)
        EXPECT_EQ(layer()->regionAt(c.point), c.region) << c.point.x << ", " << c.point.y;
}

TEST_F(DancingJudgingTest, AnAnswerOnTheBeatIsPerfectAndRaisesTheMultiplier)
{
    DancingLevelScene* scene = play(false);
    ASSERT_NE(scene, nullptr);
    // A perfect answer is worth 10 times the multiplier as it stood before the answer: 10 * 1,
    // then 10 * 2, then 10 * 3, which adds up to 10, 30 and 60 and leaves the multiplier at 4.
    const struct {
        SymbolType kind;
        std::int32_t score;
    } answers[] = {{SymbolTypeHat, 10}, {SymbolTypeReload, 30}, {SymbolTypeLeft, 60}};
    for (const auto& a : answers) {
        SCOPED_TRACE(a.kind);
        ASSERT_TRUE(untilBeat());
        DancingSymbolSprite* target = putTarget(a.kind);
        answer(a.kind);
        EXPECT_TRUE(target->getIsHit());
        EXPECT_TRUE(target->getPerfectHit());
        EXPECT_EQ(target->getOpacity(), 0);
        EXPECT_EQ(scene->getScore(), a.score);
        // Read after the answer, because the spinner counts the hit only later, when the wheel has
        // moved on. The 0.3 seconds take it past the half-step at 0.25.
        const int hitBefore = spinner()->getSymbolsHit();
        runFor(0.3f);
        EXPECT_EQ(spinner()->getSymbolsHit(), hitBefore + 1);
    }
    EXPECT_EQ(scene->getMultiplier(), 4);
    EXPECT_FALSE(layer()->isCowboyKilled());
    EXPECT_EQ(layer()->getHatHitCount(), 1);
}

TEST_F(DancingJudgingTest, AWrongAnswerKillsTheCowboyWithThatKindsDeath)
{
    // The death follows from the answer given and not from the symbol shown: the left symbol comes
    // twice, and answering it with right or with reload gives two different deaths.
    const struct {
        SymbolType symbol;
        SymbolType answer;
        const char* death;
    } cases[] = {
        {SymbolTypeLeft, SymbolTypeRight, "Deaths/Death_03"},  {SymbolTypeRight, SymbolTypeLeft, "Deaths/Death_06"},
        {SymbolTypeHat, SymbolTypeMiddle, "Deaths/Death_23"},  {SymbolTypeMiddle, SymbolTypeHat, "Deaths/Death_25"},
        {SymbolTypeLeft, SymbolTypeReload, "Deaths/Death_28"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.death);
        DancingLevelScene* scene = play(false);
        ASSERT_NE(scene, nullptr);
        ASSERT_TRUE(untilBeat());
        putTarget(c.symbol);
        answer(c.answer);
        EXPECT_TRUE(layer()->isCowboyKilled());
        EXPECT_EQ(layer()->getDeathType(), c.answer);
        EXPECT_EQ(layer()->getDancingCowboy()->getCurrentAnimationName(), c.death);
        EXPECT_TRUE(scene->getIsGameOver());
        EXPECT_FALSE(scene->canShoot());
        // The game is over at once, but its layer needs some frames to appear.
        frames(10);
        EXPECT_NE(scene->getGameOverLayer(), nullptr);
        leave();
    }
}

TEST_F(DancingJudgingTest, AnUnansweredSymbolGivesTheMissedDeath)
{
    DancingLevelScene* scene = play(false);
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(untilBeat());
    putTarget(SymbolTypeMiddle);
    // Past the half-step at 0.25 seconds the next segment becomes the target, and a symbol left
    // behind unanswered counts as missed.
    runFor(0.3f);
    EXPECT_TRUE(layer()->isCowboyKilled());
    EXPECT_EQ(layer()->getDeathType(), SymbolTypeMissed);
    EXPECT_EQ(layer()->getDancingCowboy()->getCurrentAnimationName(), "Deaths/Death_21");
    EXPECT_EQ(eventsLogged(kAnalyticsCowboyDiedEvent), 1);
}

TEST_F(DancingJudgingTest, AnAnswerTooEarlyIsALateMissAndKills)
{
    DancingLevelScene* scene = play(false);
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(untilBeat());
    // Just after the half-step the next segment is the target but still
    // far from the crosshair.
    runFor(0.27f);
    // The kind is right, so only the distance can make it fail: the segment is still more than one
    // symbol width away. The cowboy therefore dies the missed death and not the hat's.
    putTarget(SymbolTypeHat);
    answer(SymbolTypeHat);
    EXPECT_TRUE(layer()->isCowboyKilled());
    EXPECT_EQ(layer()->getDeathType(), SymbolTypeMissed);
    EXPECT_EQ(scene->getScore(), 0);
}

TEST_F(DancingJudgingTest, AReloadOrAShotAtAnEmptySegmentIsNotJudged)
{
    DancingLevelScene* scene = play(false);
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(untilBeat());
    answer(SymbolTypeReload);
    answer(SymbolTypeLeft);
    // Two more steps go by, so a late judgement of the empty segments would show up in the checks
    // below.
    runFor(1.0f);
    EXPECT_FALSE(layer()->isCowboyKilled());
    EXPECT_EQ(scene->getScore(), 0);
    EXPECT_EQ(scene->getMultiplier(), 1);
    EXPECT_EQ(spinner()->getSymbolsHit(), 0);
}

TEST_F(DancingJudgingTest, BulletHolesFadeAndLeaveTheLayer)
{
    DancingLevelScene* scene = play(false);
    ASSERT_NE(scene, nullptr);
    for (SymbolType kind : {SymbolTypeLeft, SymbolTypeMiddle, SymbolTypeRight})
        answer(kind);
    ASSERT_EQ(layer()->getBulletHoles().size(), 3u);
    // A copy of the references, which keeps the sprites alive after the layer has dropped them, so
    // that their parent can still be asked for.
    const std::vector<engine::RefPtr<AnimatedSprite>> holes = layer()->getBulletHoles();
    for (AnimatedSprite* hole : holes)
        EXPECT_EQ(hole->getParent(), layer());
    runFor(1.6f);
    EXPECT_TRUE(layer()->getBulletHoles().empty());
    for (AnimatedSprite* hole : holes)
        EXPECT_EQ(hole->getParent(), nullptr);
    // Play again clears nothing that has gone already.
    layer()->killCowboy(SymbolTypeHat);
    frames(10);
    ASSERT_NE(scene->getGameOverLayer(), nullptr);
    scene->gameOverPlayAgainButtonTapped(scene->getGameOverLayer());
    frames(2);
    EXPECT_TRUE(layer()->getBulletHoles().empty());
}

} // namespace

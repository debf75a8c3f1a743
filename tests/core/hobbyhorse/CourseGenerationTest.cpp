/*
 * Checks how the runner's course is laid: jump times and distances, ledge heights, the spacing of
 * canyons, and how ledges are marked, replaced or resized. The two jump tests call plain functions
 * without a scene. The others enter the scene first, and those about generation call
 * createNextSurface themselves, then compare the returned ledge with the course's children and the
 * layer's last surface. Pieces are drawn at random, so these tests either check rules that hold
 * for any draw or search until a fitting ledge turns up.
 */
#include "RunnerTest.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <tuple>

namespace {

using CourseGenerationTest = RunnerTest;

// With a gravity of 10000, a throw at 6000 is back at its height after 2 × 6000 / 10000 = 1.2 s.
// One at 1000 peaks 50 points up after 0.1 s, so a height of 5000 has no solution and the time of
// the peak is returned.
TEST(RunnerJumpTest, JumpTimeAndTheLongestJumpFollowTheRunnersGravity)
{
    // From 375 up at 1500 back down to 0: (1500 + √9750000) / 10000 s.
    EXPECT_NEAR(jumpTime(375, 0, 1500), (1500 + std::sqrt(9750000.0)) / 10000, 1e-6);
    EXPECT_NEAR(jumpTime(0, 0, 6000), 1.2, 1e-6);
    // A height out of reach gives the top of the throw.
    EXPECT_NEAR(jumpTime(0, 5000, 1000), 0.1, 1e-6);
}

TEST(RunnerJumpTest, ScoresRoundHalfAwayFromZero)
{
    // The cases fit 200 pixels to the metre: 100 is 0.5 and rounds to 1, -100 rounds to -1, 299.9
    // is just under 1.5 and stays 1, and 300 becomes 2.
    const std::vector<std::pair<float, long>> cases = {{99, 0}, {100, 1}, {-100, -1}, {299.9f, 1}, {300, 2}};
    for (const auto& [pixels, metres] : cases)
        EXPECT_EQ(HobbyHorseLevelLayer::scoreForPixelsRun(pixels), metres) << pixels;
}

TEST_F(CourseGenerationTest, TheLongestJumpGrowsWithTheCourseSpeed)
{
    ASSERT_NE(enter(), nullptr);
    HobbyHorseLevelLayer* l = stillLayer();
    l->setCourseVelocity({kStartCourseSpeed, 0});
    // Holding 1500 for 0.25 s lifts the rider 375, and falling back to the starting level takes
    // another 0.462 s. These 0.712 s cover 854.7 points at 1200 a second and 1780.6 at 2500, so
    // the distance is proportional to the speed.
    EXPECT_NEAR(l->maxJumpDistance(), 854.7, 0.1);
    l->setCourseVelocity({kMaximumCourseSpeed, 0});
    EXPECT_NEAR(l->maxJumpDistance(), 1780.6, 0.1);
    // A stopped course plans for its slowest speed.
    l->setCourseVelocity({0, 0});
    EXPECT_NEAR(l->maxJumpDistance(), 854.7, 0.1);
}

TEST_F(CourseGenerationTest, LedgeHeightsStayBetweenAQuarterAndThreeQuartersOfTheScreen)
{
    ASSERT_NE(enter(), nullptr);
    HobbyHorseLevelLayer* l = stillLayer();
    const float h = l->getContentSize().height;
    struct Case {
        float previous;
        bool allowDrop;
        float low, high;
    };
    // A ledge may lie up to 200 above the previous one, and up to 200 below it unless a drop is
    // allowed, which opens the range down to h / 4. With h = 1024 and a previous height of 718,
    // the range is 518 to 768 without a drop and 256 to 768 with one.
    const std::vector<Case> cases = {{h / 4, false, h / 4, h / 4 + 200},
                                     {h / 4, true, h / 4, h / 4 + 200},
                                     {3 * h / 4 - 50, false, 3 * h / 4 - 250, 3 * h / 4},
                                     {3 * h / 4 - 50, true, h / 4, 3 * h / 4}};
    for (const Case& c : cases) {
        SurfaceNode* previous = addLedge(0, c.previous, 500);
        for (int i = 0; i < 200; ++i) {
            const float y = l->nextSurfaceHeight(previous, c.allowDrop);
            EXPECT_GE(y, c.low - 1e-3) << c.previous << " " << c.allowDrop;
            EXPECT_LE(y, c.high + 1e-3) << c.previous << " " << c.allowDrop;
        }
    }
}

TEST_F(CourseGenerationTest, ACanyonComesAfterTenDrawnPieces)
{
    ASSERT_NE(enter(), nullptr);
    HobbyHorseLevelLayer* l = layer();
    l->pause();
    l->setDelegate(&recorder_);
    for (int seed = 1; seed <= 5; ++seed) {
        // Seeding comes before restart so that whatever restart draws follows the seed too.
        srand48(seed);
        l->restart();
        // Counts the pieces since the last canyon. Landing ledges after barrels leave the loop
        // body early and are not counted, so one round takes at least twelve calls: ten pieces,
        // the canyon's ledge and its landing.
        int drawn = 0;
        for (int piece = 0; piece < 60; ++piece) {
            SurfaceNode* previous = l->getLastSurface();
            const bool afterBarrels = previous->getObstacles() &&
                                      previous->getObstacles()->objectAt(0)->getType() == ObstacleNodeTypeBarrels;
            // One call may add several children, blank ledges as well as the landing, so the count
            // is taken beforehand.
            const std::size_t before = l->getCourse()->getChildrenCount();
            SurfaceNode* surface = l->createNextSurface();
            if (afterBarrels) {
                // Over a canyon nothing but the landing ledge; after other
                // barrels blank ledges up to three rider widths before it.
                const auto& pieces = l->getCourse()->getChildren();
                if (previous->getObstaclePosition() == ObstaclePositionRight) {
                    EXPECT_EQ(pieces.size(), before + 1);
                } else {
                    // The landing is the last child, so the piece before it is either the barrel
                    // ledge itself, when no blanks were laid, or the last blank. Positions are
                    // left edges, hence the width added to get the gap.
                    engine::Node* beforeLanding = pieces[pieces.size() - 2];
                    if (beforeLanding != previous) {
                        EXPECT_NEAR(surface->getPosition().x -
                                    (beforeLanding->getPosition().x + beforeLanding->getContentSize().width),
                                3 * l->cowboyBox().size.width, 0.05);
                    }
                }
                continue;
            }
            if (surface->getObstaclePosition() == ObstaclePositionRight) {
                EXPECT_EQ(drawn, 10) << "seed " << seed;
                drawn = 0;
            } else {
                ++drawn;
            }
        }
        l->removeCanyonWarning();
    }
}

} // namespace

namespace {

// Reports three beaten challengers at the first question, none after.
struct ChallengersDelegate : RecordingDelegate {
    // Later calls return an empty array, not null, so the names are handed out once whatever score
    // is passed.
    engine::Array<GameScore>* popBeatenChallenges(long) override
    {
        auto* beaten = engine::Array<GameScore>::create();
        if (!asked) {
            for (const char* name : {"Ada", "Bo", "Cy"})
                beaten->addObject(GameScore::create(name, 1, 0));
        }
        asked = true;
        return beaten;
    }
    bool asked = false;
};

TEST_F(CourseGenerationTest, BeatenChallengersBecomeGravesOnObstaclesAndTollAtTheirScore)
{
    constexpr char kGong[] = "Hoofwhirl/TWK-HH-RIP Church bell gong";
    scratch_assets::writeFile(root_, std::string(kGong) + ".ogg", "sound");
    ASSERT_NE(enter(), nullptr);
    HobbyHorseLevelLayer* l = stillLayer();
    ChallengersDelegate challengers;
    l->setDelegate(&challengers);
    // Ledges until one carries obstacles other than barrels.
    SurfaceNode* ledge = nullptr;
    std::size_t standing = 0;
    // Barrels do not count as standing obstacles, and as long as none stands there must be no
    // grave. The loop ends at the first ledge that has some.
    for (int i = 0; i < 200 && standing == 0; ++i) {
        ledge = l->createNextSurface();
        standing = 0;
        if (ledge->getObstacles()) {
            for (ObstacleNode* obstacle : *ledge->getObstacles())
                standing += obstacle->getType() != ObstacleNodeTypeBarrels;
        }
        if (standing == 0) {
            EXPECT_TRUE(l->getGraves().empty());
        }
    }
    ASSERT_GT(standing, 0u);
    // Each standing obstacle takes at most one of the three names: two obstacles give two graves
    // and leave one name waiting, while five give three graves and leave none.
    const std::size_t graves = std::min<std::size_t>(standing, 3);
    ASSERT_EQ(l->getGraves().size(), graves);
    EXPECT_EQ(l->getGraves().front().second, "Ada");
    EXPECT_EQ(l->getBeatenNames().size(), 3 - graves);
    std::size_t marked = 0;
    for (ObstacleNode* obstacle : *ledge->getObstacles())
        marked += obstacle->getType() == ObstacleNodeTypeGrave;
    EXPECT_EQ(marked, graves);

    // A score that skips the grave's leaves it waiting; only the exact one
    // tolls the bell and shows the alert.
    const long at = l->getGraves().front().first;
    l->setPixelsRun(static_cast<float>(at - 2) * kPointsPerMetre);
    l->setPixelsRun(static_cast<float>(at + 1) * kPointsPerMetre);
    EXPECT_EQ(l->getGraves().size(), graves);
    l->setPixelsRun(static_cast<float>(at) * kPointsPerMetre);
    EXPECT_EQ(l->getGraves().size(), graves - 1);
    EXPECT_NE(l->getAlertLabel(), nullptr);
    const std::vector<std::string> effects = effectsPlayed();
    EXPECT_EQ(std::count(effects.begin(), effects.end(), kGong), 1);
    // The delegate is a local of this test and the layer outlives it, so the fixture's recorder
    // takes over before it is destroyed.
    l->setDelegate(&recorder_);
}

} // namespace

namespace {

TEST_F(CourseGenerationTest, CloudsAndVulturesDriftInAsTheCourseScrolls)
{
    // A fifth of a second of scrolling, before the first cactus.
    ASSERT_NE(enter(), nullptr);
    ASSERT_TRUE(isOnGround(cowboy()->getState()));
    EXPECT_FALSE(layer()->getCloudsNode()->getChildren().empty());
    EXPECT_FALSE(layer()->getVulturesNode()->getChildren().empty());
    EXPECT_GT(layer()->getCloudCountdown(), 0);
    EXPECT_GT(layer()->getVultureCountdown(), 0);
}

TEST_F(CourseGenerationTest, TheBackdropIsLeftEmptyWithoutItsTiles)
{
    for (const char* image : {"Hoofwhirl/Canyon01.png", "Hoofwhirl/Canyon02.png", "Hoofwhirl/Canyon03.png",
                              "Hoofwhirl/Canyon04.png"})
        std::filesystem::remove(root_ / image);
    ASSERT_NE(enter(), nullptr);
    EXPECT_TRUE(layer()->getBackgroundNode()->getChildren().empty());
    // A second fill by hand must also return and add nothing when there is no tile to lay.
    layer()->fillBackground();
    EXPECT_TRUE(layer()->getBackgroundNode()->getChildren().empty());
}

TEST_F(CourseGenerationTest, ABoostLaunchReplacesTheLastLedgeWithOneOfBarrelsWhereItStood)
{
    ASSERT_NE(enter(), nullptr);
    HobbyHorseLevelLayer* l = stillLayer();
    l->setCourseVelocity({0, 0});
    SurfaceNode* from = addLedge(200, 300, 800);
    // Each round drops the rider from 2 points above the ledge. At 600 points a second a sixtieth
    // of a second covers 10, so a single step carries him through the top and counts as a landing.
    // The launch below needs the boosts these leave.
    for (int landing = 0; landing < 5; ++landing) {
        placeCowboy(210, 302, CowboyOnHorseSpriteStateFalling, {0, -600});
        step();
    }
    ASSERT_EQ(l->getBarrelBoostsLeft(), 3);
    // The reference keeps the ledge alive once it is taken off the course, so its parent can still
    // be read. Position and width are copied before the launch for the same comparison.
    engine::RefPtr<SurfaceNode> old = l->createNextSurface();
    const engine::Point where = old->getPosition();
    const float width = old->getContentSize().width;
    // The landing ledge is the one replaced.
    l->cowboyHitDynamiteToSurface(from, old, false);
    EXPECT_EQ(old->getParent(), nullptr);
    SurfaceNode* replacement = l->getLastSurface();
    ASSERT_NE(replacement, old.get());
    EXPECT_EQ(replacement->getParent(), l->getCourse());
    EXPECT_EQ(replacement->getPosition(), where);
    EXPECT_FLOAT_EQ(replacement->getContentSize().width, width);
    // A ledge's position is its top edge and its body reaches 200 below zero, so one at 300 is 500
    // high.
    EXPECT_FLOAT_EQ(replacement->getContentSize().height, where.y + 200);
    ASSERT_NE(replacement->getObstacles(), nullptr);
    EXPECT_EQ(replacement->getObstacles()->objectAt(0)->getType(), ObstacleNodeTypeBarrels);
    EXPECT_EQ(replacement->getObstaclePosition(), ObstaclePositionLeft);
    // The launch uses up one boost, from 3 to 2.
    EXPECT_EQ(l->getBarrelBoostsLeft(), 2);
    // The flight's speed lines reach from the launch ledge to where the
    // landing ledge stood.
    EXPECT_NE(l->getSpeedLines(), nullptr);
}

} // namespace

namespace {

TEST_F(CourseGenerationTest, ALedgesRockFaceCoversItAsItIsResized)
{
    ASSERT_NE(enter(), nullptr);
    SurfaceNode* ledge = addLedge(0, 300, 1000);
    ASSERT_NE(ledge->getRockFace(), nullptr);
    // Copies side by side from one end to the other, each the ledge's height.
    const auto covers = [ledge] {
        // x carries the right end of the last copy. Each copy must start there and the final one
        // must end at the ledge's width, which rules out gaps, overlaps and overhang.
        float x = 0;
        for (engine::Node* copy : ledge->getRockFace()->getChildren()) {
            const engine::Rect box = copy->getBoundingBox();
            EXPECT_NEAR(box.minX(), x, 1e-3);
            EXPECT_FLOAT_EQ(box.minY(), 0);
            EXPECT_FLOAT_EQ(box.size.height, ledge->getContentSize().height);
            x = box.maxX();
        }
        EXPECT_NEAR(x, ledge->getContentSize().width, 1e-3);
    };
    // The 256 × 192 picture at a height of 500 is 667 wide: two copies.
    EXPECT_EQ(ledge->getRockFace()->getChildrenCount(), 2u);
    covers();
    // A blank ledge shrunk before a dynamite landing.
    ledge->setContentSize({600, 500});
    // At 600 wide the ledge is narrower than one 667 point copy, so the second must go and the
    // first be cut to fit. At 1000 the second copy covered the remaining 333.
    EXPECT_EQ(ledge->getRockFace()->getChildrenCount(), 1u);
    covers();
    EXPECT_FLOAT_EQ(ledge->getTopEdge()->getContentSize().width, 600);
    // A tunnel ceiling stays plain.
    SurfaceNode* ceiling = SurfaceNode::create(1000, 500, nullptr, ObstaclePositionSpread, false);
    EXPECT_EQ(ceiling->getRockFace(), nullptr);
}

} // namespace

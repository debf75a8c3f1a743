/*
 * Plays the runner's physics frame by frame and checks the rider's state, his speeds and the
 * reported events against worked figures. A test enters the scene, takes the layer from
 * stillLayer(), sets the course's speed, lays ledges and places the rider, usually a few points
 * short of what he is to meet. step() then moves the world, and the outcome is read from the
 * rider, the layer and recorder_, which logs the layer's callbacks by name. The second half runs a
 * table of crashes: a set-up function builds the situation and returns the frames to play, and
 * sounds and animation are compared as well.
 */
#include "RunnerTest.h"

#include "support/ShootingTestSupport.h"

#include <algorithm>
#include <cmath>

namespace {

using RunnerPhysicsTest = RunnerTest;

TEST_F(RunnerPhysicsTest, AFrameIsIntegratedAsAtMostASixtiethOfASecond)
{
    ASSERT_NE(enter(), nullptr);
    HobbyHorseLevelLayer* l = stillLayer();
    l->setCourseVelocity({0, 0});
    placeCowboy(100, 800, CowboyOnHorseSpriteStateFalling, {0, -100});
    // The drop is measured from the sprite's own position, so the check does not depend on how
    // placeCowboy() turns its coordinates into one.
    const float y0 = cowboy()->getPosition().y;
    // Gravity is added before the move: a sixtieth of a second turns 100 into 100 + 166.67 =
    // 266.67, and he drops 266.67 / 60 = 4.44 points. Integrating the whole tenth at once would
    // give a speed of 1100 and a drop of 110.
    step(0.1f);
    const float fallSpeed = 100 + 10000.0f / 60;
    EXPECT_NEAR(cowboy()->getVelocity().y, -fallSpeed, 1e-3);
    EXPECT_NEAR(cowboy()->getPosition().y, y0 - fallSpeed / 60, 1e-3);
}

// One landing on a ledge that starts at x 200. The event is the exact name recorder_ logs, and the
// test also derives the expected count of perfect landings from it.
struct LandingCase {
    const char* name;
    float offset; // the rider's left box edge right of the ledge's left edge
    CowboyOnHorseSpriteState state;
    const char* event;
};

class LandingTest : public RunnerTest, public ::testing::WithParamInterface<LandingCase> {};

TEST_P(LandingTest, APerfectLandingIsWithinFiftyPointsOfTheEdgeAndNeverAfterDynamite)
{
    ASSERT_NE(enter(), nullptr);
    HobbyHorseLevelLayer* l = stillLayer();
    l->setCourseVelocity({0, 0});
    addLedge(200, 300, 800);
    // Two points above the ledge at 600 a second: with gravity the first step covers (600 +
    // 166.67) / 60 = 12.8 points, so he crosses the top within that one step.
    placeCowboy(200 + GetParam().offset, 302, GetParam().state, {0, -600});
    step();
    EXPECT_EQ(recorder_.events, std::vector<std::string>{GetParam().event});
    EXPECT_EQ(cowboy()->getState(), CowboyOnHorseSpriteStateRunning);
    // He is set exactly on the ledge's top, not left the 10 or so points inside it that the step's
    // full move would give.
    EXPECT_FLOAT_EQ(l->cowboyBox().minY(), 300);
    EXPECT_EQ(l->getPerfectLandings(), std::string(GetParam().event) == "landedPerfect" ? 1u : 0u);
}

// The margin is inclusive: 50 points from the edge is still perfect and 50.01 is not. The last two
// rows share an offset of 10, so the difference between them comes from the rider's state alone.
INSTANTIATE_TEST_SUITE_P(Margins, LandingTest,
                         ::testing::Values(LandingCase{"AtTheMargin", 50, CowboyOnHorseSpriteStateFalling,
                                                       "landedPerfect"},
                                           LandingCase{"JustPast", 50.01f, CowboyOnHorseSpriteStateFalling, "landed"},
                                           LandingCase{"Jumping", 10, CowboyOnHorseSpriteStateJumping,
                                                       "landedPerfect"},
                                           LandingCase{"AfterDynamite", 10, CowboyOnHorseSpriteStateDynamiteJumping,
                                                       "landed"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RunnerPhysicsTest, TheFifthPerfectLandingGivesThreeBoostsAndLaterOnesAddNone)
{
    ASSERT_NE(enter(), nullptr);
    HobbyHorseLevelLayer* l = stillLayer();
    l->setCourseVelocity({0, 0});
    addLedge(200, 300, 800);
    for (unsigned landing = 1; landing <= 6; ++landing) {
        // Put back 10 points past the ledge's left edge each time, well inside the 50 point
        // margin, so that all six landings are perfect.
        placeCowboy(210, 302, CowboyOnHorseSpriteStateFalling, {0, -600});
        step();
        // The layer's count stops at 5. The sixth landing therefore leaves the count at 5 and the
        // boosts at 3 instead of granting another three.
        EXPECT_EQ(l->getPerfectLandings(), std::min(landing, 5u));
        EXPECT_EQ(l->getBarrelBoostsLeft(), landing >= 5 ? 3 : 0);
        EXPECT_EQ(l->isBarrelBoostPending(), landing >= 5);
    }
    // The pending boost puts barrels in the middle of the next ledge.
    SurfaceNode* next = l->createNextSurface();
    ASSERT_NE(next->getObstacles(), nullptr);
    EXPECT_EQ(next->getObstacles()->objectAt(0)->getType(), ObstacleNodeTypeBarrels);
    EXPECT_EQ(next->getObstaclePosition(), ObstaclePositionCentre);
    // Creating the surface uses up the pending flag, so one reward places one set of barrels.
    EXPECT_FALSE(l->isBarrelBoostPending());
}

TEST_F(RunnerPhysicsTest, ALandingRestoresTheCourseSpeedBeforeTheSceneHearsOfIt)
{
    ASSERT_NE(enter(), nullptr);
    HobbyHorseLevelLayer* l = stillLayer();
    l->setCourseVelocity({-1500, 0});
    // The course now moves at the launch speed while the layer still remembers -1500. The landing
    // has to copy the remembered speed back, and the two must differ for the check to show it.
    l->getCourse()->setVelocity({kDynamiteCourseSpeed, 0});
    // The ledge starts 5100 points left of the rider, far outside the perfect margin, which is why
    // the event expected below is the plain landing.
    addLedge(-5000, 300, 20000);
    placeCowboy(100, 302, CowboyOnHorseSpriteStateDynamiteJumping, {0, -600});
    // Reads the course's speed inside the callback. Looking after step() would not tell whether
    // the speed was restored before or after the delegate was called.
    struct Probe : RecordingDelegate {
        PhysicsNode* course = nullptr;
        float speedHeard = 0;
        void cowboyLanded(CowboyOnHorseSprite* c, bool perfect) override
        {
            speedHeard = course->getVelocity().x;
            RecordingDelegate::cowboyLanded(c, perfect);
        }
    } probe;
    probe.course = l->getCourse();
    l->setDelegate(&probe);
    step();
    EXPECT_EQ(probe.events, std::vector<std::string>{"landed"});
    EXPECT_FLOAT_EQ(probe.speedHeard, -1500);
    // The probe lives on this function's stack, so the layer must stop pointing at it before the
    // function returns.
    l->setDelegate(&recorder_);
}

TEST_F(RunnerPhysicsTest, AWallEndsTheGameThroughTheFallOut)
{
    ASSERT_NE(enter(), nullptr);
    HobbyHorseLevelLayer* l = stillLayer();
    l->setCourseVelocity({-1200, 0});
    // Running off a low ledge towards the face of a high one, three rider
    // widths on: he drops into the gap and runs into the face.
    addLedge(-1000, 200, 1300);
    // The first ledge ends at 300 and this one's top is 400 points higher, so he cannot land on
    // it. At 1200 a second the course moves 20 points a frame, and he is past the low edge after
    // two frames.
    addLedge(300 + 3 * layer()->cowboyBox().size.width, 600, 1000);
    placeCowboy(270, 200, CowboyOnHorseSpriteStateRunning);
    // Bounded at 240 steps, so a rider who never falls out fails the checks below instead of
    // hanging the test.
    for (int i = 0; i < 240 && l->isUpdateRunning(); ++i)
        step();
    EXPECT_EQ(recorder_.count("fell"), 1);
    // Hitting the face is not reported as an obstacle. The delegate hears one event for this
    // death, when he drops out.
    EXPECT_EQ(recorder_.count("hitObstacle"), 0);
    EXPECT_EQ(cowboy()->getState(), CowboyOnHorseSpriteStateDying);
    EXPECT_FALSE(l->isUpdateRunning());
}

TEST_F(RunnerPhysicsTest, ATunnelMouthIsIgnoredWhileHeadSmacking)
{
    ASSERT_NE(enter(), nullptr);
    HobbyHorseLevelLayer* l = stillLayer();
    l->setCourseVelocity({-600, 0});
    // In the air before a ceiling whose bottom edge crosses his box, its
    // face 5 points ahead.
    const engine::Rect box = [&] {
        placeCowboy(100, 100, CowboyOnHorseSpriteStateHeadSmacking);
        return l->cowboyBox();
    }();
    SurfaceNode* ceiling = SurfaceNode::create(1000, 500, nullptr, ObstaclePositionSpread, false);
    ceiling->setAnchorPoint({0, 0});
    // At 600 a second the course moves 10 points a frame, so a gap of 5 is closed in a single
    // step. The ceiling's bottom lies at half the box's height, so its face meets the upper half
    // of the rider.
    ceiling->setPosition({box.maxX() + 5, box.midY()});
    l->getCourse()->addChild(ceiling);
    step();
    EXPECT_EQ(cowboy()->getState(), CowboyOnHorseSpriteStateHeadSmacking);
    EXPECT_TRUE(l->isUpdateRunning());

    // The same mouth met while running smacks his head and holds the update.
    l->getCourse()->setPosition({0, 0});
    placeCowboy(100, 100, CowboyOnHorseSpriteStateRunning);
    ceiling->setPosition({l->cowboyBox().maxX() + 5, l->cowboyBox().midY()});
    step();
    EXPECT_EQ(cowboy()->getState(), CowboyOnHorseSpriteStateHeadSmacking);
    EXPECT_FALSE(l->isUpdateRunning());
    // The layer's remembered speed is cleared too, so the course is not sent off again at -600.
    EXPECT_FLOAT_EQ(l->getCourseVelocity().x, 0);
}

TEST_F(RunnerPhysicsTest, BarrelsLaunchFromAboveAndExplodeFromTheSide)
{
    ASSERT_NE(enter(), nullptr);
    HobbyHorseLevelLayer* l = stillLayer();
    l->setCourseVelocity({0, 0});
    SurfaceNode* ledge = addLedge(-200, 300, 1600, obstaclesOf(ObstacleNodeTypeBarrels), ObstaclePositionCentre);
    ObstacleNode* barrels = ledge->getObstacles()->objectAt(0);
    const engine::Rect top = l->toWorldSpace(barrels->colliderBox());
    placeCowboy(top.midX(), top.maxY() + 2, CowboyOnHorseSpriteStateFalling, {0, -600});
    step();
    EXPECT_EQ(recorder_.count("launched"), 1);
    EXPECT_EQ(cowboy()->getState(), CowboyOnHorseSpriteStateDynamiteJumping);
    EXPECT_FLOAT_EQ(cowboy()->getVelocity().y, kDynamiteLaunchSpeed);
    // The launch drives the course itself although the layer's remembered speed is 0 here; a
    // landing is what brings the remembered speed back.
    EXPECT_FLOAT_EQ(l->getCourse()->getVelocity().x, kDynamiteCourseSpeed);
    // The barrels leave the scene once used, so he cannot be launched by the same stack twice.
    EXPECT_EQ(barrels->getParent(), nullptr);

    // Second half: the same stack met from the side, on a fresh ledge with the course moving.
    stillLayer();
    l->setCourseVelocity({-600, 0});
    ledge = addLedge(-200, 300, 1600, obstaclesOf(ObstacleNodeTypeBarrels), ObstaclePositionCentre);
    const engine::Rect side = l->toWorldSpace(ledge->getObstacles()->objectAt(0)->colliderBox());
    // His right edge stands 2 points short of the stack and the course closes 10 a frame, so the
    // first step makes contact. His feet are level with the ledge, which makes it a hit from the
    // side and not from above.
    placeCowboy(side.minX() - l->cowboyBox().size.width - 2, 300, CowboyOnHorseSpriteStateRunning);
    // The log still holds the launch from the first half, and the comparison below is with the
    // entire list.
    recorder_.events.clear();
    for (int i = 0; i < 10; ++i)
        step();
    EXPECT_EQ(recorder_.events, std::vector<std::string>{"deathStarted"});
    EXPECT_FALSE(cowboy()->isVisible());
    EXPECT_EQ(cowboy()->getState(), CowboyOnHorseSpriteStateDying);
}

TEST_F(RunnerPhysicsTest, AStackJumpedOverIsReportedOnce)
{
    ASSERT_NE(enter(), nullptr);
    HobbyHorseLevelLayer* l = stillLayer();
    l->setCourseVelocity({-1200, 0});
    SurfaceNode* ledge = addLedge(-200, 300, 1600, obstaclesOf(ObstacleNodeTypeBarrels), ObstaclePositionCentre);
    const engine::Rect barrels = l->toWorldSpace(ledge->getObstacles()->objectAt(0)->colliderBox());
    // High above the stack, falling slowly until it has passed under him.
    placeCowboy(barrels.minX() - 50, 900, CowboyOnHorseSpriteStateJumping, {0, 3000});
    for (int i = 0; i < 30; ++i)
        step();
    EXPECT_EQ(recorder_.count("jumpedOver"), 1);
    EXPECT_EQ(recorder_.count("launched"), 0);
}

TEST_F(RunnerPhysicsTest, ADeadRiderOverAGapFallsOutOnceAndNothingMoreIsGenerated)
{
    ASSERT_NE(enter(), nullptr);
    HobbyHorseLevelLayer* l = stillLayer();
    l->setCourseVelocity({0, 0});
    addLedge(1000, 300, 1000);
    placeCowboy(100, 400, CowboyOnHorseSpriteStateDying);
    // Counted after the ledge is laid, so any piece added during the loop shows up as a
    // difference.
    const std::size_t pieces = l->getCourse()->getChildrenCount();
    for (int i = 0; i < 120; ++i) {
        // Generation is called by hand before each step, giving it 120 chances to add a piece,
        // both before and after he has fallen out.
        l->surfaceUpdate(kStep);
        step();
    }
    EXPECT_EQ(recorder_.count("fell"), 1);
    EXPECT_EQ(l->getCourse()->getChildrenCount(), pieces);
}

} // namespace

namespace {

// How the rider meets his end, and what is heard and seen as he does.
struct CrashCase {
    const char* name;
    // Builds the course around the rider; answers the frames to play.
    int (*setUp)(RunnerTest& test, HobbyHorseLevelLayer* layer);
    // Used twice: the test writes a file for each name, and then expects exactly these effects in
    // this order.
    std::vector<std::string> sounds;
    CowboyOnHorseSpriteState state;
    const char* animation; // empty: none is started
};

// Wrapped in std::string where it is joined to a file name, because two character arrays cannot be
// added with +.
constexpr char kVoice[] = "TWK HH Cowboy Voices (higher Pitched)/";

class CrashTest : public RunnerTest, public ::testing::WithParamInterface<CrashCase> {
public:
    // Gives the test's protected helpers to the table's set-ups.
    static SurfaceNode* ledge(RunnerTest& test, float x, float top, float width,
                              engine::Array<ObstacleNode>* obstacles = nullptr,
                              ObstaclePosition position = ObstaclePositionSpread)
    {
        // The cast is valid because the set-ups are handed *this from a CrashTest. Passing any
        // other kind of RunnerTest here would be undefined behaviour.
        return static_cast<CrashTest&>(test).addLedge(x, top, width, obstacles, position);
    }
    static void place(RunnerTest& test, float x, float y, CowboyOnHorseSpriteState state, engine::Point velocity = {})
    {
        static_cast<CrashTest&>(test).placeCowboy(x, y, state, velocity);
    }
    static engine::Array<ObstacleNode>* of(ObstacleNodeType type) { return obstaclesOf(type); }
};

TEST_P(CrashTest, EveryCrashPlaysItsSoundAndAnimation)
{
    const CrashCase& crash = GetParam();
    // Sounds and sheets are written before enter(), so they are in place by the time the scene is
    // built.
    for (const std::string& sound : crash.sounds)
        scratch_assets::writeFile(root_, sound + ".ogg", "sound");
    // A small sheet, so that the crash's animation plays.
    if (*crash.animation) {
        constexpr int kFrames = 2, kSide = 64;
        const std::string name = std::string("animations/") + crash.animation;
        // Two frames of 64 side by side make a texture of 128 by 64, and the plist describes the
        // same two frames. Both must use the same constants to match.
        scratch_assets::writeFile(root_, name + ".pvr.ccz", shooting_test::sheetTexture(kFrames * kSide, kSide));
        scratch_assets::writeFile(root_, name + ".plist", shooting_test::sheetPlist(kFrames, kSide));
    }
    ASSERT_NE(enter(), nullptr);
    HobbyHorseLevelLayer* l = stillLayer();
    const int frames = crash.setUp(*this, l);
    // Drops whatever was played on entering and during the set-up, so that what is heard belongs
    // to the crash.
    audio_->clearCalls();
    // Some crashes hold the layer's update; the loop then ends early and the state is checked as
    // the crash left it.
    for (int i = 0; i < frames && l->isUpdateRunning(); ++i)
        step();
    std::vector<std::string> heard;
    for (const std::string& effect : effectsPlayed()) {
        // Effects the case does not name, such as hoofbeats or other voices, are ignored. A named
        // one played twice or out of order still fails the comparison.
        if (std::find(crash.sounds.begin(), crash.sounds.end(), effect) != crash.sounds.end())
            heard.push_back(effect);
    }
    EXPECT_EQ(heard, crash.sounds);
    EXPECT_EQ(cowboy()->getState(), crash.state);
    if (*crash.animation) {
        EXPECT_TRUE(cowboy()->isPlayingAnimationNamed(crash.animation));
    }
}

// The set-ups are lambdas without captures, as the table stores plain function pointers. All they
// need comes through the test and the layer they are given.
INSTANTIATE_TEST_SUITE_P(
    Crashes, CrashTest,
    ::testing::Values(
        CrashCase{"FenceOnTheGround",
                  [](RunnerTest& t, HobbyHorseLevelLayer* l) {
                      l->setCourseVelocity({-600, 0});
                      SurfaceNode* s = CrashTest::ledge(t, -200, 300, 1600, CrashTest::of(ObstacleNodeTypeFence),
                                                        ObstaclePositionCentre);
                      const engine::Rect fence = l->toWorldSpace(s->getObstacles()->objectAt(0)->colliderBox());
                      // Contact comes on the first of the 10 frames; the rest give the crash time
                      // to play its sound and start its animation.
                      CrashTest::place(t, fence.minX() - l->cowboyBox().size.width - 2, 300,
                                       CowboyOnHorseSpriteStateRunning);
                      return 10;
                  },
                  {"Hoofwhirl/TWK_HH- Fence impact"}, CowboyOnHorseSpriteStateDying, "HobbyHorseJumping/FailSequence"},
        CrashCase{"FaceplantAfterATrip",
                  [](RunnerTest& t, HobbyHorseLevelLayer* l) {
                      l->setCourseVelocity({0, 0});
                      CrashTest::ledge(t, -200, 300, 1600);
                      // The same drop as an ordinary landing, but a rider already tripping dies on
                      // touching the ledge instead of running on.
                      CrashTest::place(t, 100, 302, CowboyOnHorseSpriteStateTripping, {0, -600});
                      return 1;
                  },
                  {"Hoofwhirl/TWK_HH-impact fall 1e"}, CowboyOnHorseSpriteStateDying,
                  "HobbyHorseJumping/Cowboy_Faceplant"},
        CrashCase{"LedgeFace",
                  [](RunnerTest& t, HobbyHorseLevelLayer* l) {
                      l->setCourseVelocity({-600, 0});
                      const engine::Rect box = l->cowboyBox();
                      CrashTest::place(t, 100, 100, CowboyOnHorseSpriteStateFalling);
                      // The top at 600 is far above a rider at 100, so his whole box meets the
                      // face. Compare the next case, where the top is at half his height.
                      CrashTest::ledge(t, 100 + box.size.width + 5, 600, 1000);
                      return 1;
                  },
                  {"Hoofwhirl/TWK_HH-Cowboy voice canyon fall impact combo"}, CowboyOnHorseSpriteStateDying,
                  "HobbyHorseJumping/FailSequence"},
        CrashCase{"LedgeCorner",
                  [](RunnerTest& t, HobbyHorseLevelLayer* l) {
                      l->setCourseVelocity({-600, 0});
                      const engine::Rect box = l->cowboyBox();
                      CrashTest::place(t, 100, 100, CowboyOnHorseSpriteStateJumping);
                      // With the top at the middle of his box he strikes the corner. That plays
                      // two sounds and its own animation, and he stays in the jumping state
                      // instead of dying at once.
                      CrashTest::ledge(t, 100 + box.size.width + 5, 100 + box.size.height / 2, 1000);
                      return 1;
                  },
                  {"Hoofwhirl/TWK_HH-Cowboy voice heavy edge impact combo",
                   std::string(kVoice) + "TWK_HH-Cowboy voice impact heavy"},
                  CowboyOnHorseSpriteStateJumping, "HobbyHorseJumping/CornerPlant"},
        CrashCase{"TunnelMouth",
                  [](RunnerTest& t, HobbyHorseLevelLayer* l) {
                      l->setCourseVelocity({-600, 0});
                      CrashTest::place(t, 100, 100, CowboyOnHorseSpriteStateRunning);
                      const engine::Rect box = l->cowboyBox();
                      SurfaceNode* ceiling = SurfaceNode::create(1000, 500, nullptr, ObstaclePositionSpread, false);
                      ceiling->setAnchorPoint({0, 0});
                      ceiling->setPosition({box.maxX() + 5, box.midY()});
                      l->getCourse()->addChild(ceiling);
                      return 1;
                  },
                  {"Hoofwhirl/tunnel hit"}, CowboyOnHorseSpriteStateHeadSmacking, "HobbyHorseJumping/HeadSmack1"},
        CrashCase{"BarrelsFromTheSide",
                  [](RunnerTest& t, HobbyHorseLevelLayer* l) {
                      l->setCourseVelocity({-600, 0});
                      SurfaceNode* s = CrashTest::ledge(t, -200, 300, 1600, CrashTest::of(ObstacleNodeTypeBarrels),
                                                        ObstaclePositionCentre);
                      const engine::Rect barrels = l->toWorldSpace(s->getObstacles()->objectAt(0)->colliderBox());
                      CrashTest::place(t, barrels.minX() - l->cowboyBox().size.width - 2, 300,
                                       CowboyOnHorseSpriteStateRunning);
                      return 10;
                  },
                  {"Hoofwhirl/TWK_HH-Barrel explosion new"}, CowboyOnHorseSpriteStateDying, ""},
        CrashCase{"FallOut",
                  [](RunnerTest& t, HobbyHorseLevelLayer* l) {
                      l->setCourseVelocity({0, 0});
                      // No ledge lies under him, and starting at 20 he is below 0 after two steps.
                      // The 60 frames are an upper limit for leaving the screen.
                      CrashTest::place(t, 100, 20, CowboyOnHorseSpriteStateFalling, {0, -600});
                      return 60;
                  },
                  {std::string(kVoice) + "TWK_HH-Cowboy voice canyon fail fall"}, CowboyOnHorseSpriteStateDying,
                  ""}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

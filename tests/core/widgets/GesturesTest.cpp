/*
 * Feeds simulated touches to a gesture layer and compares the callbacks it makes with an expected
 * list. A recording subclass turns each callback into a line of text, so order, number and rounded
 * coordinates are checked together. Swipe and pan recognition are switched per layer, because they
 * change how long a tap stays valid and what movement means. Touches are given in view points,
 * where y grows downwards, or in world points, where it grows upwards. Speeds depend on time, so
 * the tests also control frame lengths and the layer's clock.
 */
#include "WidgetsTestSupport.h"

#include "widgets/GestureLayer.h"

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using engine::Point;

// Records every gesture callback as text, locations in world points.
class RecordingGestureLayer : public GestureLayer {
public:
    static RecordingGestureLayer* create(bool swipes, bool pans)
    {
        auto* layer = new RecordingGestureLayer();
        layer->init();
        layer->setSwipeRecognitionEnabled(swipes);
        layer->setPanRecognitionEnabled(pans);
        layer->autorelease();
        return layer;
    }

    void tapStarted(const Point& p) override { events.push_back("tapStarted " + text(p)); }
    void tapEnded(const Point& p) override { events.push_back("tapEnded " + text(p)); }
    // The direction is logged as its enum number, so some expected lists contain texts such as
    // "swiped 2".
    void swiped(SwipeDirection d) override { events.push_back("swiped " + std::to_string(d)); }
    void pan(const Point& delta, const Point& velocity) override
    {
        events.push_back("pan " + text(delta));
        // Velocities are also kept as numbers, so tests can compare them within a tolerance while
        // the event text holds just the delta.
        velocities.push_back(velocity);
    }
    void panEnded(const Point& velocity) override { events.push_back("panEnded " + text(velocity)); }

    static std::string text(const Point& p)
    {
        // Rounds to whole points, so small float errors in coordinate conversion do not break text
        // comparisons.
        return std::to_string(std::lround(p.x)) + "," + std::to_string(std::lround(p.y));
    }

    std::vector<std::string> events;
    std::vector<Point> velocities;
};

class GesturesTest : public WidgetTest {
protected:
    RecordingGestureLayer* addLayer(bool swipes, bool pans)
    {
        RecordingGestureLayer* layer = RecordingGestureLayer::create(swipes, pans);
        scene_->addChild(layer);
        return layer;
    }

    // Presses at view (100, 300), moves by (dx, dy) in view points in one
    // step, holds for holdFrames and lifts there.
    static void gesture(float dx, float dy, int holdFrames = 0)
    {
        touchView(Phase::Begin, {100, 300});
        touchView(Phase::Move, {100 + dx, 300 + dy});
        frames(holdFrames);
        touchView(Phase::End, {100 + dx, 300 + dy});
    }

    static bool has(const RecordingGestureLayer* layer, const std::string& event)
    {
        return std::find(layer->events.begin(), layer->events.end(), event) != layer->events.end();
    }
};

TEST_F(GesturesTest, ATapEndsAtItsStartLocationWithinNinetyNinePointsHoweverLongItIsHeld)
{
    struct Case {
        float dx, dy;
        bool tap;
    };
    // The limit is on distance, not on each axis: (70, 70) is 98.99 points long and still a tap,
    // while (-80, -80) is 113 points and is not, though both its parts are below 99.
    const Case cases[] = {{99, 0, true}, {0, -99, true}, {70, 70, true}, {100, 0, false}, {0, 100, false},
                          {-80, -80, false}};
    for (const Case& c : cases) {
        RecordingGestureLayer* layer = addLayer(false, false);
        // The finger rests for 120 frames, two seconds. With pans off, the tap does not expire.
        gesture(c.dx, c.dy, 120);
        EXPECT_EQ(layer->events.front(), "tapStarted 100,300") << c.dx << "," << c.dy;
        // World y of view y 300 on a 600-point screen is 300.
        EXPECT_EQ(has(layer, "tapEnded 100,300"), c.tap) << c.dx << "," << c.dy;
        // Takes the layer out of the scene, so the next case's touch reaches the new layer alone.
        layer->removeFromParent();
    }
}

TEST_F(GesturesTest, SwipesAreReadInViewCoordinatesAndVerticalWins)
{
    struct Case {
        float dx, dy;
        SwipeDirection direction;
    };
    // A swipe needs 100 points along an axis. At (-150, -100) both axes qualify and vertical wins
    // although it is shorter; at (-150, 99) vertical falls one point short, so the swipe is left.
    const Case cases[] = {
        {-100, 0, SwipeDirectionLeft}, {100, 0, SwipeDirectionRight}, {0, -100, SwipeDirectionUp},
        {0, 100, SwipeDirectionDown},  {120, 130, SwipeDirectionDown}, {-150, -100, SwipeDirectionUp},
        {-150, 99, SwipeDirectionLeft},
    };
    for (const Case& c : cases) {
        RecordingGestureLayer* layer = addLayer(true, false);
        gesture(c.dx, c.dy);
        // A swipe uses up the touch: no tapEnded follows it.
        const std::vector<std::string> expected = {"tapStarted 100,300", "swiped " + std::to_string(c.direction)};
        EXPECT_EQ(layer->events, expected) << c.dx << "," << c.dy;
        layer->removeFromParent();
    }
}

TEST_F(GesturesTest, OneSwipePerTouchHoweverFarTheFingerTravels)
{
    RecordingGestureLayer* layer = addLayer(true, false);
    touchView(Phase::Begin, {400, 300});
    // After the first step has made a swipe left, the later ones, including 400 points downwards,
    // add nothing. A new touch is needed for the next swipe.
    for (float x : {300.0f, 200.0f, 100.0f, 100.0f})
        touchView(Phase::Move, {x, 300});
    touchView(Phase::Move, {100, 500});
    touchView(Phase::End, {100, 500});
    touchView(Phase::Begin, {400, 300});
    touchView(Phase::Move, {400, 150});
    touchView(Phase::End, {400, 150});
    const std::vector<std::string> expected = {"tapStarted 400,300", "swiped 2", "tapStarted 400,300",
                                               "swiped 1"};
    EXPECT_EQ(layer->events, expected);
}

TEST_F(GesturesTest, ATouchThatBeginsOutsideTheFrameIsIgnoredUntilItEnds)
{
    RecordingGestureLayer* layer = addLayer(false, false);
    layer->setContentSize({200, 200});
    layer->setPosition({100, 100});
    touchWorld(Phase::Begin, {50, 150});
    // Moving into the frame does not start a gesture; only the place where the touch began counts.
    touchWorld(Phase::Move, {150, 150});
    touchWorld(Phase::End, {150, 150});
    EXPECT_TRUE(layer->events.empty());
    touchWorld(Phase::Begin, {150, 150});
    touchWorld(Phase::End, {150, 150});
    const std::vector<std::string> expected = {"tapStarted 150,150", "tapEnded 150,150"};
    EXPECT_EQ(layer->events, expected);
}

TEST_F(GesturesTest, OnPanLayersAPendingTapExpiresAfterAQuarterSecond)
{
    RecordingGestureLayer* layer = addLayer(false, true);
    touchView(Phase::Begin, {100, 300});
    // Ten frames are about 0.17 s, inside the limit; the 20 frames further down are about 0.33 s
    // and beyond it. The limit belongs to pan layers, as a layer without pans accepts a two-second
    // hold.
    frames(10);
    touchView(Phase::End, {100, 300});
    EXPECT_TRUE(has(layer, "tapEnded 100,300"));

    // Clears the first touch's events, so the list below shows the late one alone.
    layer->events.clear();
    touchView(Phase::Begin, {100, 300});
    frames(20);
    touchView(Phase::End, {100, 300});
    const std::vector<std::string> expected = {"tapStarted 100,300"};
    EXPECT_EQ(layer->events, expected);
}

TEST_F(GesturesTest, PansStartAtOneHundredPointsAndCarryTheirVelocity)
{
    RecordingGestureLayer* layer = addLayer(false, true);
    touchView(Phase::Begin, {400, 300});
    // 10 view points left a frame: 600 points per second.
    for (int i = 1; i <= 12; ++i)
        touchView(Phase::Move, {400.0f - 10 * i, 300});
    touchView(Phase::End, {280, 300});
    // The first nine moves are silent. The tenth reaches 100 points and reports its own 10-point
    // step, not the whole distance. Once panning has begun the touch ends with panEnded instead of
    // tapEnded.
    const std::vector<std::string> expected = {"tapStarted 400,300", "pan -10,0", "pan -10,0", "pan -10,0",
                                               "panEnded -600,0"};
    EXPECT_EQ(layer->events, expected);
    ASSERT_EQ(layer->velocities.size(), 3u);
    EXPECT_NEAR(layer->velocities.back().x, -600, 0.5f);
    EXPECT_NEAR(layer->velocities.back().y, 0, 1e-3);
}

// The speed is measured over the frames' own durations: at 30 frames a
// second, with the director's nominal interval left at 1/60 s, 10 points a
// frame is 300 points a second, and so is 20 points every second frame.
TEST_F(GesturesTest, PanVelocityFollowsTheFrameDurationsAtThirtyFramesASecond)
{
    ASSERT_FLOAT_EQ(engine::Director::getInstance()->getAnimationInterval(), 1.0f / 60);
    RecordingGestureLayer* layer = addLayer(false, true);
    // Touches go straight to the dispatcher here, because touchView() runs frames of 1/60 s and
    // this test needs 1/30 s.
    engine::TouchDispatcher* dispatcher = engine::Director::getInstance()->getTouchDispatcher();
    int ids[] = {1};
    float ys[] = {300};
    auto touchAt30 = [&](bool begin, float x) {
        float xs[] = {x};
        begin ? dispatcher->handleTouchesBegin(ids, xs, ys) : dispatcher->handleTouchesMove(ids, xs, ys);
        // The frame after each event moves time on, so the next step is measured over 1/30 s.
        engine::Director::getInstance()->mainLoop(1.0f / 30);
    };
    touchAt30(true, 400);
    for (int i = 1; i <= 12; ++i)
        touchAt30(false, 400.0f - 10 * i);
    ASSERT_EQ(layer->velocities.size(), 3u);
    EXPECT_NEAR(layer->velocities.back().x, -300, 0.5f);
    // An empty frame doubles the time before the next move: 20 points over 2/30 s is again 300
    // points a second.
    engine::Director::getInstance()->mainLoop(1.0f / 30);
    touchAt30(false, 260);
    ASSERT_EQ(layer->velocities.size(), 4u);
    EXPECT_NEAR(layer->velocities.back().x, -300, 0.5f);
}

TEST_F(GesturesTest, PanVelocityComesFromTheReplaceableClock)
{
    double seconds = 0;
    GestureLayer::setClock([&seconds] { return seconds; });
    RecordingGestureLayer* layer = addLayer(false, true);
    touchView(Phase::Begin, {400, 300});
    // Far enough to start a pan, but the clock still reads 0. A velocity over zero time cannot be
    // computed, so only tapStarted has been logged.
    touchView(Phase::Move, {300, 300});
    // No time passed: the step is skipped.
    EXPECT_EQ(layer->events.size(), 1u);
    seconds = 0.5;
    touchView(Phase::Move, {280, 300});
    ASSERT_EQ(layer->velocities.size(), 1u);
    // The step runs from 300 to 280, so the skipped move still updated the last position: -20 /
    // 0.5 = -40. Measured from 400 it would be -240.
    EXPECT_FLOAT_EQ(layer->velocities[0].x, -40);
}

TEST_F(GesturesTest, ACancelledTouchReportsNothingAndTheNextTouchStartsAfresh)
{
    RecordingGestureLayer* layer = addLayer(false, true);
    touchView(Phase::Begin, {400, 300});
    // Moves 150 points, far enough for a pan, so the cancel has a gesture in progress to clear.
    touchView(Phase::Move, {250, 300});
    touchView(Phase::Cancel, {250, 300});
    EXPECT_FALSE(layer->isPanning());
    EXPECT_EQ(layer->getTrackedTouch(), nullptr);
    layer->events.clear();
    touchView(Phase::Begin, {400, 300});
    // A 10-point move would be reported as a pan if the cancelled one had left its state behind.
    // It stays a tap, located where the touch began and not where it was lifted.
    touchView(Phase::Move, {390, 300});
    touchView(Phase::End, {390, 300});
    const std::vector<std::string> expected = {"tapStarted 400,300", "tapEnded 400,300"};
    EXPECT_EQ(layer->events, expected);
}

TEST_F(GesturesTest, DisablingTouchesForgetsTheGestureAndTheExitTransitionDisablesThem)
{
    RecordingGestureLayer* layer = addLayer(false, false);
    EXPECT_TRUE(layer->isTouchEnabled());
    touchView(Phase::Begin, {400, 300});
    layer->setTouchEnabled(false);
    EXPECT_EQ(layer->getTrackedTouch(), nullptr);
    EXPECT_FALSE(layer->isTapPending());
    // The layer has forgotten this touch, so lifting it adds nothing to the one tapStarted.
    touchView(Phase::End, {400, 300});
    EXPECT_EQ(layer->events.size(), 1u);

    layer->setTouchEnabled(true);
    // Called directly, without running a scene transition.
    layer->onExitTransitionDidStart();
    EXPECT_FALSE(layer->isTouchEnabled());
}

TEST_F(GesturesTest, ASecondFingerEndingFinishesTheTrackedGesture)
{
    RecordingGestureLayer* layer = addLayer(false, false);
    touchView(Phase::Begin, {400, 300}, 1);
    // The second finger gets no tapStarted, as the layer is already following the first.
    touchView(Phase::Begin, {500, 300}, 2);
    touchView(Phase::End, {500, 300}, 2);
    touchView(Phase::End, {400, 300}, 1);
    // Two fingers are lifted but one tapEnded is logged, at the point where the first finger went
    // down.
    const std::vector<std::string> expected = {"tapStarted 400,300", "tapEnded 400,300"};
    EXPECT_EQ(layer->events, expected);
}

} // namespace

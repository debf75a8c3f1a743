/*
 * Steps actions by hand on nodes and checks the positions, scales, call-backs and object lifetimes
 * that result. The fixture keeps a running root and its own action manager, and time passes for
 * the actions only when a test calls update() with a number of seconds. A table covers single
 * actions part of the way and at their end; later tests cover composites, tags, pausing and
 * actions that change or destroy their own target during a step. Helper classes count
 * destructions, and the pool is drained before a count is read wherever it may still hold a
 * reference.
 */
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/time/ActionManager.h"
#include "engine/time/ActionTween.h"
#include "engine/time/ActionTweenDelegate.h"
#include "engine/time/BezierBy.h"
#include "engine/time/BezierTo.h"
#include "engine/time/CallFunc.h"
#include "engine/time/CallFuncN.h"
#include "engine/time/CallFuncO.h"
#include "engine/time/DelayTime.h"
#include "engine/time/EaseExponentialInOut.h"
#include "engine/time/EaseIn.h"
#include "engine/time/EaseInOut.h"
#include "engine/time/EaseOut.h"
#include "engine/time/FadeIn.h"
#include "engine/time/FadeOut.h"
#include "engine/time/FadeTo.h"
#include "engine/time/Hide.h"
#include "engine/time/MoveBy.h"
#include "engine/time/MoveTo.h"
#include "engine/time/RemoveSelf.h"
#include "engine/time/Repeat.h"
#include "engine/time/RepeatForever.h"
#include "engine/time/RotateBy.h"
#include "engine/time/RotateTo.h"
#include "engine/time/ScaleBy.h"
#include "engine/time/ScaleTo.h"
#include "engine/time/Sequence.h"
#include "engine/time/Show.h"
#include "engine/time/Spawn.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Actions run on nodes below a running root, stepped by hand through a
// private action manager.
class ActionTest : public ::testing::Test {
protected:
    void SetUp() override { root->onEnter(); }
    // The children leave while the root is still running. The pool is one shared instance, so the
    // final drain keeps objects of this test from living on into the next one.
    void TearDown() override
    {
        root->removeAllChildren();
        root->onExit();
        AutoreleasePool::instance().drain();
    }

    // The returned pointer is not owning: the root's child list keeps the node alive, also across
    // a drain, until the node is removed. The manager is set before the node can run any action,
    // so that update() on the fixture's manager steps it.
    Node* makeNode()
    {
        Node* node = Node::create();
        node->setActionManager(manager);
        root->addChild(node);
        return node;
    }

    RefPtr<Node> root = Node::create();
    RefPtr<ActionManager> manager = ActionManager::create();
};

// One row of the table test: how to prepare a node, which action to run on it, and what to read
// from the node part of the way and at the end.
struct ActionCase {
    const char* name;
    std::function<void(Node&)> setup;
    // A factory and not a ready action, so that each action is built inside the loop, just before
    // it runs.
    std::function<FiniteTimeAction*()> make;
    float duration;
    // Part of the duration stepped before the intermediate check.
    float fraction;
    // Reads the single number that both checks compare, so an action that changes two axes needs a
    // row for each axis.
    std::function<float(const Node&)> probe;
    float intermediate;
    float end;
};

float x(const Node& n) { return n.getPosition().x; }
float y(const Node& n) { return n.getPosition().y; }
// Maps a rotation to the range from 0 up to 360, so a turn through zero can be compared however
// the node stores it. The added 720 keeps the operand of fmod from being negative for angles down
// to -720: -7.5 becomes 712.5 and then 352.5.
float visibleAngle(const Node& n) { return std::fmod(n.getRotation() + 720.0f, 360.0f); }
float opacity(const Node& n) { return n.getOpacity(); }

ActionInterval* moveRight(float seconds) { return MoveTo::create(seconds, {100, 0}); }

// Two control points and then the end point, for a curve that starts at 0, 0. At a quarter of the
// way x is 3 * 0.75 * 0.0625 * 100 + 0.015625 * 100 = 15.625.
const BezierConfig kArch{{0, 100}, {100, 100}, {100, 0}};

} // namespace

TEST_F(ActionTest, EveryActionReachesItsEndStateThroughTheExpectedValue)
{
    const auto at = [](Point p) { return [p](Node& n) { n.setPosition(p); }; };
    const auto none = [](Node&) {};
    // The intermediate values follow from the start state and the fraction. RotateTo from 10 to
    // 300 turns by -70, the short way, so a quarter gives -7.5, seen as 352.5. FadeIn reaches
    // 63.75 and rounds to 64. An ease bends the fraction before the move sees it: EaseIn with rate
    // 2 turns 0.25 into 0.0625, EaseOut turns it into 0.5, and EaseInOut with rate 3 turns 0.75
    // into 1 - 0.5 * 0.125 = 0.9375.
    const ActionCase cases[] = {
        {"MoveTo", at({20, 10}), [] { return MoveTo::create(1, {100, 50}); }, 1, 0.25f, x, 40, 100},
        {"MoveTo y", at({20, 10}), [] { return MoveTo::create(1, {100, 50}); }, 1, 0.25f, y, 20, 50},
        {"MoveBy from the start position", at({5, 5}), [] { return MoveBy::create(2, {30, -10}); }, 2, 0.25f, x, 12.5f, 35},
        {"RotateBy", [](Node& n) { n.setRotation(10); }, [] { return RotateBy::create(1, 90); }, 1, 0.25f,
         [](const Node& n) { return n.getRotation(); }, 32.5f, 100},
        {"RotateTo clockwise across 0", [](Node& n) { n.setRotation(350); }, [] { return RotateTo::create(1, 10); }, 1,
         0.25f, visibleAngle, 355, 10},
        {"RotateTo ends at the exact angle", [](Node& n) { n.setRotation(350); }, [] { return RotateTo::create(1, 10); },
         1, 1, [](const Node& n) { return n.getRotation(); }, 10, 10},
        {"RotateTo anticlockwise the short way", [](Node& n) { n.setRotation(10); },
         [] { return RotateTo::create(1, 300); }, 1, 0.25f, visibleAngle, 352.5f, 300},
        {"ScaleTo", none, [] { return ScaleTo::create(1, 3); }, 1, 0.25f, [](const Node& n) { return n.getScaleX(); }, 1.5f, 3},
        {"ScaleTo per axis", none, [] { return ScaleTo::create(1, 2, 4); }, 1, 0.25f,
         [](const Node& n) { return n.getScaleY(); }, 1.75f, 4},
        {"ScaleBy", [](Node& n) { n.setScale(1.5f); }, [] { return ScaleBy::create(1, 2); }, 1, 0.25f,
         [](const Node& n) { return n.getScaleY(); }, 1.875f, 3},
        {"FadeTo", none, [] { return FadeTo::create(1, 55); }, 1, 0.25f, opacity, 205, 55},
        {"FadeIn rounds to the nearest step", [](Node& n) { n.setOpacity(0); }, [] { return FadeIn::create(1); }, 1, 0.25f,
         opacity, 64, 255},
        {"FadeOut", none, [] { return FadeOut::create(1); }, 1, 0.25f, opacity, 191, 0},
        {"BezierTo x", none, [] { return BezierTo::create(1, kArch); }, 1, 0.25f, x, 15.625f, 100},
        {"BezierTo y", none, [] { return BezierTo::create(1, kArch); }, 1, 0.25f, y, 56.25f, 0},
        {"BezierBy from the start position", at({10, 20}), [] { return BezierBy::create(1, kArch); }, 1, 0.25f, y,
         76.25f, 20},
        {"DelayTime changes nothing", at({10, 20}), [] { return DelayTime::create(1); }, 1, 0.5f, x, 10, 10},
        {"EaseIn rate 2", none, [] { return EaseIn::create(MoveTo::create(1, {100, 0}), 2); }, 1, 0.25f, x, 6.25f, 100},
        {"EaseIn rate 3", none, [] { return EaseIn::create(MoveTo::create(1, {100, 0}), 3); }, 1, 0.5f, x, 12.5f, 100},
        {"EaseOut rate 2", none, [] { return EaseOut::create(MoveTo::create(1, {100, 0}), 2); }, 1, 0.25f, x, 50, 100},
        {"EaseInOut rate 2, first half", none, [] { return EaseInOut::create(MoveTo::create(1, {100, 0}), 2); }, 1, 0.25f,
         x, 12.5f, 100},
        {"EaseInOut rate 3, second half", none, [] { return EaseInOut::create(MoveTo::create(1, {100, 0}), 3); }, 1,
         0.75f, x, 93.75f, 100},
        {"EaseExponentialInOut starts exactly", none, [] { return EaseExponentialInOut::create(moveRight(1)); }, 1, 0, x,
         0, 100},
        {"EaseExponentialInOut first half", none, [] { return EaseExponentialInOut::create(moveRight(1)); }, 1, 0.25f, x,
         1.5625f, 100},
        {"EaseExponentialInOut second half", none, [] { return EaseExponentialInOut::create(moveRight(1)); }, 1, 0.75f,
         x, 98.4375f, 100},
    };
    for (const ActionCase& c : cases) {
        SCOPED_TRACE(c.name);
        Node* node = makeNode();
        // The start state must be in place before the action runs, since the relative actions and
        // the turns are measured from it.
        c.setup(*node);
        FiniteTimeAction* action = c.make();
        ASSERT_NE(action, nullptr);
        EXPECT_FLOAT_EQ(action->getDuration(), c.duration);
        node->runAction(action);
        // A fraction of 0 makes this a step of no time, which shows the action's value at its very
        // start. A fraction of 1 goes straight to the end and leaves no time for the second step.
        manager->update(c.duration * c.fraction);
        EXPECT_NEAR(c.probe(*node), c.intermediate, 1e-3);
        manager->update(c.duration * (1 - c.fraction));
        // The end is held to a tighter tolerance than the way there, because an action should land
        // on its target whatever the steps were.
        EXPECT_NEAR(c.probe(*node), c.end, 1e-4);
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    }
}

// A factory that gets a rate of zero or below, or no inner action, answers with null, so callers
// have to check the result before they use it.
TEST_F(ActionTest, EasesRefuseARateThatIsNotPositive)
{
    EXPECT_EQ(EaseIn::create(moveRight(1), 0), nullptr);
    EXPECT_EQ(EaseOut::create(moveRight(1), -2), nullptr);
    EXPECT_EQ(EaseInOut::create(nullptr, 2), nullptr);
    EXPECT_EQ(Repeat::create(nullptr, 2), nullptr);
    EXPECT_EQ(RepeatForever::create(nullptr), nullptr);
}

// Durations are fixed when an action is built, so no node is needed here. Instant actions count as
// 0: the first sequence gives 1 + 0.5 + 0 + 0.25 = 1.75. In the nested case four runs of 0.5 are
// followed by the longer of 1 and 2, which gives 4.
TEST_F(ActionTest, CompositeDurations)
{
    const struct {
        const char* name;
        std::function<FiniteTimeAction*()> make;
        float duration;
    } cases[] = {
        {"sequence adds up", [] { return Sequence::create(moveRight(1), DelayTime::create(0.5f), CallFunc::create({}),
                                                           ScaleTo::create(0.25f, 2)); }, 1.75f},
        {"sequence skips null entries", [] { return Sequence::create(moveRight(1), nullptr, moveRight(2)); }, 3},
        {"spawn takes the longest", [] { return Spawn::create({moveRight(1), FadeOut::create(3), Show::create()}); }, 3},
        {"repeat multiplies", [] { return Repeat::create(Sequence::create(moveRight(0.25f), moveRight(0.25f)), 3); }, 1.5f},
        {"nested", [] { return Sequence::create(Repeat::create(moveRight(0.5f), 4), Spawn::create(moveRight(1), moveRight(2))); }, 4},
        {"ease keeps the inner duration", [] { return EaseIn::create(Sequence::create(moveRight(1), moveRight(1)), 2); }, 2},
        {"instant", [] { return Hide::create(); }, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FLOAT_EQ(c.make()->getDuration(), c.duration);
    }
}

TEST_F(ActionTest, SequenceRunsInstantActionsAtTheirMoment)
{
    Node* node = makeNode();
    std::vector<std::pair<std::string, int>> log;
    int frame = 0;
    node->runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create([&] { log.emplace_back("half", frame); }),
                                     Hide::create(), MoveBy::create(0.5f, {10, 0}),
                                     CallFunc::create([&] { log.emplace_back("end", frame); })));
    // The call-backs capture frame by reference, so the log shows the update in which each one
    // ran. With steps of 0.1 the half second is reached at index 4 and the full second at index 9.
    // The two updates after that must not run anything again.
    for (frame = 0; frame < 12; ++frame) {
        manager->update(0.1f);
        if (frame == 3) {
            // Only 0.4 seconds have passed here, so Hide has not had its turn.
            EXPECT_TRUE(node->isVisible());
        }
        if (frame == 4) {
            EXPECT_FALSE(node->isVisible());
        }
    }
    EXPECT_EQ(log, (std::vector<std::pair<std::string, int>>{{"half", 4}, {"end", 9}}));
    EXPECT_FLOAT_EQ(node->getPosition().x, 10);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// A single update of 10 seconds covers the whole sequence of 2 seconds. Each call-back reads the
// node when it is called, so the log proves that a step was brought to its end value before the
// next one began, and that none was skipped.
TEST_F(ActionTest, SequenceOnOneLongFrameRunsEveryStepInOrder)
{
    Node* node = makeNode();
    std::vector<std::string> log;
    node->runAction(Sequence::create(MoveTo::create(1, {50, 0}), CallFuncN::create([&](Node* n) {
                                         log.push_back("moved to " + std::to_string(int(n->getPosition().x)));
                                     }),
                                     ScaleTo::create(1, 2),
                                     CallFuncN::create([&](Node* n) {
                                         log.push_back("scaled to " + std::to_string(int(n->getScale())));
                                     })));
    manager->update(10);
    EXPECT_EQ(log, (std::vector<std::string>{"moved to 50", "scaled to 2"}));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// After 0.75 seconds the move of 0.5 seconds is over and the scale is three quarters of the way
// from 1 to 2.
TEST_F(ActionTest, SpawnMembersFinishAtTheirOwnEnd)
{
    Node* node = makeNode();
    int calls = 0;
    node->runAction(Spawn::create(MoveTo::create(0.5f, {50, 0}), ScaleTo::create(1, 2), CallFunc::create([&] { ++calls; })));
    manager->update(0.75f);
    EXPECT_FLOAT_EQ(node->getPosition().x, 50);
    EXPECT_FLOAT_EQ(node->getScale(), 1.75f);
    EXPECT_EQ(calls, 1);
    // Moving the node by hand exposes any further write by the move, which would put x back to 50.
    node->setPosition({0, 0});
    manager->update(0.25f);
    // The finished move no longer touches the position.
    EXPECT_FLOAT_EQ(node->getPosition().x, 0);
    EXPECT_FLOAT_EQ(node->getScale(), 2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, RepeatRestartsItsActionExactlyAtEachBoundary)
{
    Node* node = makeNode();
    std::vector<float> atEnds;
    node->runAction(Repeat::create(Sequence::create(MoveBy::create(1, {10, 0}), CallFuncN::create([&](Node* n) {
                                                        atEnds.push_back(n->getPosition().x);
                                                    })),
                                   3));
    // Two full runs and half of a third: the call-back sees exactly 10 and 20, although the update
    // went past both boundaries. MoveBy takes a new start position in each run, so x now stands at
    // 20 + 5.
    manager->update(2.5f);
    EXPECT_EQ(atEnds, (std::vector<float>{10, 20}));
    EXPECT_FLOAT_EQ(node->getPosition().x, 25);
    // Far more time than the half run that is left. The surplus is dropped and the count stops at
    // three runs.
    manager->update(10);
    EXPECT_EQ(atEnds, (std::vector<float>{10, 20, 30}));
    EXPECT_FLOAT_EQ(node->getPosition().x, 30);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// Four runs of a duration of 0 still last 0 seconds, so there is no time by which to count the
// runs. All four calls have to come out of the one update.
TEST_F(ActionTest, RepeatOfAnInstantActionRunsItEveryTime)
{
    Node* node = makeNode();
    int calls = 0;
    node->runAction(Repeat::create(CallFunc::create([&] { ++calls; }), 4));
    manager->update(0.1f);
    EXPECT_EQ(calls, 4);
}

TEST_F(ActionTest, RepeatForeverCarriesLeftOverTimeIntoTheNextRun)
{
    Node* node = makeNode();
    int runs = 0;
    node->runAction(RepeatForever::create(Sequence::create(MoveBy::create(0.5f, {10, 0}), CallFunc::create([&] { ++runs; }))));
    // Three runs of 0.5 seconds leave 0.1, a fifth of the next run, so x is 30 + 2. Starting each
    // run afresh at the frame's end would lose that time.
    manager->update(1.6f);
    EXPECT_EQ(runs, 3);
    EXPECT_NEAR(node->getPosition().x, 32, 1e-4);
    manager->update(0.4f);
    EXPECT_EQ(runs, 4);
    EXPECT_NEAR(node->getPosition().x, 40, 1e-4);
    // Unlike Repeat, this action does not finish at a boundary and stays with the manager until it
    // is stopped.
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

// Runs the same cycle once plain and once inside RepeatForever, and expects both nodes to agree
// after every frame. The plain sequence serves as the reference, so no values have to be worked
// out by hand for the different frame lengths.
TEST_F(ActionTest, RepeatForeverOfASequenceFollowsTheSequenceFrameByFrame)
{
    // Builds a new action for each call, since the two nodes must not share one. The steps add up
    // to 0.5 + 0.25 + 0.25 + 0.5 + 0.5 = 2 seconds.
    const auto cycle = [] {
        return Sequence::create(MoveBy::create(0.5f, {10, 0}), ScaleTo::create(0.25f, 2), DelayTime::create(0.25f),
                                FadeTo::create(0.5f, 100), MoveBy::create(0.5f, {0, -10}));
    };
    // Frames from one in a step to one across several steps.
    for (const float frame : {1.0f / 60, 0.1f, 0.37f, 0.8f}) {
        SCOPED_TRACE(frame);
        Node* repeated = makeNode();
        Node* once = makeNode();
        repeated->runAction(RepeatForever::create(cycle()));
        once->runAction(cycle());
        // Stops short of 2 seconds, the length of one cycle. Beyond that the repeated action would
        // be in its second run while the other stays finished, and the two could no longer be
        // compared.
        for (float now = frame; now < 2; now += frame) {
            manager->update(frame);
            EXPECT_NEAR(repeated->getPosition().x, once->getPosition().x, 1e-4);
            EXPECT_NEAR(repeated->getPosition().y, once->getPosition().y, 1e-4);
            EXPECT_NEAR(repeated->getScale(), once->getScale(), 1e-5);
            EXPECT_EQ(repeated->getOpacity(), once->getOpacity());
        }
    }
}

TEST_F(ActionTest, RepeatForeverOfASequenceStartsAfreshOnAnotherTarget)
{
    Node* first = makeNode();
    Node* second = makeNode();
    Action* cycle = RepeatForever::create(Sequence::create(MoveBy::create(1, {10, 0}), MoveBy::create(1, {0, 10})));
    first->runAction(cycle);
    manager->update(1.5f);
    first->stopAction(cycle);
    // The cycle was stopped halfway through its second move. On the new target it must begin with
    // the first move again, so half a second gives x = 5 and leaves y at 0.
    second->runAction(cycle);
    manager->update(0.5f);
    EXPECT_FLOAT_EQ(first->getPosition().x, 10);
    EXPECT_FLOAT_EQ(first->getPosition().y, 5);
    EXPECT_FLOAT_EQ(second->getPosition().x, 5);
    EXPECT_FLOAT_EQ(second->getPosition().y, 0);
}

// Stopping an action leaves the node where it is, without a jump to the end or back to the start.
// The tag 9, which no action carries, finds null and stops nothing.
TEST_F(ActionTest, TagsFindAndStopActionsWhereTheyStand)
{
    Node* node = makeNode();
    Action* move = MoveBy::create(1, {100, 0});
    move->setTag(7);
    Action* fade = FadeOut::create(1);
    fade->setTag(8);
    node->runAction(move);
    node->runAction(fade);
    EXPECT_EQ(node->getActionByTag(7), move);
    EXPECT_EQ(node->getActionByTag(9), nullptr);
    manager->update(0.5f);
    node->stopActionByTag(7);
    node->stopActionByTag(9);
    EXPECT_EQ(node->getActionByTag(7), nullptr);
    manager->update(0.25f);
    EXPECT_FLOAT_EQ(node->getPosition().x, 50);
    // The fade went on alone to 0.75 of its way: 255 * 0.25 is 63.75, which rounds to 64.
    EXPECT_EQ(node->getOpacity(), 64);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

TEST_F(ActionTest, PausedTargetHoldsItsActions)
{
    Node* node = makeNode();
    node->runAction(MoveBy::create(1, {100, 0}));
    manager->update(0.25f);
    node->pause();
    // Time that passes during a pause is lost to the action and not made up later, so the quarter
    // second after resume() brings x from 25 to 50 and not to 100.
    manager->update(0.5f);
    EXPECT_FLOAT_EQ(node->getPosition().x, 25);
    node->resume();
    manager->update(0.25f);
    EXPECT_FLOAT_EQ(node->getPosition().x, 50);
}

namespace {

// Raises the caller's counter when it is destroyed. The counter must outlive the object, which is
// why the tests drain the pool while their local variable still exists.
class Recorder : public Ref {
public:
    explicit Recorder(int* deaths) : deaths_(deaths) {}
    ~Recorder() override { ++*deaths_; }

private:
    int* deaths_;
};

// A node that is also the delegate of its own tween actions and records the values they report, by
// key and in order of arrival.
class TweenProbe : public Node, public ActionTweenDelegate {
public:
    static TweenProbe* create()
    {
        auto* probe = new TweenProbe();
        probe->init();
        // Hands the reference from new to the pool. The caller has to add the node to a parent or
        // retain it before the next drain.
        probe->autorelease();
        return probe;
    }
    void updateTweenAction(float value, const std::string& key) override { values[key].push_back(value); }

    std::map<std::string, std::vector<float>> values;
};

} // namespace

TEST_F(ActionTest, CallFuncORetainsItsObjectForTheActionsLife)
{
    Node* node = makeNode();
    int deaths = 0;
    Ref* passed = nullptr;
    Recorder* object = new Recorder(&deaths);
    node->runAction(Sequence::create(DelayTime::create(0.5f), CallFuncO::create([&](Ref* o) { passed = o; }, object)));
    // Gives up the test's own reference only after the action was built with the object. From here
    // on the action's reference is what keeps it alive through the drain.
    object->release();
    AutoreleasePool::instance().drain();
    EXPECT_EQ(deaths, 0);
    manager->update(0.5f);
    // Compares addresses only, so it does not matter whether the object still exists. The drain
    // that follows lets go of what the finished sequence held, and only then is the death counted.
    EXPECT_EQ(passed, object);
    AutoreleasePool::instance().drain();
    EXPECT_EQ(deaths, 1);
}

TEST_F(ActionTest, TweenReportsEachKeyAndEndsOnItsTargetValue)
{
    TweenProbe* probe = TweenProbe::create();
    probe->setActionManager(manager);
    root->addChild(probe);
    probe->runAction(Spawn::create(ActionTween::create(1, "width", 0, 100), ActionTween::create(0.5f, "color", 1, 0)));
    manager->update(0.25f);
    manager->update(0.75f);
    // Both tweens are over by now, so this step must not add a value to either list. The colour
    // tween ended in the second update, where it reported exactly 0 although that step went past
    // its end.
    manager->update(0.5f);
    EXPECT_EQ(probe->values["width"], (std::vector<float>{25, 100}));
    EXPECT_EQ(probe->values["color"], (std::vector<float>{0.5f, 0}));
    // Indexing the map above would itself create a missing key, so this check serves to show that
    // no third key was reported.
    EXPECT_EQ(probe->values.size(), 2u);
}

// The tween finds nobody to report to, yet it runs out its time and leaves the manager like any
// other action.
TEST_F(ActionTest, TweenOnANodeThatIsNoDelegateDoesNothing)
{
    Node* node = makeNode();
    node->runAction(ActionTween::create(1, "width", 0, 100));
    manager->update(2);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

namespace {

// A node that counts its own destruction. With a private constructor and destructor, it can only
// be made through create() and only dies by losing its last reference.
class Mortal : public Node {
public:
    static Mortal* create(int* deaths)
    {
        auto* node = new Mortal(deaths);
        node->init();
        node->autorelease();
        return node;
    }

private:
    explicit Mortal(int* deaths) : deaths_(deaths) {}
    ~Mortal() override { ++*deaths_; }

    int* deaths_;
};

} // namespace

// The sequence takes its node out of the tree halfway through an update. Neither its last move nor
// the endless rotation may keep the node alive or run on, and the bystander must still get its
// full step in that same update.
TEST_F(ActionTest, ActionMayRemoveItsOwnTargetFromTheTree)
{
    int deaths = 0;
    Mortal* doomed = Mortal::create(&deaths);
    doomed->setActionManager(manager);
    root->addChild(doomed);
    Node* bystander = makeNode();
    doomed->runAction(Sequence::create(MoveBy::create(0.5f, {10, 0}), CallFuncN::create([](Node* n) { n->removeFromParent(); }),
                                       MoveBy::create(0.5f, {10, 0})));
    doomed->runAction(RepeatForever::create(RotateBy::create(1, 90)));
    bystander->runAction(MoveBy::create(1, {100, 0}));
    // Drops the pool's references from creation, so that the removal from the tree decides over
    // the node's life.
    AutoreleasePool::instance().drain();

    manager->update(2);
    // The node is read before the drain below, because no reference of the test's own protects it
    // afterwards.
    EXPECT_EQ(doomed->getParent(), nullptr);
    EXPECT_EQ(manager->getNumberOfRunningActionsInTarget(doomed), 0u);
    EXPECT_FLOAT_EQ(bystander->getPosition().x, 100);
    AutoreleasePool::instance().drain();
    EXPECT_EQ(deaths, 1);
    // The node is gone now. A further update would show whether the manager still kept a pointer
    // to it.
    manager->update(1);
}

// Harsher than a removal from the tree: the node dies at once, inside a call-back of its own
// action and while the manager is still stepping it.
TEST_F(ActionTest, CallBackMayDropTheLastReferenceToItsTarget)
{
    int deaths = 0;
    RefPtr<Mortal> doomed = Mortal::create(&deaths);
    doomed->setActionManager(manager);
    // On the stage without a parent, so that nothing but this test holds it.
    doomed->onEnter();
    Node* bystander = makeNode();
    // Held by the test so that the action outlives its target and can be asked for it afterwards.
    // The call-back captures the RefPtr itself by reference, and clearing it drops the node's last
    // reference.
    RefPtr<Action> cycle = RepeatForever::create(Sequence::create(
        MoveBy::create(0.5f, {10, 0}), CallFunc::create([&] { doomed = nullptr; }), MoveBy::create(0.5f, {10, 0})));
    doomed->runAction(cycle);
    doomed->runAction(RotateBy::create(1, 90));
    bystander->runAction(MoveBy::create(1, {100, 0}));
    AutoreleasePool::instance().drain();

    manager->update(2);
    // Counted without a drain in between, which shows that the pool held no reference that delayed
    // the death.
    EXPECT_EQ(deaths, 1);
    // The cycle forgot its target the moment it died; neither of its
    // actions touched the dead node again, nor does a later update.
    EXPECT_EQ(cycle->getTarget(), nullptr);
    EXPECT_EQ(manager->getNumberOfRunningActionsInTarget(bystander), 0u);
    EXPECT_FLOAT_EQ(bystander->getPosition().x, 100);
    manager->update(1);
}

// Removing the node also ends its other actions in the same update. The node's memory lasts until
// the drain, so its parent and position can still be read first.
TEST_F(ActionTest, RemoveSelfTakesTheNodeOutAndStopsItsOtherActions)
{
    int deaths = 0;
    Mortal* doomed = Mortal::create(&deaths);
    doomed->setActionManager(manager);
    root->addChild(doomed);
    doomed->runAction(Sequence::create(DelayTime::create(0.5f), RemoveSelf::create()));
    doomed->runAction(MoveBy::create(1, {100, 0}));
    AutoreleasePool::instance().drain();
    manager->update(0.5f);
    EXPECT_EQ(doomed->getParent(), nullptr);
    // The move came after the remover this frame, so it never stepped.
    EXPECT_FLOAT_EQ(doomed->getPosition().x, 0);
    EXPECT_EQ(manager->getNumberOfRunningActionsInTarget(doomed), 0u);
    AutoreleasePool::instance().drain();
    EXPECT_EQ(deaths, 1);
}

// The call-back stops the sequence it is called from, a second action on the same node, and an
// action of another node that is due later in the same update. Neither move may take its step
// after that.
TEST_F(ActionTest, ActionMayStopItsTargetsActionsAndStartNewOnes)
{
    Node* node = makeNode();
    Node* other = makeNode();
    node->runAction(Sequence::create(DelayTime::create(0.5f), CallFuncN::create([&](Node* n) {
                                         n->stopAllActions();
                                         other->stopAllActions();
                                         n->runAction(MoveBy::create(1, {0, 10}));
                                     })));
    node->runAction(MoveBy::create(1, {100, 0}));
    other->runAction(MoveBy::create(1, {100, 0}));
    manager->update(0.5f);
    EXPECT_FLOAT_EQ(node->getPosition().x, 0);
    EXPECT_FLOAT_EQ(other->getPosition().x, 0);
    // The action started by the call-back first steps in the next update.
    EXPECT_FLOAT_EQ(node->getPosition().y, 0);
    // Only the move started in the call-back is left, as the sequence and the first move were
    // stopped.
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    manager->update(0.5f);
    EXPECT_FLOAT_EQ(node->getPosition().x, 0);
    EXPECT_FLOAT_EQ(node->getPosition().y, 5);
}

// An action started during a step must be known to the manager at once, although it does not step
// before the next update. Everything is therefore checked from inside the call-back.
TEST_F(ActionTest, ActionStartedByAStepIsFoundPausedAndStoppedLikeAnyOther)
{
    Node* node = makeNode();
    Action* found = nullptr;
    std::size_t running = 0;
    node->runAction(Sequence::create(DelayTime::create(0.5f), CallFuncN::create([&](Node* n) {
                                         Action* move = MoveBy::create(1, {10, 0});
                                         move->setTag(3);
                                         n->runAction(move);
                                         n->runAction(MoveBy::create(1, {0, 10}))->setTag(4);
                                         found = n->getActionByTag(3);
                                         n->stopActionByTag(4);
                                         // Counts the sequence that is still running and the move
                                         // with tag 3. The move with tag 4 was stopped before it
                                         // could step.
                                         running = n->getNumberOfRunningActions();
                                         n->pause();
                                     })));
    manager->update(0.5f);
    EXPECT_NE(found, nullptr);
    EXPECT_EQ(running, 2u);
    manager->update(0.5f);
    // Paused right after it was started, so it has not moved.
    EXPECT_FLOAT_EQ(node->getPosition().x, 0);
    node->resume();
    // The surviving move covers half of its 10 units. That y stays at 0 confirms that the stopped
    // move did not come back with resume().
    manager->update(0.5f);
    EXPECT_FLOAT_EQ(node->getPosition().x, 5);
    EXPECT_FLOAT_EQ(node->getPosition().y, 0);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

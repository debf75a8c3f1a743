/*
 * Checks the node tree: child order and lookup, life-cycle calls, pausing, removal during updates
 * and actions, and cascading of colour and opacity. The fixture puts an empty scene on the stage,
 * because nodes enter, tick and run actions only below a running scene. Adding to or removing from
 * that stage makes the life-cycle calls at once, whereas ticks, actions and the release of
 * autoreleased nodes need frames(). Destruction counters show whether a removed node was really
 * let go.
 */
#include "SceneTestSupport.h"

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/time/CallFuncN.h"
#include "engine/time/DelayTime.h"
#include "engine/time/MoveBy.h"
#include "engine/time/RemoveSelf.h"
#include "engine/time/Sequence.h"

#include <gtest/gtest.h>

#include <functional>

using namespace engine;
using scenetest::DirectorTest;
using scenetest::RecordingNode;

namespace {

// getChildren() is expected to be in sorted order already, so the tags are read off without
// sorting here.
std::vector<int> tagsInOrder(const Node& parent)
{
    std::vector<int> tags;
    for (const RefPtr<Node>& child : parent.getChildren())
        tags.push_back(child->getTag());
    return tags;
}

// Counts its destruction and runs a hook from its per-frame update.
class Probe : public Node {
public:
    // The new node's one reference goes to the autorelease pool. Unless a parent or a RefPtr takes
    // hold of it, it dies at the end of the next frame.
    static Probe* create(int* deaths)
    {
        auto* probe = new Probe(deaths);
        probe->init();
        probe->autorelease();
        return probe;
    }
    std::function<void(Probe*)> onUpdate;
    void update(float) override
    {
        if (onUpdate)
            onUpdate(this);
    }

private:
    // Private, like the destructor, so that probes come from create() and end through their
    // reference count, never as locals or by a direct delete.
    explicit Probe(int* deaths) : deaths_(deaths) {}
    ~Probe() override { ++*deaths_; }
    // Not owned; the counter has to outlive the probe, which may die as late as the reset in
    // TearDown().
    int* deaths_;
};

// Records each change of its displayed colour or opacity.
class ColourProbe : public Node {
public:
    static ColourProbe* create()
    {
        auto* probe = new ColourProbe();
        probe->autorelease();
        return probe;
    }
    int updates = 0;

protected:
    void updateDisplayedColor() override { ++updates; }
};

class NodeTreeTest : public DirectorTest {
protected:
    void SetUp() override
    {
        DirectorTest::SetUp();
        director()->runWithScene(Scene::create());
        // The scene becomes the running one in this frame; before it, stage() would return null.
        frames(1);
    }
    // The running scene, to hang nodes on.
    static Scene* stage() { return director()->getRunningScene(); }
};

TEST_F(NodeTreeTest, ChildrenSortByZOrderWithTiesInInsertionOrder)
{
    RefPtr<Node> parent = Node::create();
    // Indexed by tag. Tags 1 and 4 share −1, 2 and 5 share 0, and 0 and 3 share 1, so each z order
    // has a tie to settle.
    const int zs[] = {1, -1, 0, 1, -1, 0};
    for (int tag = 0; tag < 6; ++tag)
        parent->addChild(Node::create(), zs[tag], tag);
    EXPECT_EQ(tagsInOrder(*parent), (std::vector<int>{1, 4, 2, 5, 0, 3}));

    // A reordered child goes behind the others of its new z order.
    parent->reorderChild(parent->getChildByTag(1), -1);
    EXPECT_EQ(tagsInOrder(*parent), (std::vector<int>{4, 1, 2, 5, 0, 3}));
    parent->getChildByTag(3)->setLocalZOrder(-5);
    EXPECT_EQ(tagsInOrder(*parent), (std::vector<int>{3, 4, 1, 2, 5, 0}));
    EXPECT_EQ(parent->getChildByTag(3)->getLocalZOrder(), -5);

    // addChild without a z order keeps the child's own.
    Node* loose = Node::create();
    loose->setLocalZOrder(-1);
    loose->setTag(9);
    parent->addChild(loose);
    // The newcomer with tag 9 has z order −1 and goes behind 4 and 1, which were there before it.
    EXPECT_EQ(tagsInOrder(*parent), (std::vector<int>{3, 4, 1, 9, 2, 5, 0}));
}

TEST_F(NodeTreeTest, ChildrenAreFoundByTagAndNameAndRemovedWithTheirParentLink)
{
    RefPtr<Node> parent = Node::create();
    Node* a = Node::create();
    a->setName("a");
    parent->addChild(a, 0, 7);
    EXPECT_EQ(parent->getChildByTag(7), a);
    EXPECT_EQ(parent->getChildByName("a"), a);
    EXPECT_EQ(parent->getChildByTag(8), nullptr);
    EXPECT_EQ(a->getParent(), parent.get());

    RefPtr<Node> other = Node::create();
    other->addChild(a); // already has a parent: refused
    EXPECT_EQ(a->getParent(), parent.get());
    EXPECT_EQ(other->getChildrenCount(), 0u);

    parent->removeChildByTag(7);
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    // No frame has run since a was created, so the pool still holds it and it can be read after
    // its parent let go.
    EXPECT_EQ(a->getParent(), nullptr);
}

TEST_F(NodeTreeTest, LifeCycleReachesTheWholeSubtreeParentFirstOnEntry)
{
    std::vector<std::string> log;
    RefPtr<RecordingNode> parent = RecordingNode::create("p", &log);
    parent->addChild(RecordingNode::create("c", &log));
    stage()->addChild(parent);
    // The calls come during addChild(), without a frame, because the stage is already running. A
    // step reaches the whole subtree before the next begins: both nodes enter before either gets
    // enterDone.
    EXPECT_EQ(log, (std::vector<std::string>{"p.enter", "c.enter", "p.enterDone", "c.enterDone"}));
    EXPECT_TRUE(parent->getChildren()[0]->isRunning());

    log.clear();
    parent->removeFromParent();
    EXPECT_EQ(log, (std::vector<std::string>{"p.exitStart", "c.exitStart", "p.exit", "c.exit", "p.cleanup",
                                             "c.cleanup"}));
    EXPECT_FALSE(parent->isRunning());

    log.clear();
    stage()->addChild(parent);
    // Passing false leaves out the cleanup calls, so the node keeps its actions and schedules for
    // a later return.
    parent->removeFromParentAndCleanup(false);
    EXPECT_EQ(log, (std::vector<std::string>{"p.enter", "c.enter", "p.enterDone", "c.enterDone", "p.exitStart",
                                             "c.exitStart", "p.exit", "c.exit"}));
}

TEST_F(NodeTreeTest, ChildRemovedBySiblingDuringEntryDoesNotEnter)
{
    std::vector<std::string> log;
    class Remover : public Node {
    public:
        Node* victim = nullptr;
        void onEnter() override
        {
            // The base call comes first, so this node has entered before it changes its parent's
            // list of children, which the parent is working through at that moment.
            Node::onEnter();
            victim->removeFromParent();
        }
    };
    RefPtr<Node> parent = Node::create();
    auto* remover = makeAutoreleased<Remover>();
    RecordingNode* victim = RecordingNode::create("v", &log);
    remover->victim = victim;
    // Added before the victim at the same z order, so it enters first and the removal comes before
    // the victim's turn.
    parent->addChild(remover);
    parent->addChild(victim);
    stage()->addChild(parent);
    // The victim is cleaned up but gets no exit calls, since it never entered.
    EXPECT_EQ(log, (std::vector<std::string>{"v.cleanup"}));
    EXPECT_EQ(parent->getChildrenCount(), 1u);
}

TEST_F(NodeTreeTest, ActionsAndSchedulesRunOnlyWhileTheNodeIsOnTheStageAndNotPaused)
{
    RefPtr<Node> node = Node::create();
    int ticks = 0;
    node->schedule([&](float) { ++ticks; }, "tick");
    // 60 points in one second is one point per frame, so x equals the number of frames in which
    // the action ran.
    node->runAction(MoveBy::create(1, {60, 0}));
    frames(2);
    EXPECT_EQ(ticks, 0) << "off the stage";
    EXPECT_FLOAT_EQ(node->getPosition().x, 0);

    stage()->addChild(node);
    frames(6);
    EXPECT_EQ(ticks, 6);
    EXPECT_NEAR(node->getPosition().x, 6, 1e-3f);

    node->pause();
    frames(3);
    EXPECT_EQ(ticks, 6) << "paused";
    EXPECT_NEAR(node->getPosition().x, 6, 1e-3f);

    // A paused node stays paused across leaving and re-entering the stage.
    node->removeFromParentAndCleanup(false);
    stage()->addChild(node);
    frames(3);
    EXPECT_EQ(ticks, 6);
    EXPECT_TRUE(node->isPaused());

    node->resume();
    frames(3);
    EXPECT_EQ(ticks, 9);
    // Carries on from 6 without a jump: the paused frames are not made up.
    EXPECT_NEAR(node->getPosition().x, 9, 1e-3f);

    // Removal with cleanup stops both for good.
    node->removeFromParent();
    stage()->addChild(node);
    frames(3);
    EXPECT_EQ(ticks, 9);
    EXPECT_FALSE(node->isScheduled("tick"));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(NodeTreeTest, NodeRemovesItselfFromItsOwnUpdate)
{
    int deaths = 0;
    Probe* probe = Probe::create(&deaths);
    // The child is held by the probe alone after the drain, so a count of two deaths shows that
    // the whole subtree was released.
    probe->addChild(Probe::create(&deaths));
    // The function being run is a member of the probe. If removal destroyed the probe at once, the
    // function would vanish while still running.
    probe->onUpdate = [](Probe* self) {
        self->removeFromParent();
        // Still alive until the end of the frame.
        self->setPosition({1, 1});
    };
    probe->scheduleUpdate();
    stage()->addChild(probe);
    frames(1);
    EXPECT_EQ(stage()->getChildrenCount(), 0u);
    EXPECT_EQ(deaths, 2);
    // Further frames would reveal an update entry left behind for the dead probe.
    frames(2);
}

TEST_F(NodeTreeTest, NodeRemovedByItsOwnActionInTheMiddleOfASequence)
{
    int deaths = 0;
    int after = 0;
    Probe* probe = Probe::create(&deaths);
    stage()->addChild(probe);
    // The delay lasts one frame, so the removal happens between two steps of the sequence, while
    // the action is being stepped.
    probe->runAction(Sequence::create(DelayTime::create(1.0f / 60), CallFuncN::create([](Node* n) {
                                          n->removeFromParent();
                                      }),
                                      CallFuncN::create([&](Node*) { ++after; }), MoveBy::create(1, {10, 0})));
    // A second action on the same node, stepped after the first in the frame.
    probe->runAction(MoveBy::create(1, {0, 10}));
    frames(3);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(stage()->getChildrenCount(), 0u);

    Probe* other = Probe::create(&deaths);
    stage()->addChild(other);
    // The move takes two frames of 1/60 s, after which the node removes itself; the four frames
    // below leave some slack.
    other->runAction(Sequence::create(MoveBy::create(1.0f / 30, {1, 0}), RemoveSelf::create()));
    frames(4);
    // The counter carries on from the first probe, hence two.
    EXPECT_EQ(deaths, 2);
    EXPECT_EQ(stage()->getChildrenCount(), 0u);
}

TEST_F(NodeTreeTest, CascadingMultipliesDisplayedOpacityAndColourDownTheTree)
{
    RefPtr<Node> parent = Node::create();
    ColourProbe* child = ColourProbe::create();
    parent->addChild(child);
    parent->setOpacity(128);
    child->setOpacity(128);
    EXPECT_EQ(child->getDisplayedOpacity(), 128) << "cascading is off by default";

    const int before = child->updates;
    parent->setCascadeOpacityEnabled(true);
    // 128 × 128 / 255 is about 64. The switch sits on the parent and decides what its children
    // inherit, and turning it on updates them without another setOpacity().
    EXPECT_EQ(child->getDisplayedOpacity(), 64);
    EXPECT_GT(child->updates, before);
    parent->setOpacity(255);
    EXPECT_EQ(child->getDisplayedOpacity(), 128);

    parent->setColor({255, 0, 128});
    child->setColor({128, 255, 255});
    EXPECT_EQ(child->getDisplayedColor(), (Color3B{128, 255, 255}));
    parent->setCascadeColorEnabled(true);
    // Multiplied channel by channel: 255 × 128, 0 × 255 and 128 × 255, each divided by 255.
    EXPECT_EQ(child->getDisplayedColor(), (Color3B{128, 0, 128}));

    // A grandchild sees the product of every cascading ancestor.
    child->setCascadeOpacityEnabled(true);
    parent->setOpacity(128);
    Node* grandchild = Node::create();
    child->addChild(grandchild);
    // The child again shows 64, and the grandchild's own 255 leaves that unchanged.
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 64);
    child->removeChild(grandchild);
    // Once detached, a node shows its own opacity again and keeps nothing of its former ancestors.
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 255);
}

TEST_F(NodeTreeTest, DestroyedNodeLeavesNothingScheduled)
{
    int deaths = 0;
    {
        RefPtr<Probe> probe = Probe::create(&deaths);
        stage()->addChild(probe);
        probe->scheduleUpdate();
        probe->runAction(MoveBy::create(10, {1, 1}));
        // Detached without cleanup, then released: the node must not be
        // called back after it is gone.
        probe->removeFromParentAndCleanup(false);
    }
    // The pool still holds the probe when the RefPtr goes out of scope. The first frame's drain
    // destroys it, and the later frames would call any schedule or action left behind.
    frames(3);
    EXPECT_EQ(deaths, 1);
}

} // namespace

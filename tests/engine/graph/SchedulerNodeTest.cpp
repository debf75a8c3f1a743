/*
 * Checks that nodes given a private scheduler and action manager move just when that scheduler is
 * stepped, and that such a node may leave its parent from inside its own callbacks. The fixture
 * hooks the manager's update into the scheduler at system priority, so one update() call advances
 * actions first and timers after them. A node subclass counts destructions, which shows that a
 * removed node is really freed once the pool is drained.
 */
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/time/ActionManager.h"
#include "engine/time/CallFuncN.h"
#include "engine/time/MoveBy.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Sequence.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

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

// Nodes on a private scheduler whose first update steps a private action
// manager, all advanced by hand, as a node does for its own inner sprite.
class SchedulerNodeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        scheduler->scheduleUpdate(manager.get(), Scheduler::kSystemPriority, false,
                                  [m = manager.get()](float dt) { m->update(dt); });
        root->onEnter();
    }
    void TearDown() override
    {
        root->removeAllChildren();
        root->onExit();
        AutoreleasePool::instance().drain();
    }

    template <class T>
    T* adopt(T* node)
    {
        // Both are set before the test starts any action or timer, so that these land on the
        // private pair.
        node->setScheduler(scheduler);
        node->setActionManager(manager);
        root->addChild(node);
        return node;
    }

    RefPtr<Scheduler> scheduler = Scheduler::create();
    RefPtr<ActionManager> manager = ActionManager::create();
    RefPtr<Node> root = Node::create();
};

} // namespace

TEST_F(SchedulerNodeTest, PrivateSchedulerAdvancesActionsOnlyWhenStepped)
{
    Node* node = adopt(Node::create());
    node->runAction(MoveBy::create(1, {100, 0}));
    scheduler->update(0.25f);
    EXPECT_FLOAT_EQ(node->getPosition().x, 25);
    // The first 0.25 s moved the node 25 of 100 units; at scale 2 the same step counts as 0.5 s
    // and adds 50.
    scheduler->setTimeScale(2);
    scheduler->update(0.25f);
    EXPECT_FLOAT_EQ(node->getPosition().x, 75);
}

TEST_F(SchedulerNodeTest, NodeMayRemoveItselfFromItsOwnScheduledCallback)
{
    int deaths = 0, calls = 0, laterCalls = 0;
    Mortal* doomed = adopt(Mortal::create(&deaths));
    Node* later = adopt(Node::create());
    doomed->schedule(
        [&, doomed](float) {
            ++calls;
            doomed->removeFromParent();
        },
        "leave", 0.1f);
    doomed->runAction(MoveBy::create(1, {100, 0}));
    later->schedule([&](float) { ++laterCalls; }, "tick", 0.1f);
    // Drops the references left over from create(), so that the pool no longer keeps the node
    // alive when it removes itself.
    AutoreleasePool::instance().drain();

    // 0.35 s holds three intervals of 0.1 s, so the other node ticks three times, while the
    // removal in the first call ends the doomed node's catching up.
    scheduler->update(0.35f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(laterCalls, 3);
    EXPECT_FALSE(scheduler->isScheduled("leave", doomed));
    AutoreleasePool::instance().drain();
    EXPECT_EQ(deaths, 1);
    // The 0.05 s carried over plus 0.25 s gives three more ticks, six in all.
    scheduler->update(0.25f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(laterCalls, 6);
}

TEST_F(SchedulerNodeTest, NodeMayRemoveItselfFromItsUpdateWhileItsActionRuns)
{
    int deaths = 0;
    Mortal* doomed = adopt(Mortal::create(&deaths));
    doomed->runAction(Sequence::create(MoveBy::create(0.2f, {10, 0}), CallFuncN::create([](Node* n) { n->removeFromParent(); })));
    doomed->schedule([doomed](float) { doomed->removeFromParent(); }, "alsoLeave", 0.2f);
    AutoreleasePool::instance().drain();
    // One step passes both the 0.2 s sequence and the 0.2 s timer, so two removals fall due
    // together; the node must still die exactly once.
    scheduler->update(0.5f);
    AutoreleasePool::instance().drain();
    EXPECT_EQ(deaths, 1);
    // Steps again after the node is gone: an entry still pointing at it would be used here.
    scheduler->update(0.5f);
}

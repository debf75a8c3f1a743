/*
 * Tests the shared notification center, which calls the callbacks added for a name in the order
 * they were added and hands them the posted object. An observer is identified by its target's
 * address together with the name; here the targets are the elements of an int array, and calls_
 * records the index of those reached. Several tests add or remove observers from within a
 * callback, to pin down what a running post does with the change.
 */
#include "engine/io/NotificationCenter.h"

#include "engine/base/Ref.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::NotificationCenter;
using engine::Ref;

class Payload : public Ref {
public:
    int value = 0;
};

class NotificationCenterTest : public testing::Test {
protected:
    // The center outlives the fixture, and the callbacks capture the fixture or a test's locals,
    // so none may stay registered.
    ~NotificationCenterTest() override
    {
        // Bound by reference, since a copy would have another address and match no observer.
        for (const int& target : targets_)
            center().removeAllObservers(&target);
    }

    static NotificationCenter& center() { return *NotificationCenter::getInstance(); }

    // Observes the name on a target, recording the call as the target's index.
    void observe(int target, const std::string& name)
    {
        center().addObserver(&targets_[target], name, [this, target](Ref*) { calls_.push_back(target); });
    }

    int targets_[4] = {};
    std::vector<int> calls_;
};

TEST_F(NotificationCenterTest, PostsReachObserversOfTheNameInOrderWithTheObject)
{
    // Target 2 is added before target 0, so the expected order {2, 0} cannot come from sorting by
    // address.
    observe(2, "kGameKitLoggedIn");
    observe(0, "kGameKitLoggedIn");
    observe(1, "kGameKitStateChanged");
    Payload* payload = new Payload;
    payload->value = 7;
    Ref* received = nullptr;
    center().addObserver(&targets_[3], "kGameKitLoggedIn", [&](Ref* object) { received = object; });

    center().postNotification("kGameKitLoggedIn", payload);
    EXPECT_EQ(calls_, (std::vector<int>{2, 0}));
    EXPECT_EQ(received, payload);
    // One is the count a new object starts with, so the post has given back any reference it took.
    EXPECT_EQ(payload->referenceCount(), 1u);
    payload->release();

    center().postNotification("kGameKitStateChanged");
    EXPECT_EQ(calls_, (std::vector<int>{2, 0, 1}));
}

TEST_F(NotificationCenterTest, AddingForTheSameTargetAndNameReplaces)
{
    observe(0, "n");
    int replaced = 0;
    center().addObserver(&targets_[0], "n", [&](Ref*) { ++replaced; });
    center().postNotification("n");
    EXPECT_TRUE(calls_.empty());
    EXPECT_EQ(replaced, 1);
}

TEST_F(NotificationCenterTest, ObserversMayRemoveThemselvesAndOthersDuringAPost)
{
    // Target 0 removes itself while its own callback runs, and target 1 removes target 2 before
    // its turn. The post must skip 2 and still reach 3, giving {0, 1, 3}.
    center().addObserver(&targets_[0], "n", [this](Ref*) {
        calls_.push_back(0);
        center().removeObserver(&targets_[0], "n");
    });
    center().addObserver(&targets_[1], "n", [this](Ref*) {
        calls_.push_back(1);
        center().removeAllObservers(&targets_[2]);
    });
    observe(2, "n");
    observe(3, "n");

    center().postNotification("n");
    EXPECT_EQ(calls_, (std::vector<int>{0, 1, 3}));
    EXPECT_FALSE(center().hasObserver(&targets_[0], "n"));

    calls_.clear();
    center().postNotification("n");
    EXPECT_EQ(calls_, (std::vector<int>{1, 3}));
}

TEST_F(NotificationCenterTest, ObserversAddedDuringAPostWaitForTheNextOne)
{
    center().addObserver(&targets_[0], "n", [this](Ref*) {
        calls_.push_back(0);
        // Adds the second observer once; the first post must not call it, although it is
        // registered by then.
        if (!center().hasObserver(&targets_[1], "n"))
            observe(1, "n");
    });
    center().postNotification("n");
    EXPECT_EQ(calls_, (std::vector<int>{0}));
    center().postNotification("n");
    EXPECT_EQ(calls_, (std::vector<int>{0, 0, 1}));
}

TEST_F(NotificationCenterTest, TheObjectLivesThroughThePost)
{
    // The single starting reference is the one the first observer releases, so a reference held by
    // the post must keep the object alive for the second. The test therefore does not release it
    // again.
    Payload* payload = new Payload;
    payload->value = 5;
    int seen = 0;
    // The first observer drops the poster's reference; the second still reads.
    center().addObserver(&targets_[0], "n", [](Ref* object) { object->release(); });
    center().addObserver(&targets_[1], "n", [&](Ref* object) { seen = static_cast<Payload*>(object)->value; });
    center().postNotification("n", payload);
    EXPECT_EQ(seen, 5);
}

TEST_F(NotificationCenterTest, RemovingAllObserversOfATargetLeavesOthers)
{
    observe(0, "a");
    observe(0, "b");
    observe(1, "a");
    center().removeAllObservers(&targets_[0]);
    center().postNotification("a");
    // Target 0 was the only observer of "b", so this post calls nobody.
    center().postNotification("b");
    EXPECT_EQ(calls_, (std::vector<int>{1}));
    EXPECT_FALSE(center().hasObserver(&targets_[0], "b"));
    EXPECT_TRUE(center().hasObserver(&targets_[1], "a"));
}

} // namespace

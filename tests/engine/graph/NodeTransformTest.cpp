/*
 * Checks how a node's position, scale, rotation, anchor and size combine into its transform, and
 * how conversions chain from child to parent to world. Most tests share a parent and child whose
 * mappings SetUp() states as closed formulas, so expected points can be worked out by hand. No
 * scene is run here: the conversions need the parent links but no frames. Other tests change one
 * property after another between reads, to catch a transform that is out of date.
 */
#include "SceneTestSupport.h"

#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <functional>
#include <iterator>

using namespace engine;
using scenetest::DirectorTest;

namespace {

// A failure is reported at these lines and not at the caller, so callers that loop add a
// SCOPED_TRACE to tell which case it was.
void expectNear(const Point& actual, const Point& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << "x";
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << "y";
}

class NodeTransformTest : public DirectorTest {
protected:
    void SetUp() override
    {
        DirectorTest::SetUp();
        // Parent: 200 × 100 about its centre, at (100, 50), scaled 2, turned
        // a quarter clockwise. A point (a, b) of the parent lands at
        // (2b, 250 − 2a) in the world.
        parent = Node::create();
        // Worked through for (a, b): relative to the anchor and doubled it is (2a − 200, 2b −
        // 100); a clockwise quarter turn takes (x, y) to (y, −x), giving (2b − 100, 200 − 2a);
        // adding the position gives (2b, 250 − 2a).
        parent->setContentSize({200, 100});
        parent->setAnchorPoint({0.5f, 0.5f});
        parent->setPosition({100, 50});
        parent->setScale(2);
        parent->setRotation(90);
        // Child: 10 × 10 about its centre, at (10, 20), half as wide. A point
        // (u, v) of the child lands at (30 + 2v, 235 − u) in the world.
        child = Node::create();
        // In the parent's space (u, v) lands at (7.5 + u/2, 15 + v). Putting that through the
        // parent's formula gives the world point.
        child->setContentSize({10, 10});
        child->setAnchorPoint({0.5f, 0.5f});
        child->setPosition({10, 20});
        child->setScaleX(0.5f);
        parent->addChild(child);
    }

    RefPtr<Node> parent;
    RefPtr<Node> child;
};

TEST_F(NodeTransformTest, NestedConversionsFollowAnchorScaleAndClockwiseRotation)
{
    struct Case {
        Point local;
        Point world;
    };
    // Moving along the child's x axis lowers the world y, and moving along its y axis raises the
    // world x, as a clockwise quarter turn requires. The last case is the child's anchor, which
    // the AR variants see as (0, 0).
    const Case cases[] = {
        {{0, 0}, {30, 235}},
        {{10, 0}, {30, 225}},
        {{0, 10}, {50, 235}},
        {{5, 5}, {40, 230}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "local (" << c.local.x << ", " << c.local.y << ")");
        expectNear(child->convertToWorldSpace(c.local), c.world);
        expectNear(child->convertToNodeSpace(c.world), c.local);
        // The AR variants measure from the anchor, the child's centre.
        expectNear(child->convertToWorldSpaceAR(c.local - Point(5, 5)), c.world);
        expectNear(child->convertToNodeSpaceAR(c.world), c.local - Point(5, 5));
    }
}

TEST_F(NodeTransformTest, TransformsAndTheirInversesCompose)
{
    const Point p(3, 7);
    // The child takes (3, 7) to (9, 22) in the parent, and the parent takes that to (44, 232) in
    // the world.
    expectNear(child->nodeToWorldTransform().apply(p),
               parent->nodeToParentTransform().apply(child->nodeToParentTransform().apply(p)));
    expectNear(child->worldToNodeTransform().apply(child->nodeToWorldTransform().apply(p)), p);
    expectNear(parent->parentToNodeTransform().apply(parent->nodeToParentTransform().apply(p)), p);
}

TEST_F(NodeTransformTest, TransformFollowsEverySetter)
{
    parent->setRotation(0);
    // Each setter is followed by a read, so a result kept from the read before would fail. Here
    // the corner is 100 left of and 50 below the anchor, doubled: 100 − 200 and 50 − 100.
    expectNear(parent->convertToWorldSpace({0, 0}), {-100, -50});
    parent->setScale(1);
    expectNear(parent->convertToWorldSpace({0, 0}), {0, 0});
    parent->setAnchorPoint({0, 0});
    expectNear(parent->convertToWorldSpace({0, 0}), {100, 50});
    parent->setPosition({1, 2});
    expectNear(parent->convertToWorldSpace({0, 0}), {1, 2});
    parent->setScaleY(3);
    expectNear(parent->convertToWorldSpace({1, 1}), {2, 5});
}

TEST_F(NodeTransformTest, AMoveAfterAnyOtherChangeGivesTheSameTransformAsSettingAllAtOnce)
{
    // Each change, made after the transform was read, then a move: the
    // result must equal, bit for bit, that of a node given the final state
    // before its first read.
    const std::function<void(Node&)> changes[] = {
        [](Node& n) { n.setScale(1.5f); },
        [](Node& n) { n.setScaleY(-2); },
        [](Node& n) { n.setRotation(33); },
        [](Node& n) { n.setAnchorPoint({0.2f, 0.9f}); },
        [](Node& n) { n.setContentSize({7, 13}); },
        [](Node& n) { n.setIgnoreAnchorPointForPosition(true); },
    };
    auto configure = [](Node& n) {
        n.setContentSize({30, 20});
        n.setAnchorPoint({0.5f, 0.5f});
        n.setRotation(10);
        n.setPosition({3, 4});
    };
    for (std::size_t i = 0; i < std::size(changes); ++i) {
        RefPtr<Node> moved = Node::create();
        configure(*moved);
        // This read comes before the change and the next one after it, so that at the final move
        // the position is the one thing that differs from the last transform read.
        moved->nodeToParentTransform();
        changes[i](*moved);
        moved->nodeToParentTransform();
        moved->setPosition({-7.25f, 19.5f});

        RefPtr<Node> fresh = Node::create();
        configure(*fresh);
        changes[i](*fresh);
        fresh->setPosition({-7.25f, 19.5f});
        // Compared exactly, without a tolerance: a shortcut for moves must not round differently
        // from a full computation.
        EXPECT_EQ(moved->nodeToParentTransform(), fresh->nodeToParentTransform()) << i;
    }
}

TEST_F(NodeTransformTest, BoundingBoxIsTheTransformedContentInTheParentsSpace)
{
    // The parent has no parent itself, so this box is in world units. With a from 0 to 200 and b
    // from 0 to 100, x = 2b spans 0 to 200 and y = 250 − 2a spans −150 to 250.
    const Rect box = parent->getBoundingBox();
    EXPECT_NEAR(box.minX(), 0, 1e-3f);
    EXPECT_NEAR(box.minY(), -150, 1e-3f);
    EXPECT_NEAR(box.size.width, 200, 1e-3f);
    EXPECT_NEAR(box.size.height, 400, 1e-3f);

    const Rect inner = child->getBoundingBox();
    EXPECT_NEAR(inner.minX(), 7.5f, 1e-3f);
    EXPECT_NEAR(inner.minY(), 15, 1e-3f);
    EXPECT_NEAR(inner.size.width, 5, 1e-3f);
    EXPECT_NEAR(inner.size.height, 10, 1e-3f);
}

TEST_F(NodeTransformTest, IgnoredAnchorPlacesTheBottomLeftCornerAtThePosition)
{
    RefPtr<Node> layer = Node::create();
    layer->setContentSize({100, 60});
    layer->setAnchorPoint({0.5f, 0.5f});
    layer->setPosition({10, 20});
    expectNear(layer->convertToWorldSpace({0, 0}), {-40, -10});
    layer->setIgnoreAnchorPointForPosition(true);
    expectNear(layer->convertToWorldSpace({0, 0}), {10, 20});
    // Rotation still turns about the anchor.
    layer->setRotation(180);
    // The anchor sits at (10 + 50, 20 + 30) = (60, 50), and half a turn about it takes the corner
    // (10, 20) to (110, 80).
    expectNear(layer->convertToWorldSpace({0, 0}), {110, 80});
}

TEST_F(NodeTransformTest, LayersAndScenesStartAtTheOriginWithTheWindowSize)
{
    // Set before the nodes are created, since they take their size from the director at that
    // point: 1080 × 2048 / 1920 = 1152 wide.
    director()->setFrameSize(1080, 1920);
    director()->setDesignResolutionSize(1536, 2048);
    RefPtr<Scene> scene = Scene::create();
    RefPtr<Layer> layer = Layer::create();
    for (Node* node : {static_cast<Node*>(scene.get()), static_cast<Node*>(layer.get())}) {
        EXPECT_EQ(node->getContentSize(), Size(1152, 2048));
        EXPECT_TRUE(node->isIgnoreAnchorPointForPosition());
        expectNear(node->convertToWorldSpace({0, 0}), {0, 0});
    }
}

} // namespace

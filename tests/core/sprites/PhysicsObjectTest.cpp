/*
 * Checks collision tests between physics objects, first on bare boxes and then on nodes in a
 * scene. The first tests use objects whose box is a plain value, so edge contact and the active
 * flag can be tried alone. The node tests then build small scene trees and compare boxes in world
 * space, where parent positions and scales count. Those tests run on the sprite fixture, which
 * supplies the running scene and the scratch image files the sprites load.
 */
#include "SpritesFixture.h"

#include "sprites/AnimatedPhysicsSprite.h"
#include "sprites/PhysicsColouredNode.h"
#include "sprites/PhysicsNode.h"
#include "sprites/PhysicsSprite.h"

using namespace sprites_test;

namespace {

// A physics object whose box is given.
class BoxObject : public PhysicsObject {
public:
    explicit BoxObject(engine::Rect box) : box_(box) {}
    engine::Rect colliderBox() const override { return box_; }

private:
    engine::Rect box_;
};

class TestAnimatedPhysicsSprite : public AnimatedPhysicsSprite {
public:
    // Follows create-style construction: init, then autorelease, so the caller gets a pointer it
    // must not delete. Adding the sprite to a parent keeps it in use.
    static TestAnimatedPhysicsSprite* create()
    {
        auto* sprite = new TestAnimatedPhysicsSprite();
        sprite->init();
        sprite->autorelease();
        return sprite;
    }
};

class TestPhysicsColouredNode : public PhysicsColouredNode {
public:
    // The colour is fixed because the collision tests depend on size and position, which they set
    // afterwards.
    static TestPhysicsColouredNode* create()
    {
        auto* node = new TestPhysicsColouredNode();
        node->initWithColor({1, 0, 0, 1});
        node->autorelease();
        return node;
    }
};

} // namespace

// Boxes that merely touch collide, as the shared edge at x = 10 and the shared corner at (10, 10)
// show, while a gap of half a point does not. One inactive object is enough to prevent a
// collision, whichever side it is on.
TEST(PhysicsObjectTest, CollisionsCountSharedEdgesAndNeedBothActive)
{
    struct Case {
        engine::Rect a, b;
        bool aActive, bActive;
        bool collide;
    };
    const engine::Rect unit(0, 0, 10, 10);
    for (Case c : {
             Case{unit, engine::Rect(5, 5, 10, 10), true, true, true},
             Case{unit, engine::Rect(10, 0, 10, 10), true, true, true},  // shared edge
             Case{unit, engine::Rect(10, 10, 5, 5), true, true, true},   // shared corner
             Case{unit, engine::Rect(10.5f, 0, 10, 10), true, true, false},
             Case{unit, engine::Rect(5, 5, 10, 10), false, true, false},
             Case{unit, engine::Rect(5, 5, 10, 10), true, false, false},
         }) {
        BoxObject a(c.a), b(c.b);
        a.setActive(c.aActive);
        b.setActive(c.bActive);
        // Asked from both sides, since the answer must not depend on which object makes the call.
        EXPECT_EQ(a.collides(&b), c.collide);
        EXPECT_EQ(b.collides(&a), c.collide);
    }
    BoxObject alone(unit);
    EXPECT_TRUE(alone.collides(&alone));
    alone.setActive(false);
    EXPECT_FALSE(alone.collides(&alone));
    EXPECT_FALSE(alone.collides(nullptr));
}

TEST(PhysicsObjectTest, FreshObjectIsStillAndActiveAndForcesAddAsGiven)
{
    PhysicsObject object;
    EXPECT_EQ(object.getVelocity(), engine::Point(0, 0));
    EXPECT_TRUE(object.isActive());
    // The base class reports an empty box, so a type takes its real extent from its own override.
    EXPECT_EQ(object.colliderBox(), engine::Rect());
    object.setVelocity({10, 10});
    // The force is added straight to the velocity, with no mass or time step: (10, 10) + (0, -5) =
    // (10, 5).
    object.addForce({0, -5});
    EXPECT_EQ(object.getVelocity(), engine::Point(10, 5));
}

using PhysicsNodeTest = SpritesTest;

TEST_F(PhysicsNodeTest, WorldBoxFollowsEveryAncestor)
{
    PhysicsNode* node = PhysicsNode::create();
    ASSERT_NE(node, nullptr);
    node->setContentSize({10, 20});
    node->setPosition({5, 5});
    // With no parent the box starts at the node's own position, so this node is anchored at its
    // lower left corner.
    EXPECT_EQ(node->colliderBox(), engine::Rect(5, 5, 10, 20));

    engine::Node* outer = engine::Node::create();
    engine::Node* inner = engine::Node::create();
    outer->setPosition({100, 0});
    inner->setPosition({0, 50});
    inner->setScale(2);
    scene_->addChild(outer);
    outer->addChild(inner);
    inner->addChild(node);
    // The inner scale doubles the node's offset and size before the parents' positions are added:
    // x = 5 * 2 + 0 + 100 = 110, y = 5 * 2 + 50 + 0 = 60, size 20 × 40.
    EXPECT_EQ(node->colliderBox(), engine::Rect(110, 60, 20, 40));
    // Moving a grandparent must show at once, so a box cached in the node would fail here.
    outer->setPositionX(200);
    EXPECT_EQ(node->colliderBox(), engine::Rect(210, 60, 20, 40));

    // Boxes of different kinds compare in the same space.
    TestPhysicsColouredNode* ledge = TestPhysicsColouredNode::create();
    ledge->setContentSize({50, 10});
    // The node covers x 210..230 and y 60..100, so the ledge meets it exactly at x = 230. Raised
    // to 100.5, it clears the node's top by half a point.
    ledge->setPosition({230, 90});
    scene_->addChild(ledge);
    EXPECT_TRUE(node->collides(ledge));
    ledge->setPositionY(100.5f);
    EXPECT_FALSE(node->collides(ledge));
}

TEST_F(PhysicsNodeTest, PhysicsSpriteNeedsItsImage)
{
    writeFile("HDR/coin.pvr.ccz", makeSheetTexture(4, 4));
    PhysicsSprite* sprite = PhysicsSprite::create("coin.pvr.ccz");
    ASSERT_NE(sprite, nullptr);
    sprite->setPosition({20, 20});
    // Unlike the plain node, the sprite is centred on its position: 20 - 4 / 2 = 18.
    EXPECT_EQ(sprite->colliderBox(), engine::Rect(18, 18, 4, 4));
    EXPECT_EQ(PhysicsSprite::create("missing.png"), nullptr);
    EXPECT_EQ(PhysicsSprite::create(nullptr), nullptr);
}

TEST_F(PhysicsNodeTest, AnimatedPhysicsSpriteCollidesWithTheShownFrame)
{
    // The sheet must be on disk before the animation is played. The fixture also notes its name
    // and unloads it in TearDown.
    writeSheet("SD", "coin");
    TestAnimatedPhysicsSprite* coin = TestAnimatedPhysicsSprite::create();
    engine::Node* layer = engine::Node::create();
    layer->setPosition({100, 100});
    scene_->addChild(layer);
    layer->addChild(coin);
    coin->playAnimation("coin", true, false, 30);
    // A 2 × 2 frame from "SD" is drawn 8 × 8, centred on the coin.
    EXPECT_EQ(coin->colliderBox(), engine::Rect(96, 96, 8, 8));
    // The floor's top is at y = 96, level with the coin's lower edge, so this is contact without
    // overlap.
    BoxObject floor(engine::Rect(0, 0, 480, 96));
    EXPECT_TRUE(coin->collides(&floor));
    coin->setActive(false);
    EXPECT_FALSE(coin->collides(&floor));
}

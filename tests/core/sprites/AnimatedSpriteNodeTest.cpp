/*
 * Checks what an AnimatedSprite reports about its children, anchor, bounds, size and opacity while
 * it is empty, shows a still picture or plays, and then the Animation object that describes a
 * play. The node wraps an inner sprite and passes several calls on to it, so the tests often read
 * both. Sheets are written to disk first, because textures and animations are looked up by name
 * when they are requested.
 */
#include "SpritesFixture.h"

#include "sprites/Animation.h"

#include "engine/base/Bool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Float.h"
#include "engine/base/String.h"
#include "engine/io/PlistValue.h"

using namespace sprites_test;

using AnimatedSpriteNodeTest = SpritesTest;

TEST_F(AnimatedSpriteNodeTest, StartsEmptyWithACentredAnchor)
{
    AnimatedSprite* sprite = AnimatedSprite::create();
    ASSERT_NE(sprite, nullptr);
    // The inner sprite exists from creation, so the node already has one child before it shows
    // anything.
    EXPECT_EQ(sprite->getChildrenCount(), 1u);
    EXPECT_EQ(sprite->getChildren()[0].get(), sprite->getSprite());
    EXPECT_EQ(sprite->getSprite()->getTexture(), nullptr);
    EXPECT_EQ(sprite->getAnchorPoint(), engine::Point(0.5f, 0.5f));
    EXPECT_EQ(sprite->getSprite()->getAnchorPoint(), engine::Point(0.5f, 0.5f));
    EXPECT_EQ(sprite->getPlaybackSpeed(), 1);
    EXPECT_FALSE(sprite->getIsAnimationPlaying());
}

// A child added without order or tag goes onto a still picture, and nowhere
// while an animation plays.
TEST_F(AnimatedSpriteNodeTest, PlainAddChildFollowsWhatIsShown)
{
    writeSheet("HDR", "walk");
    AnimatedSprite* sprite = addSprite();
    sprite->setSpriteTextureNamed("animations/walk.pvr.ccz");
    engine::Node* onPicture = engine::Node::create();
    sprite->addChild(onPicture);
    EXPECT_EQ(onPicture->getParent(), sprite->getSprite());

    // From here on an animation is shown, so the same plain addChild call attaches the node to
    // nothing and its parent stays null.
    sprite->playAnimation("walk", true, false, 30);
    engine::Node* duringAnimation = engine::Node::create();
    sprite->addChild(duringAnimation);
    EXPECT_EQ(duringAnimation->getParent(), nullptr);

    engine::Node* ordered = engine::Node::create();
    // Giving an order avoids that routing: the child goes to the AnimatedSprite itself, even
    // during an animation.
    sprite->addChild(ordered, 3);
    EXPECT_EQ(ordered->getParent(), sprite);
}

TEST_F(AnimatedSpriteNodeTest, BoundingBoxIsTheShownFrameInWorldCoordinates)
{
    writeSheet("HD", "walk");
    engine::Node* parent = engine::Node::create();
    parent->setPosition({100, 100});
    parent->setScale(2);
    scene_->addChild(parent);
    AnimatedSprite* sprite = AnimatedSprite::create();
    parent->addChild(sprite);
    sprite->setPosition({10, 20});
    sprite->setAnchorPoint({0, 0});
    sprite->playAnimation("walk", true, false, 30);

    // A 2 × 2 frame at sheet scale 2, inside a parent at scale 2.
    engine::Rect box = sprite->getBoundingBox();
    // The origin is 100 + 2 × 10 = 120 and 100 + 2 × 20 = 140. The side is 2 × 2 × 2 = 8: frame
    // size, sheet scale, parent scale.
    EXPECT_FLOAT_EQ(box.origin.x, 120);
    EXPECT_FLOAT_EQ(box.origin.y, 140);
    EXPECT_FLOAT_EQ(box.size.width, 8);
    EXPECT_FLOAT_EQ(box.size.height, 8);
    // The content size stays that of the raw frame; neither the sheet's scale nor the parent's
    // enters it.
    EXPECT_EQ(sprite->getContentSize(), engine::Size(2, 2));
    // The node's anchor is handed on to the batch node, which places the drawn frame.
    EXPECT_EQ(sprite->getBatchNode()->getAnchorPoint(), engine::Point(0, 0));

    // Moving the anchor to the opposite corner during play shifts the box by its full size: 120 -
    // 8 = 112 and 140 - 8 = 132.
    sprite->setAnchorPoint({1, 1});
    box = sprite->getBoundingBox();
    EXPECT_FLOAT_EQ(box.origin.x, 112);
    EXPECT_FLOAT_EQ(box.origin.y, 132);
}

TEST_F(AnimatedSpriteNodeTest, TextureRectAndContentSizeAreTheInnerSprites)
{
    writeSheet("HDR", "walk");
    AnimatedSprite* sprite = addSprite();
    sprite->setSpriteTextureNamed("animations/walk.pvr.ccz");
    // The rectangle's size becomes the content size; its offset of 2 does not count.
    sprite->setTextureRect(engine::Rect(2, 0, 4, 2));
    EXPECT_EQ(sprite->getSprite()->getTextureRect(), engine::Rect(2, 0, 4, 2));
    EXPECT_EQ(sprite->getContentSize(), engine::Size(4, 2));
    // A size set on the outer node is written to the inner sprite, so both report the same value
    // afterwards.
    sprite->setContentSize(engine::Size(8, 8));
    EXPECT_EQ(sprite->getSprite()->getContentSize(), engine::Size(8, 8));
    EXPECT_EQ(sprite->getContentSize(), engine::Size(8, 8));
}

TEST_F(AnimatedSpriteNodeTest, OpacityReachesTheDrawnFrame)
{
    writeSheet("HDR", "walk");
    AnimatedSprite* sprite = addSprite();
    sprite->playAnimation("walk", true, false, 30);
    sprite->setOpacity(51);
    // The inner sprite has the new opacity at once, before any step; the draw call below shows
    // that it also reaches the vertices.
    EXPECT_EQ(sprite->getSprite()->getDisplayedOpacity(), 51);
    step();
    ASSERT_EQ(renderer_.drawCalls().size(), 1u);
    EXPECT_EQ(renderer_.drawCalls()[0].vertices[0].color.a, 51);
}

TEST(AnimationTest, ValuesAndCopies)
{
    Animation walk("walk");
    EXPECT_EQ(walk.getName(), "walk");
    EXPECT_FALSE(walk.getIsLooped());
    EXPECT_FALSE(walk.getIsReverse());
    EXPECT_FLOAT_EQ(walk.getFPS(), kAnimationDefaultFPS);
    Animation run("run", true);
    run.setIsReverse(true);
    run.setFPS(12);
    // The copy takes the values of this moment: changing the source to 50 frames per second later
    // leaves the copy at 12.
    Animation copy(run);
    run.setFPS(50);
    EXPECT_EQ(copy.getName(), "run");
    EXPECT_TRUE(copy.getIsLooped());
    EXPECT_TRUE(copy.getIsReverse());
    EXPECT_FLOAT_EQ(copy.getFPS(), 12);
    // A reference count belongs to one object, so the copy starts at 1 with a count of its own.
    EXPECT_EQ(copy.referenceCount(), 1u);
}

TEST(AnimationTest, CreateWithInfoReadsDefaultsForMissingKeys)
{
    using engine::PlistValue;
    PlistValue full(PlistValue::Dict{{"name", PlistValue("spin")},
                                     {"loop", PlistValue(true)},
                                     {"reverse", PlistValue(true)},
                                     {"FPS", PlistValue(12.5)}});
    // With only a name given, the animation neither loops nor reverses and runs at the default
    // rate.
    PlistValue nameOnly(PlistValue::Dict{{"name", PlistValue("spin")}});
    struct Case {
        const PlistValue* info;
        bool loop, reverse;
        float fps;
    };
    for (Case c : {Case{&full, true, true, 12.5f}, Case{&nameOnly, false, false, kAnimationDefaultFPS}}) {
        Animation* animation = Animation::createWithInfo(c.info);
        ASSERT_NE(animation, nullptr);
        EXPECT_EQ(animation->getName(), "spin");
        EXPECT_EQ(animation->getIsLooped(), c.loop);
        EXPECT_EQ(animation->getIsReverse(), c.reverse);
        EXPECT_FLOAT_EQ(animation->getFPS(), c.fps);
    }
    // Missing keys fall back to defaults, but a value that is no dictionary gives no animation at
    // all.
    PlistValue notADict("spin");
    EXPECT_EQ(Animation::createWithInfo(&notADict), nullptr);
    // The cast selects the overload; a bare nullptr would fit both the plist and the dictionary
    // version.
    EXPECT_EQ(Animation::createWithInfo(static_cast<const PlistValue*>(nullptr)), nullptr);

    // The second overload reads boxed engine objects. "reverse" is left out here, so its default
    // is covered on this path too.
    auto* boxed = engine::Dictionary<>::create();
    boxed->setObject(engine::String::create("spin"), "name");
    boxed->setObject(engine::Bool::create(true), "loop");
    boxed->setObject(engine::Float::create(10), "FPS");
    Animation* fromBoxed = Animation::createWithInfo(boxed);
    ASSERT_NE(fromBoxed, nullptr);
    EXPECT_EQ(fromBoxed->getName(), "spin");
    EXPECT_TRUE(fromBoxed->getIsLooped());
    EXPECT_FALSE(fromBoxed->getIsReverse());
    EXPECT_FLOAT_EQ(fromBoxed->getFPS(), 10);
    EXPECT_EQ(Animation::createWithInfo(static_cast<const engine::Dictionary<>*>(nullptr)), nullptr);
    // No sprites fixture stands behind this test, so it empties the autorelease pool itself.
    engine::AutoreleasePool::instance().drain();
}

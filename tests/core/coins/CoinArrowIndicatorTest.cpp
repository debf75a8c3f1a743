/*
 * Reads the indicator's triangle from the recorded draw calls, then runs an opacity tween on it
 * through its fade key until nothing is drawn.
 */
#include "coins/CoinArrowIndicator.h"

#include "core/sprites/SpritesFixture.h"

#include "engine/time/ActionTween.h"

using namespace sprites_test;

using CoinArrowIndicatorTest = SpritesTest;

TEST_F(CoinArrowIndicatorTest, DrawsAnUpwardTriangleInItsColour)
{
    CoinArrowIndicator* arrow = CoinArrowIndicator::create({0, 0, 0, 1});
    ASSERT_NE(arrow, nullptr);
    arrow->setContentSize({100, 50});
    arrow->setAnchorPoint({0.5f, 1});
    arrow->setPosition({240, 320});
    scene_->addChild(arrow);
    step();
    ASSERT_EQ(renderer_.drawCalls().size(), 1u);
    const auto& call = renderer_.drawCalls()[0];
    ASSERT_EQ(call.vertices.size(), 3u);
    // Anchor (0.5, 1) puts the position at the middle of the top edge: left 240 - 50 = 190, bottom
    // 320 - 50 = 270, tip on the position itself.
    EXPECT_EQ(call.vertices[0].position, engine::Point(190, 270));
    EXPECT_EQ(call.vertices[1].position, engine::Point(290, 270));
    EXPECT_EQ(call.vertices[2].position, engine::Point(240, 320));
    EXPECT_EQ(call.vertices[0].color, (engine::Color4B{0, 0, 0, 255}));
}

TEST_F(CoinArrowIndicatorTest, FadeTweenSetsOnlyItsOpacity)
{
    CoinArrowIndicator* arrow = CoinArrowIndicator::create({0.2f, 0.4f, 0.6f, 0.5f});
    arrow->setContentSize({100, 50});
    scene_->addChild(arrow);
    arrow->updateTweenAction(0.25f, "some other key");
    EXPECT_FLOAT_EQ(arrow->getOpacity(), 0.5f);
    arrow->runAction(engine::ActionTween::create(1.0f, kCoinArrowFadeKey, 0.5f, 0.0f));
    // About halfway through the one-second tween, so 0.5 has dropped to about 0.25; the tolerance
    // allows for step rounding.
    step(30);
    EXPECT_NEAR(arrow->getOpacity(), 0.25f, 0.02f);
    EXPECT_EQ(arrow->getColor().r, 0.2f);
    step(40);
    EXPECT_FLOAT_EQ(arrow->getOpacity(), 0.0f);
    // Draws recorded while the arrow was still visible must go first, or the empty check would see
    // them.
    renderer_.clearRecord();
    step();
    EXPECT_TRUE(renderer_.drawCalls().empty());
}

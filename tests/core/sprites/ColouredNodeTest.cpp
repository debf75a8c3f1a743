/*
 * Checks that a ColouredNode keeps a rectangle matching its content size and draws it in one plain
 * colour. Most tests read the recorded draw calls of the fixture's renderer, while the last draws
 * through GLES 2 and reads pixels back. Together they cover the corners, the blend mode, the cases
 * where the node itself draws nothing, and the resulting shade on screen.
 */
#include "SpritesFixture.h"

#include "sprites/ColouredNode.h"

#include "support/GLTestContext.h"

#include "engine/render/GLES2Renderer.h"

#include <SDL.h>

#include <memory>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

using namespace sprites_test;

using ColouredNodeTest = SpritesTest;

TEST_F(ColouredNodeTest, SizeSetsTheCornersAndKeepsTheColour)
{
    ColouredNode* node = ColouredNode::create({0.2f, 0.4f, 0.6f, 0.5f});
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->getAnchorPoint(), engine::Point(0, 0));
    EXPECT_EQ(node->getContentSize(), engine::Size(0, 0));
    for (const engine::Point& corner : node->getCorners())
        EXPECT_EQ(corner, engine::Point(0, 0));
    node->setContentSize({300, 80});
    // Sizing twice shows that the corners are set anew each time: nothing of the height 80 may
    // remain.
    node->setContentSize({300, 40});
    EXPECT_EQ(node->getCorners()[0], engine::Point(0, 0));
    // The corners run lower left, upper left, upper right, lower right.
    EXPECT_EQ(node->getCorners()[1], engine::Point(0, 40));
    EXPECT_EQ(node->getCorners()[2], engine::Point(300, 40));
    EXPECT_EQ(node->getCorners()[3], engine::Point(300, 0));
    EXPECT_EQ(node->getColor(), (engine::Color4F{0.2f, 0.4f, 0.6f, 0.5f}));
}

TEST_F(ColouredNodeTest, DrawsItsQuadWithStraightAlpha)
{
    ColouredNode* node = ColouredNode::create({1, 0, 0, 0.1f});
    node->setContentSize({100, 50});
    node->setPosition({10, 20});
    scene_->addChild(node);
    step();
    ASSERT_EQ(renderer_.drawCalls().size(), 1u);
    const auto& call = renderer_.drawCalls()[0];
    // Texture 0 means that the quad is drawn without a texture.
    EXPECT_EQ(call.texture, 0u);
    EXPECT_EQ(call.blend, engine::BlendFunc::alphaNonPremultiplied());
    ASSERT_EQ(call.vertices.size(), 4u);
    EXPECT_EQ(call.vertices[0].position, engine::Point(10, 20));
    // Vertex 3 is the corner opposite vertex 0, at 10 + 100 and 20 + 50; the corner list above has
    // that corner at index 2.
    EXPECT_EQ(call.vertices[3].position, engine::Point(110, 70));
    // Alpha is 0.1 × 255 = 25.5, rounded to 26. Red stays at 255 because the colour is not
    // multiplied by alpha.
    EXPECT_EQ(call.vertices[0].color, (engine::Color4B{255, 0, 0, 26}));
}

TEST_F(ColouredNodeTest, UnsizedOrTransparentNodeDrawsOnlyItsChildren)
{
    ColouredNode* unsized = ColouredNode::create({0, 0, 0, 1});
    // The colour is opaque here, so the missing size alone keeps the node from drawing.
    scene_->addChild(unsized);
    step();
    EXPECT_TRUE(renderer_.drawCalls().empty());

    unsized->setContentSize({100, 100});
    // Now the node has a size but no alpha. The only draw call is the child's, at full alpha, so
    // the parent's transparency is not passed on.
    unsized->setColor({0, 0, 0, 0});
    ColouredNode* child = ColouredNode::create({0, 1, 0, 1});
    child->setContentSize({10, 10});
    unsized->addChild(child);
    step();
    ASSERT_EQ(renderer_.drawCalls().size(), 1u);
    EXPECT_EQ(renderer_.drawCalls()[0].vertices[0].color, (engine::Color4B{0, 255, 0, 255}));
}

TEST_F(ColouredNodeTest, TenPercentBlackDarkensWhatLiesBelowByTenPercent)
{
#if defined(__SANITIZE_ADDRESS__)
    // SDL's video backend and the GL driver keep per-process allocations
    // they never free, at start-up and at the first draws; the driver's
    // frames cannot be named in leak reports, so suppressions by library
    // cannot match them. The node's own code is leak-checked by the tests
    // on the null renderer.
    __lsan::ScopedDisabler driverAllocations;
#endif
    // Machines without a usable GL context skip the test instead of failing it.
    if (!glTestContext(200, 100))
        GTEST_SKIP() << "no GLES 2 context: " << SDL_GetError();
    {
        std::unique_ptr<engine::GLES2Renderer> renderer = engine::GLES2Renderer::create();
        ASSERT_NE(renderer, nullptr);
        engine::Director* director = engine::Director::getInstance();
        // Design and frame size are equal, so one unit is one pixel and node positions can be used
        // to read pixels.
        director->setDesignResolutionSize(200, 100);
        director->setFrameSize(200, 100);

        engine::RefPtr<engine::Node> root = engine::Node::create();
        ColouredNode* shade = ColouredNode::create({0, 0, 0, 0.1f});
        shade->setContentSize({100, 50});
        shade->setPosition({20, 10});
        root->addChild(shade);

        renderer->beginFrame(director->worldToClipTransform(), engine::Size(200, 100));
        renderer->clear({1, 1, 1, 1});
        root->visit(*renderer, engine::AffineTransform::identity());
        // The shade covers 20 to 120 across and 10 to 60 up. The three reads hit its centre, its
        // corner pixel and a point beyond it, all before the frame ends.
        auto inside = renderer->readPixels(70, 35, 1, 1);
        auto justInside = renderer->readPixels(20, 10, 1, 1);
        auto outside = renderer->readPixels(130, 70, 1, 1);
        renderer->endFrame();
        // A read may come back empty, so all three are checked before they are dereferenced.
        ASSERT_TRUE(inside && justInside && outside);
        for (int channel = 0; channel < 3; ++channel) {
            // White under ten percent black gives 255 × 0.9 = 229.5, and the tolerance of 1 allows
            // for rounding either way. Outside, white must be untouched.
            EXPECT_NEAR((*inside)[channel], 230, 1);
            EXPECT_NEAR((*justInside)[channel], 230, 1);
            EXPECT_EQ((*outside)[channel], 255);
        }
    }
}

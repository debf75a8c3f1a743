/*
 * Draws nine-slice sprites, polygons, colour layers and render textures through the recording null
 * renderer and checks the vertices, indices, blends and targets it noted down. Most tests go
 * through drawFrame, which clears the record first and returns a reference to it, so results must
 * be read before the next drawFrame. The render texture test runs its frame by hand, because its
 * offscreen pass has to sit inside that frame. The animation test draws nothing and steps the
 * action directly against a sprite.
 */
#include "RenderFixture.h"

#include "engine/render/Animate.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/DrawNode.h"
#include "engine/render/FrameAnimation.h"
#include "engine/render/NineSliceSprite.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture2D.h"

#include <cmath>

using namespace engine;

namespace {

// White, fully opaque pixels at four bytes each; the contents don't matter here, just the size the
// texture coordinates are derived from.
Texture2D* blankTexture(int w, int h)
{
    Image image;
    image.width = w;
    image.height = h;
    image.pixels.assign(static_cast<std::size_t>(w * h * 4), 255);
    return Texture2D::createWithImage(std::move(image));
}

// Total area of the indexed triangles.
float triangleArea(const std::vector<Vertex>& v, const std::vector<std::uint16_t>& idx)
{
    float area = 0;
    // Testing i + 2 keeps the unsigned arithmetic valid for an empty list and ignores an
    // incomplete last triangle.
    for (std::size_t i = 0; i + 2 < idx.size(); i += 3) {
        Point a = v[idx[i]].position, b = v[idx[i + 1]].position, c = v[idx[i + 2]].position;
        // The absolute value makes winding irrelevant. Overlapping triangles are counted twice, so
        // a triangulation that overlaps itself or leaves a hole normally misses the expected
        // total.
        area += std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
    }
    return area;
}

} // namespace

TEST_F(RenderTest, NineSliceKeepsCornersAndStretchesTheCentre)
{
    // A 30 × 20 image whose stretchable centre is the 2 × 2 at its middle.
    SpriteFrame* frame = SpriteFrame::create(blankTexture(30, 20), Rect(0, 0, 30, 20));
    // The centre rect leaves borders of 14 on the left and right (30 - 16) and 9 at the top and
    // bottom (20 - 11).
    NineSliceSprite* slice = NineSliceSprite::createWithSpriteFrame(frame, Rect(14, 9, 2, 2));
    ASSERT_NE(slice, nullptr);
    EXPECT_EQ(slice->getPreferredSize(), Size(30, 20));
    slice->setAnchorPoint({0, 0});

    struct Case {
        Size size;
        float xs[4], ys[4];
    };
    // At 100 × 50 the borders keep their size, so the inner lines fall at 14 and 100 - 14 = 86,
    // and at 9 and 50 - 9 = 41. At 14 × 9 the borders would need 28 × 18, so they are halved to 7
    // and 4.5 and the centre has no area left.
    const Case cases[] = {
        {{100, 50}, {0, 14, 86, 100}, {0, 9, 41, 50}},
        {{30, 20}, {0, 14, 16, 30}, {0, 9, 11, 20}},
        // Smaller than the corners: they shrink evenly.
        {{14, 9}, {0, 7, 7, 14}, {0, 4.5f, 4.5f, 9}},
    };
    for (const Case& c : cases) {
        slice->setPreferredSize(c.size);
        const auto& calls = drawFrame(slice);
        ASSERT_EQ(calls.size(), 1u);
        const auto& v = calls[0].vertices;
        // A 4 × 4 grid of shared vertices, row by row from the bottom; its 9 cells take 2
        // triangles each, which is 9 × 6 = 54 indices.
        ASSERT_EQ(v.size(), 16u);
        EXPECT_EQ(calls[0].indices.size(), 54u);
        for (int j = 0; j < 4; ++j)
            for (int i = 0; i < 4; ++i) {
                EXPECT_FLOAT_EQ(v[j * 4 + i].position.x, c.xs[i]) << c.size.width;
                EXPECT_FLOAT_EQ(v[j * 4 + i].position.y, c.ys[j]) << c.size.width;
            }
        // Texture coordinates stay on the image's inset lines (v down).
        EXPECT_FLOAT_EQ(v[1].u, 14 / 30.0f);
        EXPECT_FLOAT_EQ(v[2].u, 16 / 30.0f);
        // Vertex 4 starts the second row, 9 pixels above the bottom of the image, which is 20 - 9
        // = 11 from the top where v starts.
        EXPECT_FLOAT_EQ(v[4].v, 11 / 20.0f);
        EXPECT_FLOAT_EQ(v[8].v, 9 / 20.0f);
        EXPECT_FLOAT_EQ(v[15].v, 0);
        EXPECT_FLOAT_EQ(triangleArea(v, calls[0].indices), c.size.width * c.size.height);
    }

    slice->setOpacity(0x80);
    EXPECT_EQ(drawFrame(slice)[0].vertices[5].color.a, 0x80);
    // Without a frame there is nothing to slice, and no draw call is made.
    EXPECT_TRUE(drawFrame(NineSliceSprite::create()).empty());
}

TEST_F(RenderTest, DrawNodeFillsConvexAndConcavePolygonsAndBorders)
{
    DrawNode* node = DrawNode::create();
    // The arrow banner: a tip on the right and a notch on the left.
    const float w = 100, h = 40, a = 20;
    std::vector<Point> arrow = {{w, h / 2}, {w - a, h}, {0, h}, {a, h / 2}, {0, 0}, {w - a, 0}};
    node->drawPolygon(arrow, Color4F{1, 0, 0, 0.5f}, 0, Color4F{0, 0, 0, 0});
    // A simple polygon of 6 points splits into 6 - 2 = 4 triangles, and a border width of 0 adds
    // no geometry.
    EXPECT_EQ(node->getIndices().size(), 4u * 3);
    // The tip cuts two corners of 20 × 20 / 2 off the 100 × 40 box and the notch removes 40 × 20 /
    // 2, together 800 = a × h, leaving 3200.
    const float arrowArea = w * h - a * h;
    EXPECT_NEAR(triangleArea(node->getVertices(), node->getIndices()), arrowArea, 0.01f);

    // Clockwise input and a border: the border band is width × perimeter.
    node->clear();
    std::vector<Point> square = {{0, 0}, {0, 10}, {10, 10}, {10, 0}};
    node->drawPolygon(square, Color4F{0, 1, 0, 1}, 2, Color4F{0, 0, 1, 1});
    float total = triangleArea(node->getVertices(), node->getIndices());
    // The fill gives 10 × 10 = 100 and the band 2 × 40 = 80, 180 in total. The fill counts in full
    // even where the band covers it.
    EXPECT_NEAR(total, 100 + 2 * 40, 0.01f);

    node->drawDot({50, 50}, 5, Color4F{1, 1, 1, 1});
    node->drawSegment({0, 0}, {30, 0}, 1, Color4F{1, 1, 1, 1});
    node->setOpacity(128);
    const auto& calls = drawFrame(node);
    // Polygon, border, dot and segment share one untextured batch. The node's opacity reaches the
    // vertices at draw time and scales just their alpha, as the non-premultiplied blend needs.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].texture, 0u);
    EXPECT_EQ(calls[0].blend, BlendFunc::alphaNonPremultiplied());
    EXPECT_EQ(calls[0].vertices[0].color, (Color4B{0, 255, 0, 128}));

    node->clear();
    EXPECT_TRUE(drawFrame(node).empty());
}

TEST_F(RenderTest, ColorLayerFillsTheVisibleSizeOrItsOwn)
{
    ColorLayer* full = ColorLayer::create(Color4B{10, 20, 30, 40});
    ASSERT_NE(full, nullptr);
    EXPECT_EQ(full->getContentSize(), Director::getInstance()->getVisibleSize());
    // The alpha of the colour passed to create becomes the layer's opacity.
    EXPECT_EQ(full->getOpacity(), 40);
    const auto& calls = drawFrame(full);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].vertices[0].color, (Color4B{10, 20, 30, 40}));
    EXPECT_EQ(calls[0].vertices[3].position, Point(480, 320));

    ColorLayer* panel = ColorLayer::create(Color4B{242, 242, 242, 255}, 100, 50);
    panel->setPosition({10, 20});
    // Vertex 3 is the top right corner: (10 + 100, 20 + 50). At opacity 0 the layer is skipped
    // instead of being drawn invisibly.
    EXPECT_EQ(drawFrame(panel)[0].vertices[3].position, Point(110, 70));
    panel->setOpacity(0);
    EXPECT_TRUE(drawFrame(panel).empty());
}

TEST_F(RenderTest, RenderTextureDrawsIntoItsOwnTarget)
{
    RenderTexture* target = RenderTexture::create(64, 32);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(renderer_.liveRenderTargetCount(), 1u);
    Sprite* sprite = Sprite::createWithTexture(blankTexture(8, 8));
    sprite->setPosition({4, 4});

    renderer_.clearRecord();
    renderer_.beginFrame(AffineTransform::identity(), Size(480, 320));
    // What is drawn between beginWithClear and end goes to the offscreen target; the visit after
    // end then draws that picture to the screen, which is target 0.
    target->beginWithClear(Color4F{0, 0, 1, 1});
    target->drawNode(sprite);
    target->end();
    target->visit(renderer_, AffineTransform::identity());
    renderer_.endFrame();

    const auto& calls = renderer_.drawCalls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_NE(calls[0].target, 0u);
    // The 8 × 8 sprite is centred on (4, 4), so its lower left corner lands on the target's own
    // origin.
    EXPECT_EQ(calls[0].vertices[0].position, Point(0, 0));
    EXPECT_EQ(calls[1].target, 0u);
    EXPECT_EQ(calls[1].texture, target->getTexture()->handleFor(renderer_));
    // Shown upright: the texture's first row is the bottom of the picture.
    EXPECT_FLOAT_EQ(calls[1].vertices[0].v, 0);
    EXPECT_EQ(renderer_.clears().back(), (Color4F{0, 0, 1, 1}));
    // The null backend keeps no pixels.
    EXPECT_FALSE(target->readPixels());
}

TEST_F(RenderTest, AnimateShowsFrameIAtITimesTheDelay)
{
    Texture2D* texture = blankTexture(40, 10);
    std::vector<SpriteFrame*> frames;
    for (int i = 0; i < 4; ++i)
        frames.push_back(SpriteFrame::create(texture, Rect(10.0f * i, 0, 10, 10)));
    // The starting frame is 5 × 5 and matches none of the animation's frames, so the check after
    // stop can't pass by accident. The RefPtr keeps it alive while the sprite shows other frames.
    Sprite* sprite = Sprite::createWithSpriteFrame(SpriteFrame::create(texture, Rect(0, 0, 5, 5)));
    RefPtr<SpriteFrame> original = sprite->getSpriteFrame();

    FrameAnimation* animation = FrameAnimation::create(frames, 0.04f, 2);
    animation->setRestoreOriginalFrame(true);
    RefPtr<Animate> animate = Animate::create(animation);
    // 4 frames × 0.04 s × 2 loops = 0.32 s.
    EXPECT_FLOAT_EQ(animate->getDuration(), 0.32f);
    animate->startWithTarget(sprite);
    // (elapsed seconds, frame shown): steps of 0.02 s.
    const std::pair<float, int> expected[] = {{0.02f, 0}, {0.04f, 1}, {0.06f, 1}, {0.08f, 2},
                                              {0.12f, 3}, {0.16f, 0}, {0.30f, 3}, {0.32f, 3}};
    float elapsed = 0;
    // At 0.16 s the second loop starts again at frame 0; 0.30 s is 0.14 s into it, and 0.14 / 0.04
    // = 3.5 gives frame 3. At the very end, 0.32 s, the last frame stays and doesn't wrap to 0.
    for (auto [at, index] : expected) {
        // Adding 0.02f repeatedly drifts slightly; without the small margin a sum just below the
        // target would cause one step too many.
        while (elapsed < at - 1e-5f) {
            animate->step(0.02f);
            elapsed += 0.02f;
        }
        EXPECT_TRUE(sprite->isFrameDisplayed(frames[static_cast<std::size_t>(index)])) << at;
    }
    EXPECT_TRUE(animate->isDone());
    animate->stop();
    EXPECT_TRUE(sprite->isFrameDisplayed(original));

    // An animation without frames gives no action at all, so callers have to expect null.
    EXPECT_EQ(Animate::create(FrameAnimation::create({}, 0.1f)), nullptr);
}

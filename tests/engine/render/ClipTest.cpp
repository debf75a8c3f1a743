#include "GLES2RenderTest.h"

#include "engine/render/GLES2Renderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Sprite.h"

#include <memory>
#include <optional>

using namespace engine;

namespace {

// A white untextured quad over the whole 480 × 320 frame.
void drawFullQuad(Renderer& renderer)
{
    Vertex quad[4] = {{{0, 0}, {255, 255, 255, 255}}, {{480, 0}, {255, 255, 255, 255}},
                      {{0, 320}, {255, 255, 255, 255}}, {{480, 320}, {255, 255, 255, 255}}};
    renderer.drawQuad(quad, 0, BlendFunc::alphaNonPremultiplied());
}

} // namespace

TEST_F(RenderTest, DrawsCarryTheClipInForceAndNestedClipsIntersect)
{
    renderer_.beginFrame(AffineTransform::identity(), Size(480, 320));
    drawFullQuad(renderer_);
    renderer_.pushClipRect(Rect(0, 0, 100, 100));
    drawFullQuad(renderer_);
    renderer_.pushClipRect(Rect(50, 60, 100, 100));
    drawFullQuad(renderer_);
    // Disjoint from the clip in force: nothing may show.
    renderer_.pushClipRect(Rect(200, 200, 10, 10));
    drawFullQuad(renderer_);
    renderer_.popClipRect();
    renderer_.popClipRect();
    drawFullQuad(renderer_);
    renderer_.popClipRect();
    EXPECT_EQ(renderer_.currentClipRect(), nullptr);
    drawFullQuad(renderer_);
    renderer_.endFrame();

    // Every clip change ends the batch, though the quads share texture and blend.
    const std::optional<Rect> expected[] = {std::nullopt, Rect(0, 0, 100, 100), Rect(50, 60, 50, 40),
                                            Rect(200, 200, 0, 0), Rect(0, 0, 100, 100), std::nullopt};
    const auto& calls = renderer_.drawCalls();
    ASSERT_EQ(calls.size(), std::size(expected));
    for (std::size_t i = 0; i < calls.size(); ++i)
        EXPECT_EQ(calls[i].clip, expected[i]) << "draw " << i;
}

TEST_F(RenderTest, AClipMapsThroughThePushedTransformAsItsBoundingBox)
{
    renderer_.beginFrame(AffineTransform::identity(), Size(480, 320));
    // Turned a quarter clockwise about the origin, then moved by (100, 50).
    renderer_.pushTransform(AffineTransform{0, -1, 1, 0, 100, 50});
    renderer_.pushClipRect(Rect(10, 20, 30, -10));
    drawFullQuad(renderer_);
    renderer_.popClipRect();
    renderer_.popTransform();
    renderer_.endFrame();
    ASSERT_EQ(renderer_.drawCalls().size(), 1u);
    EXPECT_EQ(renderer_.drawCalls()[0].clip, Rect(110, 10, 10, 30));
}

TEST_F(RenderTest, RenderTargetsBeginUnclippedAndHandTheOuterClipBack)
{
    TextureHandle texture = renderer_.createTexture(PixelFormat::RGBA8888, 32, 32, nullptr);
    RenderTargetHandle target = renderer_.createRenderTarget(texture, 32, 32);
    AffineTransform toClip{2.0f / 32, 0, 0, 2.0f / 32, -1, -1};
    renderer_.beginFrame(AffineTransform::identity(), Size(480, 320));
    renderer_.pushClipRect(Rect(0, 0, 100, 100));

    renderer_.beginRenderTarget(target, toClip, Size(32, 32));
    drawFullQuad(renderer_);
    // Not the target's clip to pop.
    renderer_.popClipRect();
    drawFullQuad(renderer_);
    // Left pushed: it ends with the target.
    renderer_.pushClipRect(Rect(0, 0, 8, 8));
    drawFullQuad(renderer_);
    renderer_.endRenderTarget();

    drawFullQuad(renderer_);
    renderer_.popClipRect();
    renderer_.endFrame();

    struct Expected {
        RenderTargetHandle target;
        std::optional<Rect> clip;
    };
    const Expected expected[] = {{target, std::nullopt}, {target, Rect(0, 0, 8, 8)}, {0, Rect(0, 0, 100, 100)}};
    const auto& calls = renderer_.drawCalls();
    ASSERT_EQ(calls.size(), std::size(expected));
    for (std::size_t i = 0; i < calls.size(); ++i) {
        EXPECT_EQ(calls[i].target, expected[i].target) << "draw " << i;
        EXPECT_EQ(calls[i].clip, expected[i].clip) << "draw " << i;
    }
    renderer_.deleteRenderTarget(target);
    renderer_.deleteTexture(texture);
}

TEST_F(RenderTest, AClipLeftPushedEndsWithTheFrame)
{
    renderer_.beginFrame(AffineTransform::identity(), Size(480, 320));
    renderer_.pushClipRect(Rect(0, 0, 10, 10));
    drawFullQuad(renderer_);
    renderer_.endFrame();
    renderer_.clearRecord();

    renderer_.beginFrame(AffineTransform::identity(), Size(480, 320));
    EXPECT_EQ(renderer_.currentClipRect(), nullptr);
    drawFullQuad(renderer_);
    renderer_.endFrame();
    ASSERT_EQ(renderer_.drawCalls().size(), 1u);
    EXPECT_EQ(renderer_.drawCalls()[0].clip, std::nullopt);
}

// The clip on the real GLES2 backend, in the offscreen window shared by the
// GLES2 tests.
class GLES2ClipTest : public GLES2RenderTest {
protected:
    // Red of pixel (x, y), counted from the bottom-left, in an image read
    // back top row first.
    static int redAt(const Image& image, int x, int y)
    {
        return image.pixels[(static_cast<std::size_t>(image.height - 1 - y) * image.width + x) * 4];
    }
};

TEST_F(GLES2ClipTest, ASpriteHalfOutsideTheClipIsCutAtItsEdge)
{
    // 16 × 16 points centred on (40, 40): x and y 32..48; the clip ends at
    // x = 40, so only its left half shows.
    Sprite* cut = Sprite::create("red.png");
    ASSERT_NE(cut, nullptr);
    cut->setPosition({40, 40});
    // Drawn after the pop: unclipped again.
    Sprite* whole = Sprite::create("red.png");
    whole->setPosition({100, 100});

    Director* director = Director::getInstance();
    gl_->beginFrame(director->worldToClipTransform(), director->getFrameSize());
    gl_->clear(Color4F{0, 0, 0, 1});
    gl_->pushClipRect(Rect(0, 0, 40, kSize));
    cut->visit(*gl_, AffineTransform::identity());
    gl_->popClipRect();
    whole->visit(*gl_, AffineTransform::identity());
    gl_->endFrame();
    auto frame = Screenshot::capture(*gl_);
    ASSERT_TRUE(frame);

    struct Probe {
        int x, y;
        bool red;
    };
    const Probe probes[] = {{33, 40, true}, {39, 33, true}, {39, 47, true},  {40, 40, false},
                            {44, 40, false}, {47, 47, false}, {93, 100, true}, {107, 100, true}};
    for (const Probe& p : probes)
        EXPECT_EQ(redAt(*frame, p.x, p.y) > 128, p.red) << "pixel (" << p.x << ", " << p.y << ")";
}

TEST_F(GLES2ClipTest, AClipInsideARenderTargetUsesTheTargetsPixels)
{
    // A 32 × 32 target in the 128 × 128 frame: a clip scaled by the frame
    // instead would cover the whole target.
    RenderTexture* canvas = RenderTexture::create(32, 32);
    ASSERT_NE(canvas, nullptr);
    Sprite* fill = Sprite::create("red.png");
    ASSERT_NE(fill, nullptr);
    fill->setScale(2);
    fill->setPosition({16, 16});
    canvas->beginWithClear(Color4F{0, 0, 0, 1});
    gl_->pushClipRect(Rect(0, 0, 8, 32));
    canvas->drawNode(fill);
    gl_->popClipRect();
    canvas->end();

    auto pixels = canvas->readPixels();
    ASSERT_TRUE(pixels);
    ASSERT_EQ(pixels->width, 32);
    for (int y : {1, 16, 30}) {
        EXPECT_GT(redAt(*pixels, 7, y), 128) << "inside the clip, y " << y;
        EXPECT_LT(redAt(*pixels, 8, y), 128) << "outside the clip, y " << y;
        EXPECT_LT(redAt(*pixels, 24, y), 128) << "outside the clip, y " << y;
    }
}

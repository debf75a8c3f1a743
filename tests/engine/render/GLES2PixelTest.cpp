/*
 * Draws small scenes on the GLES2 backend and compares the pixels read back with the colours
 * expected. Scenes are trees of nodes visited between beginFrame and endFrame, after which the
 * finished frame is captured and probed at chosen points. World points match pixels one to one,
 * with y counted upwards. Render textures are filled before the frame begins and then shown in it
 * like other nodes, which also tests that switching targets leaves the frame's own drawing intact.
 */
#include "GLES2RenderTest.h"

#include "engine/render/ColorLayer.h"
#include "engine/render/DrawNode.h"
#include "engine/render/GLES2Renderer.h"
#include "engine/render/Label.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteBatchNode.h"

#include <SDL.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

using namespace engine;

// Draws a small scene on the real GLES2 backend in an offscreen window and
// probes the pixels read back.
class GLES2PixelTest : public GLES2RenderTest {
protected:
    void SetUp() override
    {
        GLES2RenderTest::SetUp();
        // A skip in the base SetUp only returns from that function, so it has to be checked again
        // here before the directory is used.
        if (IsSkipped())
            return;
        std::filesystem::create_directories(root_ / "fonts");
        // The link lets the label find its font under the relative path "fonts/" below the test's
        // root.
        std::filesystem::create_symlink(std::filesystem::path(kTestFontDirectory) / kTestFont,
                                        root_ / "fonts" / kTestFont);
    }

    // RGBA of world point (x, y) in a frame read back top row first.
    static Color4B at(const Image& frame, int x, int y)
    {
        // Rows are stored top first, so y is flipped. In a 128 × 128 frame, (16, 16) is row 111
        // and starts at byte (111 * 128 + 16) * 4 = 56896.
        const std::uint8_t* p = &frame.pixels[(static_cast<std::size_t>(frame.height - 1 - y) * frame.width + x) * 4];
        return {p[0], p[1], p[2], p[3]};
    }

    // Allows 3 steps of 255 for rounding in blending. Alpha is not compared, although the expected
    // colours carry one.
    static void expectNear(Color4B actual, Color4B expected, const char* what)
    {
        EXPECT_NEAR(actual.r, expected.r, 3) << what;
        EXPECT_NEAR(actual.g, expected.g, 3) << what;
        EXPECT_NEAR(actual.b, expected.b, 3) << what;
    }
};

TEST_F(GLES2PixelTest, SpriteLabelBlendedPolygonAndRenderTextureLandWhereExpected)
{
    Node* scene = Node::create();
    // Covers the frame's top-right quarter, 64 to 128 both ways. It is added before the polygon so
    // that the polygon blends over it.
    ColorLayer* white = ColorLayer::create(Color4B{255, 255, 255, 255}, 64, 64);
    white->setPosition({64, 64});
    scene->addChild(white);
    DrawNode* polygon = DrawNode::create();
    std::vector<Point> square = {{80, 80}, {112, 80}, {112, 112}, {80, 112}};
    // Half-transparent blue over 80 to 112 both ways, with a border of zero width.
    polygon->drawPolygon(square, Color4F{0, 0, 1, 0.5f}, 0, Color4F{0, 0, 0, 0});
    scene->addChild(polygon);

    SpriteBatchNode* batch = SpriteBatchNode::create("red.png");
    ASSERT_NE(batch, nullptr);
    Sprite* sprite = Sprite::createWithTexture(batch->getTexture());
    // Sprites are placed by their centre: 16 × 16 at (16, 16) covers 8 to 24.
    sprite->setPosition({16, 16});
    batch->addChild(sprite);
    scene->addChild(batch);

    Label* label = Label::create("Hi", std::string("fonts/") + kTestFont, 24);
    ASSERT_NE(label, nullptr);
    label->setColor({0, 255, 0});
    label->setPosition({32, 100});
    scene->addChild(label);

    // The render texture: yellow with a red 8 × 8 square in its bottom-left
    // corner, drawn before the frame and shown centred on (96, 32).
    RenderTexture* canvas = RenderTexture::create(32, 32);
    ASSERT_NE(canvas, nullptr);
    Sprite* stamp = Sprite::create("red.png");
    // Half of 16 is 8, so centred on (4, 4) the stamp fills 0 to 8 of the canvas both ways.
    stamp->setScale(0.5f);
    stamp->setPosition({4, 4});
    canvas->beginWithClear(Color4F{1, 1, 0, 1});
    canvas->drawNode(stamp);
    canvas->end();
    // The 32 × 32 canvas now covers x 80 to 112 and y 16 to 48, with its red corner at x 80 to 88
    // and y 16 to 24.
    canvas->setPosition({96, 32});
    scene->addChild(canvas);

    Director* director = Director::getInstance();
    gl_->beginFrame(director->worldToClipTransform(), director->getFrameSize());
    gl_->clear(Color4F{0, 0, 0, 1});
    scene->visit(*gl_, AffineTransform::identity());
    gl_->endFrame();
    auto frame = Screenshot::capture(*gl_);
    ASSERT_TRUE(frame);
    ASSERT_EQ(frame->width, kSize);

    expectNear(at(*frame, 16, 16), {255, 0, 0, 255}, "sprite centre");
    expectNear(at(*frame, 26, 16), {0, 0, 0, 255}, "right of the sprite");
    expectNear(at(*frame, 70, 70), {255, 255, 255, 255}, "white layer");
    // Half of white's 255 remains in red and green, about 127, while blue stays at 255.
    expectNear(at(*frame, 96, 96), {127, 127, 255, 255}, "half blue over white");
    expectNear(at(*frame, 84, 20), {255, 0, 0, 255}, "render texture's red corner");
    // This point is (4, 28) on the canvas. It would be red instead of yellow if the texture were
    // shown upside down.
    expectNear(at(*frame, 84, 44), {255, 255, 0, 255}, "render texture top-left");
    expectNear(at(*frame, 108, 20), {255, 255, 0, 255}, "render texture bottom-right");
    expectNear(at(*frame, 116, 20), {0, 0, 0, 255}, "outside the render texture");

    int green = 0, other = 0;
    Rect box = label->getBoundingBox();
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            Color4B c = at(*frame, x, y);
            // Tests the pixel's centre, hence the half. The colour limits leave out white, yellow
            // and the blended blue, so only the label's glyphs are counted.
            bool inside = box.containsPoint(Point(x + 0.5f, y + 0.5f));
            if (c.g > 128 && c.r < 64 && c.b < 64)
                (inside ? green : other)++;
        }
    // Enough green shows that the text was drawn, and none outside the box shows that the bounding
    // box matches the glyphs.
    EXPECT_GT(green, 20);
    EXPECT_EQ(other, 0);

    // The render texture reads back upright on its own, and the frame saves.
    auto pixels = canvas->readPixels();
    ASSERT_TRUE(pixels);
    expectNear(at(*pixels, 2, 2), {255, 0, 0, 255}, "render texture pixels, bottom-left");
    expectNear(at(*pixels, 2, 29), {255, 255, 0, 255}, "render texture pixels, top-left");
    std::string path = (root_ / "frame.png").string();
    // The frame is read again for saving, so reading the canvas in between must have left it
    // unchanged. PNG is lossless, which is why the reloaded pixels can be compared exactly.
    ASSERT_TRUE(Screenshot::saveToFile(*gl_, path));
    auto saved = FileUtils::getInstance()->getDataFromFile(path);
    ASSERT_TRUE(saved);
    auto reloaded = Image::decode(std::span<const std::uint8_t>(*saved), path);
    ASSERT_TRUE(reloaded);
    EXPECT_EQ(reloaded->pixels, frame->pixels);
}

// A clear waits for the next draw and takes over an opaque background quad
// over the whole target; every frame still shows what was drawn.
TEST_F(GLES2PixelTest, BackgroundLayersAndClearsShowAsDrawn)
{
    const Color4B blue{0, 0, 255, 255};
    const Color4B white{255, 255, 255, 255};
    struct Case {
        const char* what;
        std::function<Node*()> scene;
        // Probes: world point and the colour expected there.
        std::vector<std::pair<Point, Color4B>> probes;
    };
    // The first two layers are opaque and cover the frame, so they may replace the clear. The
    // other three each miss one condition, being too narrow, half transparent or moved, and there
    // the black clear must still show.
    const Case cases[] = {
        {"whole-frame layer",
         [&] { return ColorLayer::create(blue, kSize, kSize); },
         {{{0, 0}, blue}, {{kSize - 1, kSize - 1}, blue}}},
        {"whole-frame layer, then a square in the same batch",
         [&] {
             // The square covers 8 to 24 both ways. It follows the background in one batch, so it
             // must still be drawn when the background becomes the clear.
             Node* scene = ColorLayer::create(blue, kSize, kSize);
             ColorLayer* square = ColorLayer::create(white, 16, 16);
             square->setPosition({8, 8});
             scene->addChild(square);
             return scene;
         },
         {{{12, 12}, white}, {{40, 40}, blue}, {{0, 0}, blue}}},
        {"layer a pixel short of the right edge",
         [&] { return ColorLayer::create(blue, kSize - 1, kSize); },
         {{{kSize - 2, 5}, blue}, {{kSize - 1, 5}, {0, 0, 0, 255}}}},
        {"half-transparent whole-frame layer",
         [&] { return ColorLayer::create(Color4B{0, 0, 255, 128}, kSize, kSize); },
         {{{5, 5}, {0, 0, 128, 255}}}},
        {"moved off the frame's corner",
         [&] {
             // The layer is as large as the frame but starts at (4, 4), so the size alone must not
             // count as covering it; (2, 2) stays black.
             Node* layer = ColorLayer::create(blue, kSize, kSize);
             layer->setPosition({4, 4});
             return layer;
         },
         {{{2, 2}, {0, 0, 0, 255}}, {{6, 6}, blue}}},
    };
    Director* director = Director::getInstance();
    for (const Case& c : cases) {
        // Built only now, so each scene is created just before it is drawn.
        Node* scene = c.scene();
        gl_->beginFrame(director->worldToClipTransform(), director->getFrameSize());
        gl_->clear(Color4F{0, 0, 0, 1});
        scene->visit(*gl_, AffineTransform::identity());
        gl_->endFrame();
        auto frame = Screenshot::capture(*gl_);
        ASSERT_TRUE(frame) << c.what;
        for (const auto& [point, colour] : c.probes)
            expectNear(at(*frame, int(point.x), int(point.y)), colour, c.what);
    }

    // A clear with nothing drawn after it shows in a read-back, and a clear
    // under a clip keeps to the clip.
    gl_->beginFrame(director->worldToClipTransform(), director->getFrameSize());
    gl_->clear(Color4F{1, 0, 0, 1});
    // Read in mid-frame with no draw since the clear, so the read-back itself must carry out the
    // waiting clear.
    auto cleared = gl_->readPixels(0, 0, 1, 1);
    ASSERT_TRUE(cleared);
    EXPECT_EQ((*cleared)[0], 255);
    EXPECT_EQ((*cleared)[2], 0);
    // The clip keeps the left half, x 0 to 64. Both the black clear and the opaque white layer
    // must stay inside it: the probe at x = 124 would turn black or white if either ignored the
    // clip, and is red from the first clear otherwise.
    gl_->pushClipRect(Rect(0, 0, kSize / 2.0f, kSize));
    gl_->clear(Color4F{0, 0, 0, 1});
    ColorLayer::create(white, kSize, kSize)->visit(*gl_, AffineTransform::identity());
    gl_->popClipRect();
    gl_->endFrame();
    auto clipped = Screenshot::capture(*gl_);
    ASSERT_TRUE(clipped);
    expectNear(at(*clipped, 4, 4), white, "inside the clip");
    expectNear(at(*clipped, kSize - 4, 4), {255, 0, 0, 255}, "outside the clip");
}

// Plain-colour and textured draws use different shaders: each must land
// where its target maps it, as they alternate in the frame and inside a
// render target that is drawn between them.
TEST_F(GLES2PixelTest, PlainAndTexturedDrawsAlternatingAcrossTargetsLandWhereExpected)
{
    // Layers are placed by their bottom-left corner, unlike the sprites, which are placed by their
    // centre.
    auto layer = [](Color4B colour, Point at) {
        ColorLayer* square = ColorLayer::create(colour, 16, 16);
        square->setPosition(at);
        return square;
    };
    // A 32 × 32 target: blue with a green square in its bottom-left corner
    // and a red sprite in its top-right one; shown with its centre at (96, 96).
    RenderTexture* canvas = RenderTexture::create(32, 32);
    ASSERT_NE(canvas, nullptr);
    Sprite* stamp = Sprite::create("red.png");
    ASSERT_NE(stamp, nullptr);
    // Covers 16 to 32 both ways, the canvas's top-right quarter.
    stamp->setPosition({24, 24});
    canvas->beginWithClear(Color4F{0, 0, 1, 1});
    canvas->drawNode(layer({0, 255, 0, 255}, {0, 0}));
    canvas->drawNode(stamp);
    canvas->end();
    // Centred on (96, 96), the canvas covers 80 to 112, so its point (0, 0) appears at (80, 80).
    canvas->setPosition({96, 96});

    Node* scene = Node::create();
    // The order matters: plain, textured, plain, the canvas as a textured quad, then plain again.
    // Each shader is used again after the other and after the 32 × 32 target, so one that kept an
    // old target's transform would draw in the wrong place.
    scene->addChild(layer({255, 255, 255, 255}, {0, 0}));
    Sprite* sprite = Sprite::create("red.png");
    sprite->setPosition({40, 8});
    scene->addChild(sprite);
    scene->addChild(layer({0, 255, 0, 255}, {64, 0}));
    scene->addChild(canvas);
    scene->addChild(layer({255, 255, 0, 255}, {0, 64}));

    Director* director = Director::getInstance();
    gl_->beginFrame(director->worldToClipTransform(), director->getFrameSize());
    gl_->clear(Color4F{0, 0, 0, 1});
    scene->visit(*gl_, AffineTransform::identity());
    gl_->endFrame();
    auto frame = Screenshot::capture(*gl_);
    ASSERT_TRUE(frame);

    // The last three probes lie in the canvas: (84, 84) is its point (4, 4) in the green square,
    // (108, 108) is (28, 28) in the sprite, and (108, 84) is (28, 4), where only the clear colour
    // shows.
    const struct {
        int x, y;
        Color4B colour;
        const char* what;
    } probes[] = {
        {8, 8, {255, 255, 255, 255}, "first plain square"},
        {40, 8, {255, 0, 0, 255}, "sprite after it"},
        {72, 8, {0, 255, 0, 255}, "plain square after the sprite"},
        {8, 72, {255, 255, 0, 255}, "plain square after the render target"},
        {28, 40, {0, 0, 0, 255}, "nothing drawn"},
        {84, 84, {0, 255, 0, 255}, "plain square inside the render target"},
        {108, 108, {255, 0, 0, 255}, "sprite inside the render target"},
        {108, 84, {0, 0, 255, 255}, "render target's clear colour"},
    };
    for (const auto& probe : probes)
        expectNear(at(*frame, probe.x, probe.y), probe.colour, probe.what);
}

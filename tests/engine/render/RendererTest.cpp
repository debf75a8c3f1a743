/*
 * Checks how submitted quads and triangles are gathered into draw calls, and which colours,
 * positions, blends and indices they end up with. Node tests use drawFrame, while the others
 * submit to renderer_ directly between beginFrame and endFrame and read drawCalls afterwards. A
 * batch goes on growing while texture and blend stay the same and there is room for more vertices,
 * so much of the checking is about what ends one and how indices continue inside it. The remaining
 * tests cover texture ownership, sizes and opacity, which decides whether blending can be switched
 * off.
 */
#include "RenderFixture.h"

#include "engine/render/ColorLayer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteBatchNode.h"
#include "engine/render/Texture2D.h"

using namespace engine;

namespace {

// Fills every byte with 200, alpha included, so the texture is never opaque and its sprites keep a
// blend. With 255 they would draw with blending disabled and the blend expectations in these tests
// would fail.
Texture2D* solidTexture(int w, int h, bool premultiplied = false)
{
    Image image;
    image.width = w;
    image.height = h;
    image.premultipliedAlpha = premultiplied;
    image.pixels.assign(static_cast<std::size_t>(w * h * 4), 200);
    return Texture2D::createWithImage(std::move(image));
}

} // namespace

TEST_F(RenderTest, SpritesOfOneTextureInABatchNodeDrawInOneCall)
{
    Texture2D* texture = solidTexture(26, 37);
    SpriteBatchNode* batch = SpriteBatchNode::createWithTexture(texture);
    for (int i = 0; i < 500; ++i) {
        Sprite* sprite = Sprite::createWithTexture(texture);
        sprite->setPosition({static_cast<float>(i), 10});
        batch->addChild(sprite);
    }
    const auto& calls = drawFrame(batch);
    ASSERT_EQ(calls.size(), 1u);
    // 500 sprites × 4 vertices = 2000, and × 6 indices = 3000.
    EXPECT_EQ(calls[0].vertices.size(), 2000u);
    EXPECT_EQ(calls[0].indices.size(), 3000u);
    EXPECT_EQ(calls[0].texture, texture->handleFor(renderer_));
    // The last sprite's quad: 26 × 37 centred on (499, 10).
    EXPECT_FLOAT_EQ(calls[0].vertices[1996].position.x, 499 - 13);
    // The last quad holds vertices 1996 to 1999 (499 × 4 onwards): the first is its lower left
    // corner at x = 486, the last its upper right one at y = 28.5.
    EXPECT_FLOAT_EQ(calls[0].vertices[1999].position.y, 10 + 18.5f);
}

TEST_F(RenderTest, ATextureOrBlendChangeStartsANewBatch)
{
    Texture2D* a = solidTexture(4, 4);
    Texture2D* b = solidTexture(4, 4);
    Node* root = Node::create();
    // Consecutive sprites of one texture merge even outside a batch node.
    for (Texture2D* texture : {a, a, b, b, b, a})
        root->addChild(Sprite::createWithTexture(texture));
    // Uses the same texture as the sprite before it, so the blend alone must start the fourth
    // batch.
    Sprite* additive = Sprite::createWithTexture(a);
    additive->setBlendFunc(BlendFunc::additive());
    root->addChild(additive);

    const auto& calls = drawFrame(root);
    ASSERT_EQ(calls.size(), 4u);
    // The runs are a a, b b b, a, and the additive a. The later a is not merged into the first
    // run, as that would change the drawing order.
    const std::size_t quads[] = {2, 3, 1, 1};
    const TextureHandle textures[] = {a->handleFor(renderer_), b->handleFor(renderer_), a->handleFor(renderer_),
                                      a->handleFor(renderer_)};
    for (std::size_t i = 0; i < calls.size(); ++i) {
        EXPECT_EQ(calls[i].vertices.size(), quads[i] * 4) << i;
        EXPECT_EQ(calls[i].texture, textures[i]) << i;
    }
    EXPECT_EQ(calls[3].blend, BlendFunc::additive());
}

TEST_F(RenderTest, BlendFollowsTheTexturesAlphaAndPremultipliesTint)
{
    struct Case {
        bool premultiplied;
        BlendFunc blend;
        Color4B color; // of the vertices at opacity 128, colour (255, 100, 0)
    };
    // Without premultiplied alpha the tint stays whole and opacity goes to alpha alone. With it,
    // colour is scaled too: 255 × 128 / 255 = 128 and 100 × 128 / 255 = 50.2, stored as 50.
    const Case cases[] = {
        {false, BlendFunc::alphaNonPremultiplied(), {255, 100, 0, 128}},
        {true, BlendFunc::alphaPremultiplied(), {128, 50, 0, 128}},
    };
    for (const Case& c : cases) {
        Sprite* sprite = Sprite::createWithTexture(solidTexture(2, 2, c.premultiplied));
        sprite->setColor({255, 100, 0});
        sprite->setOpacity(128);
        const auto& calls = drawFrame(sprite);
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].blend, c.blend);
        EXPECT_EQ(calls[0].vertices[0].color, c.color) << c.premultiplied;
    }
}

TEST_F(RenderTest, AlphaAndTransformStacksApplyToSubmittedGeometry)
{
    // Corners run lower left, lower right, upper left, upper right, the order in which the quads
    // throughout these tests are laid out.
    Vertex quad[4] = {{{0, 0}, {200, 100, 50, 200}, 0, 0},
                      {{1, 0}, {200, 100, 50, 200}, 0, 0},
                      {{0, 1}, {200, 100, 50, 200}, 0, 0},
                      {{1, 1}, {200, 100, 50, 200}, 0, 0}};
    renderer_.beginFrame(AffineTransform::identity(), Size(10, 10));
    renderer_.pushAlpha(0.5f);
    renderer_.pushTransform(AffineTransform::translation(5, 0));
    // The transform pushed last applies first: corner (1, 1) is scaled to (2, 2) and then moved by
    // 5 to (7, 2).
    renderer_.pushTransform(AffineTransform{2, 0, 0, 2, 0, 0});
    renderer_.drawQuad(quad, 0, BlendFunc::alphaNonPremultiplied());
    // Only the blend differs from the quad before, which forces a second draw call.
    renderer_.drawQuad(quad, 0, BlendFunc::alphaPremultiplied());
    renderer_.popTransform();
    renderer_.popTransform();
    renderer_.popAlpha();
    // Joins the second call although the stacks are empty again: alpha and transform are worked
    // into the vertices on submission, so changing them doesn't end a batch.
    renderer_.drawQuad(quad, 0, BlendFunc::alphaPremultiplied());
    renderer_.endFrame();

    const auto& calls = renderer_.drawCalls();
    ASSERT_EQ(calls.size(), 2u);
    // Scaled first, then moved.
    EXPECT_EQ(calls[0].vertices[3].position, Point(7, 2));
    // The pushed alpha of 0.5 takes 200 to 100 and leaves the straight colour as it was.
    EXPECT_EQ(calls[0].vertices[0].color, (Color4B{200, 100, 50, 100}));
    // Premultiplied colours scale in every channel.
    EXPECT_EQ(calls[1].vertices[0].color, (Color4B{100, 50, 25, 100}));
    EXPECT_EQ(calls[1].vertices[4].color, quad[0].color);
    EXPECT_EQ(calls[1].vertices[4].position, Point(0, 0));
}

TEST_F(RenderTest, ABatchBeyondSixteenBitIndicesIsSplit)
{
    Vertex quad[4] = {};
    renderer_.beginFrame(AffineTransform::identity(), Size(10, 10));
    // Enough quads to fill one batch exactly, plus 10 more, which make the 40 vertices of the
    // second call.
    std::size_t quads = Renderer::kMaxBatchVertices / 4 + 10;
    for (std::size_t i = 0; i < quads; ++i)
        renderer_.drawQuad(quad, 7, BlendFunc::alphaNonPremultiplied());
    renderer_.endFrame();
    const auto& calls = renderer_.drawCalls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].vertices.size(), Renderer::kMaxBatchVertices);
    EXPECT_EQ(calls[1].vertices.size(), 40u);
    // Indices count from the start of their own batch, which keeps them within 16 bits.
    EXPECT_EQ(calls[1].indices.front(), 0);
}

TEST_F(RenderTest, QuadsAndTrianglesSharingABatchKeepTheirIndices)
{
    // Quads drawn both ways, then a triangle, then quads again: one draw.
    Vertex quad[4] = {};
    Vertex triangle[3] = {};
    // Not in ascending order, so an implementation that ignored the given indices and numbered the
    // vertices itself would be noticed.
    const std::uint16_t fan[3] = {2, 0, 1};
    renderer_.beginFrame(AffineTransform::identity(), Size(10, 10));
    renderer_.drawQuad(quad, 7, BlendFunc::alphaNonPremultiplied());
    // A quad from reserveQuad belongs to the batch at once, without a commit. Its vertices are
    // left unwritten here because the test looks just at counts and indices.
    ASSERT_NE(renderer_.reserveQuad(7, BlendFunc::alphaNonPremultiplied()), nullptr);
    renderer_.drawTriangles(triangle, 3, fan, 3, 7, BlendFunc::alphaNonPremultiplied());
    renderer_.drawQuad(quad, 7, BlendFunc::alphaNonPremultiplied());
    ASSERT_NE(renderer_.reserveQuad(7, BlendFunc::alphaNonPremultiplied()), nullptr);
    renderer_.endFrame();

    const auto& calls = renderer_.drawCalls();
    ASSERT_EQ(calls.size(), 1u);
    // A quad starting at vertex b is indexed b, b+1, b+2, b+2, b+1, b+3. The quads start at 0 and
    // 4, and the triangle at 8, turning 2, 0, 1 into 10, 8, 9. Its three vertices put the next
    // quads at 11 and 15, so a quad's start can't be worked out as four times its number.
    const std::vector<std::uint16_t> expected = {0,  1,  2,  2,  1,  3,  4,  5,  6,  6,  5,  7,  10, 8,  9,
                                                 11, 12, 13, 13, 12, 14, 15, 16, 17, 17, 16, 18};
    EXPECT_EQ(calls[0].vertices.size(), 19u);
    EXPECT_EQ(calls[0].indices, expected);
}

TEST_F(RenderTest, QuadsReservedTogetherAfterTrianglesKeepTheirIndices)
{
    Vertex triangle[3] = {};
    const std::uint16_t fan[3] = {2, 0, 1};
    renderer_.beginFrame(AffineTransform::identity(), Size(10, 10));
    renderer_.drawTriangles(triangle, 3, fan, 3, 7, BlendFunc::alphaNonPremultiplied());
    std::size_t granted = 0;
    // Unlike reserveQuad, this hands out room that counts only once commitQuads is called; granted
    // says how many quads may be written.
    Vertex* room = renderer_.reserveQuads(3, 7, BlendFunc::alphaNonPremultiplied(), granted);
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(granted, 3u);
    for (int i = 0; i < 8; ++i)
        room[i].position = Point(static_cast<float>(i), 0);
    // Commits fewer quads than were granted: the third leaves no trace, giving 3 + 2 × 4 = 11
    // vertices and 3 + 2 × 6 = 15 indices.
    renderer_.commitQuads(2);
    renderer_.endFrame();

    const auto& calls = renderer_.drawCalls();
    ASSERT_EQ(calls.size(), 1u);
    const std::vector<std::uint16_t> expected = {2, 0, 1, 3, 4, 5, 5, 4, 6, 7, 8, 9, 9, 8, 10};
    EXPECT_EQ(calls[0].indices, expected);
    ASSERT_EQ(calls[0].vertices.size(), 11u);
    // Vertex 10 is room[7], since the triangle takes 0 to 2; its x of 7 shows that what was
    // written into the room reached the batch in place.
    EXPECT_EQ(calls[0].vertices[10].position.x, 7);
}

TEST_F(RenderTest, QuadsAreReservedOnlyUpToWhatTheBatchHolds)
{
    Vertex quad[4] = {};
    renderer_.beginFrame(AffineTransform::identity(), Size(10, 10));
    for (int i = 0; i < 3; ++i)
        renderer_.drawQuad(quad, 7, BlendFunc::alphaNonPremultiplied());
    std::size_t granted = 0;
    // Asks for far more quads than a batch can hold. The grant is cut to the space left after the
    // three already drawn, so a caller with more to draw has to loop, committing and reserving
    // again.
    ASSERT_NE(renderer_.reserveQuads(Renderer::kMaxBatchVertices, 7, BlendFunc::alphaNonPremultiplied(), granted),
              nullptr);
    EXPECT_EQ(granted, Renderer::kMaxBatchVertices / 4 - 3);
    // Uses the grant up completely, leaving the batch with no space for another quad.
    renderer_.commitQuads(granted);
    // A full batch: the next reservation starts another.
    ASSERT_NE(renderer_.reserveQuads(5, 7, BlendFunc::alphaNonPremultiplied(), granted), nullptr);
    EXPECT_EQ(granted, 5u);
    renderer_.commitQuads(1);
    renderer_.pushAlpha(0.5f);
    // While an alpha is pushed no room is handed out, even though the batch has space. Callers
    // must be ready for null and submit their quads another way, and nothing is committed after
    // it.
    EXPECT_EQ(renderer_.reserveQuads(5, 7, BlendFunc::alphaNonPremultiplied(), granted), nullptr);
    renderer_.popAlpha();
    renderer_.endFrame();
    const auto& calls = renderer_.drawCalls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].vertices.size(), Renderer::kMaxBatchVertices);
    // One of the five granted quads was committed, and the refused reservation added nothing.
    EXPECT_EQ(calls[1].vertices.size(), 4u);
}

TEST_F(RenderTest, ABatchNodeMovedOrScaledCarriesItsSpritesWithIt)
{
    Texture2D* texture = solidTexture(4, 4);
    SpriteBatchNode* batch = SpriteBatchNode::createWithTexture(texture);
    Sprite* sprite = Sprite::createWithTexture(texture);
    sprite->setPosition({10, 20});
    batch->addChild(sprite);
    struct Case {
        Point position;
        float scale;
        Point bottomLeft, topRight;
    };
    // The 4 × 4 sprite at (10, 20) spans (8, 18) to (12, 22) in the batch node. Scaling comes
    // before moving: in the last case x runs from 100 + 2 × 8 = 116 to 100 + 2 × 12 = 124, and y
    // from 50 + 2 × 18 = 86 to 50 + 2 × 22 = 94.
    const Case cases[] = {
        {{0, 0}, 1, {8, 18}, {12, 22}},
        {{100, 50}, 1, {108, 68}, {112, 72}},
        {{100, 50}, 2, {116, 86}, {124, 94}},
    };
    // The same batch node is drawn repeatedly without its sprite changing, so positions kept from
    // an earlier frame would show up as wrong corners.
    for (const Case& c : cases) {
        batch->setPosition(c.position);
        batch->setScale(c.scale);
        const auto& calls = drawFrame(batch);
        ASSERT_EQ(calls.size(), 1u);
        ASSERT_EQ(calls[0].vertices.size(), 4u);
        EXPECT_EQ(calls[0].vertices[0].position, c.bottomLeft);
        EXPECT_EQ(calls[0].vertices[3].position, c.topRight);
    }
}

TEST_F(RenderTest, ABatchNodeDrawsItsSpritesInOrderWhateverBreaksTheirRun)
{
    // An opaque texture, so that a faded sprite needs another blend.
    Image image;
    image.width = image.height = 4;
    image.pixels.assign(64, 255);
    Texture2D* opaque = Texture2D::createWithImage(std::move(image));
    SpriteBatchNode* batch = SpriteBatchNode::createWithTexture(opaque);
    struct Child {
        bool visible;
        std::uint8_t opacity;
        bool hasChild;
    };
    // The hidden sprite sits between two faded ones and must not split their run. The one with a
    // child checks that the child is drawn right after its parent and before the next sibling.
    const Child children[] = {{true, 255, false}, {true, 255, false}, {true, 128, false}, {false, 255, false},
                              {true, 128, false}, {true, 255, true},  {true, 255, false}};
    for (std::size_t i = 0; i < std::size(children); ++i) {
        Sprite* sprite = Sprite::createWithTexture(opaque);
        sprite->setPosition({static_cast<float>(i * 10), 0});
        sprite->setVisible(children[i].visible);
        sprite->setOpacity(children[i].opacity);
        if (children[i].hasChild)
            sprite->addChild(Sprite::createWithTexture(opaque));
        batch->addChild(sprite);
    }
    const auto& calls = drawFrame(batch);
    // Two opaque, two faded, then the sprite with a child, its child and the
    // last one unblended again.
    ASSERT_EQ(calls.size(), 3u);
    const BlendFunc blends[] = {BlendFunc::disabled(), BlendFunc::alphaNonPremultiplied(), BlendFunc::disabled()};
    // Sprite i is centred on x = 10 × i and 4 wide, so its left edge is 10 × i - 2; 28 is missing
    // because sprite 3 is hidden. The child's origin is its parent's lower left corner at 48, and
    // being centred there it starts at 46.
    const std::vector<float> lefts[] = {{-2, 8}, {18, 38}, {48, 46, 58}};
    for (std::size_t i = 0; i < calls.size(); ++i) {
        EXPECT_EQ(calls[i].blend, blends[i]) << i;
        ASSERT_EQ(calls[i].vertices.size(), lefts[i].size() * 4) << i;
        for (std::size_t q = 0; q < lefts[i].size(); ++q)
            EXPECT_FLOAT_EQ(calls[i].vertices[q * 4].position.x, lefts[i][q]) << i << " " << q;
    }
}

TEST_F(RenderTest, ATriangleIndexPastItsVerticesIsRefused)
{
    Vertex triangle[3] = {};
    // Three vertices allow indices 0 to 2. One index beyond that drops the whole submission, the
    // valid indices with it.
    const std::uint16_t bad[3] = {0, 1, 3};
    renderer_.beginFrame(AffineTransform::identity(), Size(10, 10));
    renderer_.drawTriangles(triangle, 3, bad, 3, 0, BlendFunc::alphaNonPremultiplied());
    renderer_.endFrame();
    EXPECT_TRUE(renderer_.drawCalls().empty());
}

TEST_F(RenderTest, TexturesMadeWithoutARendererKeepPixelsUntilFirstDrawn)
{
    Renderer::setCurrent(nullptr);
    RefPtr<Texture2D> texture = solidTexture(3, 2);
    // 3 × 2 pixels × 4 bytes, still on the CPU since no renderer has taken them.
    EXPECT_EQ(texture->getCpuPixels().size(), 24u);
    EXPECT_EQ(renderer_.liveTextureCount(), 0u);

    // The first request uploads the texture, ties it to this renderer and gives up the CPU copy,
    // so the pixels can't be read back from it afterwards.
    TextureHandle handle = texture->handleFor(renderer_);
    ASSERT_NE(handle, 0u);
    ASSERT_NE(renderer_.findTexture(handle), nullptr);
    EXPECT_EQ(renderer_.findTexture(handle)->pixelsWide, 3);
    EXPECT_TRUE(texture->getCpuPixels().empty());

    // Another renderer cannot draw it; the one that holds it frees it.
    NullRenderer other;
    EXPECT_EQ(texture->handleFor(other), 0u);
    // Dropping the RefPtr alone isn't enough: the autorelease pool still holds the texture until
    // it is drained, and only then is the handle freed.
    texture = nullptr;
    AutoreleasePool::instance().drain();
    EXPECT_EQ(renderer_.findTexture(handle), nullptr);
}

TEST_F(RenderTest, ContentSizeIsPixelsOverTheContentScaleFactor)
{
    Texture2D* texture = solidTexture(64, 32);
    // Set after the texture was made, so the size in points must follow the current factor (64 / 2
    // = 32) while the size in pixels stays put.
    Director::getInstance()->setContentScaleFactor(2);
    EXPECT_EQ(texture->getContentSize(), Size(32, 16));
    EXPECT_EQ(texture->getContentSizeInPixels(), Size(64, 32));
    EXPECT_EQ(Sprite::createWithTexture(texture)->getContentSize(), Size(32, 16));
}

TEST_F(RenderTest, OpaqueImagesAreToldApartFromImagesWithAnyTransparentPixel)
{
    struct Case {
        PixelFormat format;
        Bytes pixels; // two pixels
        bool opaque;
    };
    // The 16-bit formats are stored low byte first with alpha in the lowest bits. In RGBA4444 the
    // bytes 0x0f, 0x00 read as 0x000f, alpha 15 of 15, while 0xfe, 0xff read as 0xfffe, alpha 14.
    // In RGBA5551 the lowest bit alone decides. Formats without alpha are opaque whatever their
    // colours, and A8 is never taken as opaque, even with all bytes at 255.
    const Case cases[] = {
        {PixelFormat::RGBA8888, {9, 9, 9, 255, 1, 2, 3, 255}, true},
        {PixelFormat::RGBA8888, {9, 9, 9, 255, 1, 2, 3, 254}, false},
        {PixelFormat::RGB888, {1, 2, 3, 4, 5, 6}, true},
        {PixelFormat::RGB565, {0, 0, 0, 0}, true},
        {PixelFormat::RGBA4444, {0xff, 0xff, 0x0f, 0x00}, true},
        {PixelFormat::RGBA4444, {0xff, 0xff, 0xfe, 0xff}, false},
        {PixelFormat::RGBA5551, {0x01, 0x00, 0x01, 0x00}, true},
        {PixelFormat::RGBA5551, {0x01, 0x00, 0xfe, 0xff}, false},
        {PixelFormat::A8, {255, 255}, false},
    };
    for (const Case& c : cases) {
        Image image;
        image.format = c.format;
        image.width = 2;
        image.height = 1;
        image.pixels = c.pixels;
        EXPECT_EQ(image.isOpaque(), c.opaque) << int(c.format) << " " << int(c.pixels.back());
    }
}

TEST_F(RenderTest, FullyOpaqueSpritesAndLayersDrawUnblended)
{
    Image image;
    image.width = image.height = 4;
    // 4 × 4 pixels × 4 bytes, with every alpha at 255, which makes the image count as opaque.
    image.pixels.assign(64, 255);
    Texture2D* opaque = Texture2D::createWithImage(std::move(image));
    ASSERT_TRUE(opaque->isOpaque());
    Sprite* sprite = Sprite::createWithTexture(opaque);
    EXPECT_EQ(drawFrame(sprite).at(0).blend, BlendFunc::disabled());

    // Anything that lets the background through keeps its blend: a sprite
    // faded, drawn under a pushed alpha (a cross-fade), drawn additively, or
    // of a texture with transparent pixels.
    sprite->setOpacity(254);
    // One step below full opacity is already enough to need blending.
    EXPECT_EQ(drawFrame(sprite).at(0).blend, BlendFunc::alphaNonPremultiplied());
    sprite->setOpacity(255);
    // The frame is run by hand because the alpha has to be pushed after beginFrame and popped
    // before endFrame, which drawFrame leaves no room for. The sprite's own opacity is back at
    // 255, so the pushed alpha alone brings the blend back.
    renderer_.clearRecord();
    renderer_.beginFrame(AffineTransform::identity(), Size(480, 320));
    renderer_.pushAlpha(0.5f);
    sprite->visit(renderer_, AffineTransform::identity());
    renderer_.popAlpha();
    renderer_.endFrame();
    EXPECT_EQ(renderer_.drawCalls().at(0).blend, BlendFunc::alphaNonPremultiplied());
    // A blend chosen by the caller stays, even with an opaque texture at full opacity.
    sprite->setBlendFunc(BlendFunc::additive());
    EXPECT_EQ(drawFrame(sprite).at(0).blend, BlendFunc::additive());
    EXPECT_EQ(drawFrame(Sprite::createWithTexture(solidTexture(4, 4))).at(0).blend,
              BlendFunc::alphaNonPremultiplied());

    SpriteBatchNode* batch = SpriteBatchNode::createWithTexture(opaque);
    batch->addChild(Sprite::createWithTexture(opaque));
    EXPECT_EQ(drawFrame(batch).at(0).blend, BlendFunc::disabled());

    ColorLayer* layer = ColorLayer::create(Color4B{10, 20, 30, 255}, 10, 10);
    EXPECT_EQ(drawFrame(layer).at(0).blend, BlendFunc::disabled());
    // A layer has no texture to consider, so its opacity alone switches between the two.
    layer->setOpacity(128);
    EXPECT_EQ(drawFrame(layer).at(0).blend, BlendFunc::alphaNonPremultiplied());
}

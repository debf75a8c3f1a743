/*
 * Builds small sprite sheets as plist text, loads them through the shared sprite frame cache, and
 * checks the frames that come out and how sprites draw them. The sheet tests share a fixture that
 * puts one 16 by 16 texture on disk beside the place where each test writes its plist. From there
 * the path runs from text to cache to frame to sprite to the vertices of the recorded draw call,
 * so a mistake in parsing, trimming, flipping or rotation shows up as a wrong number. The last
 * test leaves sheets out and cuts a plain sprite by a rectangle in points.
 */
#include "RenderFixture.h"

#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture2D.h"

#include <string>

using namespace engine;

namespace {

// The metadata text goes in beside the frames dict, not inside it, so passing an empty string
// gives a sheet that names no texture.
std::string plist(const std::string& frames, const std::string& metadata)
{
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0"><dict><key>frames</key><dict>)" +
           frames + "</dict>" + metadata + "</dict></plist>";
}

// The format number written here is 2 whatever layout the frames use, so a sheet with another
// layout loads only if the frame's own keys are enough to tell the layouts apart.
std::string metadata(const std::string& texture)
{
    return "<key>metadata</key><dict><key>format</key><integer>2</integer><key>textureFileName</key><string>" +
           texture + "</string></dict>";
}

// Format 2: frame, offset, rotated, sourceSize.
std::string frame2(const std::string& name, const std::string& rect, bool rotated, const std::string& offset,
                   const std::string& source)
{
    // For a rotated frame the rect still gives the size as seen upright: {{8,0},{4,6}} with
    // rotated set covers 6 by 4 pixels of the texture.
    return "<key>" + name + "</key><dict><key>frame</key><string>" + rect + "</string><key>offset</key><string>" +
           offset + "</string><key>rotated</key>" + (rotated ? "<true/>" : "<false/>") +
           "<key>sourceSize</key><string>" + source + "</string></dict>";
}

} // namespace

// Fixture for the sheet tests. It supplies the texture and the cache pointer, while each test
// writes its own plist, so a test that loads no sheet of its own finds no frames to look up.
class SpriteSheetTest : public RenderTest {
protected:
    void SetUp() override
    {
        RenderTest::SetUp();
        // The size matters to the tests below: a frame is in range only if it ends at or before 16
        // on both axes.
        writeAsset("anim/walk.pvr.ccz", wrapCcz(makePvrV3("rgba", {8, 8, 8, 8}, 16, 16, patternPixels(16, 16, 4))));
    }
    // This is fetched while the fixture object is being built, before SetUp runs, so the cache
    // object has to outlast the base set-up.
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
};

TEST_F(SpriteSheetTest, EverySheetFormatReadsTheSameFrame)
{
    struct Case {
        const char* format;
        std::string frame;
    };
    // One frame in four layouts: rect (2, 3, 4, 6), offset (1, -1), untrimmed size 8 by 10. Layout
    // 0 gives each number its own key, 1 and 2 use strings in braces, and 3 renames the keys. The
    // second rect has spaces after its commas, so the parser has to accept both spellings.
    const Case cases[] = {
        {"0", "<key>f</key><dict><key>x</key><real>2</real><key>y</key><real>3</real><key>width</key>"
              "<real>4</real><key>height</key><real>6</real><key>offsetX</key><real>1</real><key>offsetY</key>"
              "<real>-1</real><key>originalWidth</key><integer>8</integer><key>originalHeight</key>"
              "<integer>10</integer></dict>"},
        {"1", "<key>f</key><dict><key>frame</key><string>{{2,3},{4,6}}</string><key>offset</key>"
              "<string>{1,-1}</string><key>sourceSize</key><string>{8,10}</string></dict>"},
        {"2", frame2("f", "{{2, 3}, {4, 6}}", false, "{1,-1}", "{8,10}")},
        {"3", "<key>f</key><dict><key>textureRect</key><string>{{2,3},{4,6}}</string><key>spriteOffset</key>"
              "<string>{1,-1}</string><key>textureRotated</key><false/><key>spriteSourceSize</key>"
              "<string>{8,10}</string><key>spriteSize</key><string>{4,6}</string></dict>"},
    };
    for (const Case& c : cases) {
        // Without this, the "f" of the case before could answer the lookup and hide a layout that
        // was not read.
        cache->removeSpriteFrames();
        writeAsset("anim/walk.plist", plist(c.frame, metadata("walk.pvr.ccz")));
        ASSERT_TRUE(cache->addSpriteFramesWithFile("anim/walk.plist")) << c.format;
        SpriteFrame* frame = cache->getSpriteFrameByName("f");
        ASSERT_NE(frame, nullptr) << c.format;
        EXPECT_EQ(frame->getRectInPixels(), Rect(2, 3, 4, 6)) << c.format;
        EXPECT_EQ(frame->getOffset(), Point(1, -1)) << c.format;
        EXPECT_EQ(frame->getOriginalSize(), Size(8, 10)) << c.format;
        EXPECT_FALSE(frame->isRotated());
        EXPECT_EQ(frame->getTexture()->getPixelsWide(), 16);
    }
}

TEST_F(SpriteSheetTest, TheTextureDefaultsToThePlistsOwnName)
{
    // With no metadata the texture name has to come from the plist's path: anim/walk.plist leads
    // to anim/walk.pvr.ccz, the file SetUp wrote.
    writeAsset("anim/walk.plist", plist(frame2("a", "{{0,0},{4,4}}", false, "{0,0}", "{4,4}"), ""));
    ASSERT_TRUE(cache->addSpriteFramesWithFile("anim/walk.plist"));
    ASSERT_NE(cache->getSpriteFrameByName("a"), nullptr);
    EXPECT_EQ(cache->getSpriteFrameByName("a")->getTexture(),
              TextureCache::getInstance()->getTextureForKey("anim/walk.pvr.ccz"));
}

TEST_F(SpriteSheetTest, RemovingASheetRemovesOnlyItsFrames)
{
    // Both sheets use the same texture, so removal has to go by the frames a sheet lists and not
    // by the texture they point to.
    writeAsset("anim/walk.plist", plist(frame2("walk1", "{{0,0},{4,4}}", false, "{0,0}", "{4,4}") +
                                            frame2("walk2", "{{4,0},{4,4}}", false, "{0,0}", "{4,4}"),
                                        metadata("walk.pvr.ccz")));
    writeAsset("anim/run.plist",
               plist(frame2("run1", "{{8,8},{4,4}}", false, "{0,0}", "{4,4}"), metadata("walk.pvr.ccz")));
    ASSERT_TRUE(cache->addSpriteFramesWithFile("anim/walk.plist"));
    ASSERT_TRUE(cache->addSpriteFramesWithFile("anim/run.plist"));
    // This reference keeps the frame alive once the cache has dropped its own.
    RefPtr<SpriteFrame> held = cache->getSpriteFrameByName("walk1");
    cache->removeSpriteFramesFromFile("anim/walk.plist");
    EXPECT_EQ(cache->getSpriteFrameByName("walk1"), nullptr);
    EXPECT_EQ(cache->getSpriteFrameByName("walk2"), nullptr);
    EXPECT_NE(cache->getSpriteFrameByName("run1"), nullptr);
    // A frame still shown elsewhere stays valid.
    EXPECT_EQ(held->getRectInPixels(), Rect(0, 0, 4, 4));
    // The sheet can be loaded again.
    ASSERT_TRUE(cache->addSpriteFramesWithFile("anim/walk.plist"));
    // A cache that forgot the frames but still counted the sheet as loaded would fail here.
    EXPECT_NE(cache->getSpriteFrameByName("walk2"), nullptr);
}

TEST_F(SpriteSheetTest, DamagedSheetsAddNothingOrSkipBadFrames)
{
    const std::string good = frame2("good", "{{0,0},{4,4}}", false, "{0,0}", "{4,4}");
    struct Case {
        const char* what;
        std::string text;
        // The expected return value, which also settles the frame count: 1 for the good frame, 0
        // when the whole sheet is refused.
        bool loads;
    };
    // Faults in the sheet or its texture refuse everything, while a fault in one frame costs only
    // that frame. The rect at x 14 ends at 14 + 4 = 18, past 16. The rotated rect would fit
    // upright, ending at 10 + 4 = 14, but turned it is 8 high and ends at 18, so the bounds check
    // has to swap width and height first.
    const Case cases[] = {
        {"not xml", "garbage<<", false},
        {"truncated", plist(good, metadata("walk.pvr.ccz")).substr(0, 200), false},
        {"no frames", R"(<?xml version="1.0"?><plist version="1.0"><dict><key>x</key><true/></dict></plist>)",
         false},
        {"frames not a dict", R"(<?xml version="1.0"?><plist version="1.0"><dict><key>frames</key><array/>)"
                              "</dict></plist>",
         false},
        {"missing texture", plist(good, metadata("gone.pvr.ccz")), false},
        {"texture escapes root", plist(good, metadata("../../etc/passwd")), false},
        {"bad rect text", plist(good + frame2("bad", "{{0,0},{4}}", false, "{0,0}", "{4,4}"), metadata("walk.pvr.ccz")),
         true},
        {"rect outside texture",
         plist(good + frame2("bad", "{{14,0},{4,4}}", false, "{0,0}", "{4,4}"), metadata("walk.pvr.ccz")), true},
        {"rotated outside texture",
         plist(good + frame2("bad", "{{0,10},{8,4}}", true, "{0,0}", "{8,4}"), metadata("walk.pvr.ccz")), true},
        {"negative size", plist(good + frame2("bad", "{{0,0},{-4,4}}", false, "{0,0}", "{4,4}"), metadata("walk.pvr.ccz")),
         true},
        {"nan offset", plist(good + frame2("bad", "{{0,0},{4,4}}", false, "{nan,0}", "{4,4}"), metadata("walk.pvr.ccz")),
         true},
        {"frame not a dict", plist(good + "<key>bad</key><string>x</string>", metadata("walk.pvr.ccz")), true},
    };
    for (const Case& c : cases) {
        cache->removeSpriteFrames();
        writeAsset("anim/walk.plist", c.text);
        EXPECT_EQ(cache->addSpriteFramesWithFile("anim/walk.plist"), c.loads) << c.what;
        EXPECT_EQ(cache->getSpriteFrameByName("bad"), nullptr) << c.what;
        EXPECT_EQ(cache->frameCount(), c.loads ? 1u : 0u) << c.what;
    }
}

TEST_F(SpriteSheetTest, SpritesShowFramesWithTrimOffsetFlipAndRotation)
{
    writeAsset("anim/walk.plist", plist(frame2("trim", "{{2,4},{4,6}}", false, "{1,-1}", "{8,10}") +
                                            frame2("turned", "{{8,0},{4,6}}", true, "{0,0}", "{4,6}"),
                                        metadata("walk.pvr.ccz")));
    ASSERT_TRUE(cache->addSpriteFramesWithFile("anim/walk.plist"));
    Sprite* sprite = Sprite::createWithSpriteFrameName("trim");
    ASSERT_NE(sprite, nullptr);
    // With the anchor at the bottom-left corner, vertex positions read directly as distances
    // inside the untrimmed 8 by 10 box.
    sprite->setAnchorPoint({0, 0});
    EXPECT_EQ(sprite->getContentSize(), Size(8, 10));

    // Trimmed 4 × 6 inside 8 × 10, moved by (1, -1) from the centre.
    auto calls = drawFrame(sprite);
    ASSERT_EQ(calls.size(), 1u);
    const auto& v = calls[0].vertices;
    // The margin is (8 - 4) / 2 = 2 across and (10 - 6) / 2 = 2 up. Adding the offset gives (3,
    // 1), and adding the trimmed size gives (7, 7) for the opposite corner.
    EXPECT_EQ(v[0].position, Point(3, 1));
    EXPECT_EQ(v[3].position, Point(7, 7));
    EXPECT_FLOAT_EQ(v[0].u, 2 / 16.0f); // bottom-left: left edge, bottom row
    // Texture rows count down from the top, so the bottom edge has the larger v: 4 + 6 = 10.
    EXPECT_FLOAT_EQ(v[0].v, 10 / 16.0f);
    EXPECT_FLOAT_EQ(v[3].u, 6 / 16.0f);
    EXPECT_FLOAT_EQ(v[3].v, 4 / 16.0f);

    sprite->setFlippedX(true);
    calls = drawFrame(sprite);
    // The margin of 2 now takes an x offset of -1, which gives 1.
    EXPECT_EQ(calls[0].vertices[0].position, Point(1, 1)); // the offset flips too
    EXPECT_FLOAT_EQ(calls[0].vertices[0].u, 6 / 16.0f);

    // Rotated: stored 6 wide and 4 high; the sprite's top-left is the
    // region's top-right.
    sprite->setFlippedX(false);
    sprite->setSpriteFrame("turned");
    EXPECT_EQ(sprite->getContentSize(), Size(4, 6));
    calls = drawFrame(sprite);
    const auto& r = calls[0].vertices;
    // The region spans x 8 to 14 and y 0 to 4, so the upright top-left corner reads from (14, 0)
    // and the bottom-right one from (8, 4).
    EXPECT_FLOAT_EQ(r[2].u, 14 / 16.0f); // top-left
    EXPECT_FLOAT_EQ(r[2].v, 0);
    EXPECT_FLOAT_EQ(r[1].u, 8 / 16.0f); // bottom-right
    EXPECT_FLOAT_EQ(r[1].v, 4 / 16.0f);
    EXPECT_TRUE(sprite->isFrameDisplayed(cache->getSpriteFrameByName("turned")));
}

TEST_F(RenderTest, SpriteTextureRectIsInPointsFromTheTopLeft)
{
    writeAsset("box.png", makePng(root_, 20, 10, {255, 0, 0, 255}));
    // Set before the sprite is created, so that its size comes out in points: 20 by 10 pixels
    // become 10 by 5.
    Director::getInstance()->setContentScaleFactor(2);
    Sprite* sprite = Sprite::create("box.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(10, 5));
    // In pixels this is (10, 0, 10, 5) of a 20 by 10 image, so the left edge is at u 10/20 and the
    // bottom edge at v 5/10.
    sprite->setTextureRect(Rect(5, 0, 5, 2.5f));
    EXPECT_EQ(sprite->getContentSize(), Size(5, 2.5f));
    const auto& calls = drawFrame(sprite);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_FLOAT_EQ(calls[0].vertices[2].u, 0.5f);
    EXPECT_FLOAT_EQ(calls[0].vertices[2].v, 0);
    EXPECT_FLOAT_EQ(calls[0].vertices[1].v, 0.5f);
    EXPECT_EQ(Sprite::create("missing.png"), nullptr);
    EXPECT_EQ(Sprite::createWithSpriteFrameName("missing"), nullptr);
}

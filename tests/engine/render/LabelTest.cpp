/*
 * Checks text labels by rendering short strings with a real font and looking at the size, line
 * count and pixels that come out. The fixture links the font into the scratch asset root and takes
 * away the current renderer, so that a label's texture keeps its pixels on the CPU. Labels are
 * built by make, and ink reduces a texture to the box its glyphs cover, which the wrapping and
 * alignment tests compare with the requested dimensions. The tests that draw install renderer_
 * again before calling drawFrame.
 */
#include "RenderFixture.h"

#include "engine/render/Label.h"
#include "engine/render/Texture2D.h"

#include <algorithm>

using namespace engine;

class LabelTest : public RenderTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first: it creates root_, which the link below needs, and installs
        // renderer_, which would undo the setCurrent(nullptr) at the end if the order were
        // swapped.
        RenderTest::SetUp();
        std::filesystem::create_directories(root_ / "fonts");
        // A symbolic link can be created even if its target does not exist, so a machine without
        // the font fails later, in the tests, and not here.
        std::filesystem::create_symlink(std::filesystem::path(kTestFontDirectory) / kTestFont,
                                        root_ / "fonts" / kTestFont);
        // Without a renderer the label's pixels stay readable on the CPU.
        Renderer::setCurrent(nullptr);
    }

    // The default Size() is 0 × 0, which leaves the text unwrapped and lets the label take the
    // size of its text.
    static Label* make(const std::string& text, float size, Size dimensions = Size(),
                       TextHAlignment h = TextHAlignment::Center, TextVAlignment v = TextVAlignment::Top)
    {
        return Label::create(text, std::string("fonts/") + kTestFont, size, dimensions, h, v);
    }

    // Columns [first, last] and rows [first, last] (rows from the top) that
    // hold any ink.
    struct Ink {
        int left = -1, right = -1, top = -1, bottom = -1;
    };
    // Scans the alpha bytes, four bytes to a pixel, and skips values up to 64 so that faint
    // antialiased edges don't widen the box. The bounds are inclusive, and stay at -1 for a label
    // without a texture or without ink.
    static Ink ink(Label* label)
    {
        Texture2D* texture = label->getTexture();
        Ink box;
        if (!texture)
            return box;
        const auto& p = texture->getCpuPixels();
        int w = texture->getPixelsWide(), h = texture->getPixelsHigh();
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (p[(static_cast<std::size_t>(y) * w + x) * 4 + 3] > 64) {
                    box.left = box.left < 0 ? x : std::min(box.left, x);
                    box.right = std::max(box.right, x);
                    // Rows are visited from the top down, so the first inked row fixes top and the
                    // latest one is always bottom. Columns restart on each row and need min and
                    // max.
                    box.top = box.top < 0 ? y : box.top;
                    box.bottom = y;
                }
        return box;
    }
};

TEST_F(LabelTest, ContentSizeIsTheRenderedTextAndGrowsWithTheFontSize)
{
    Label* label = make("Howdy partner", 20);
    ASSERT_NE(label, nullptr);
    Size small = label->getContentSize();
    EXPECT_GT(small.width, 60);
    EXPECT_GT(small.height, 15);
    EXPECT_EQ(label->getTexture()->getContentSize(), small);

    label->setFontSize(40);
    Size large = label->getContentSize();
    // The factor is 1.8 and not 2, which leaves room for glyph widths and line heights that don't
    // double exactly.
    EXPECT_GT(large.width, small.width * 1.8f);
    EXPECT_GT(large.height, small.height * 1.8f);

    label->setString("Howdy partner, welcome to town");
    EXPECT_GT(label->getContentSize().width, large.width);
    EXPECT_EQ(label->getLineCount(), 1u);

    // Points are rasterised at the content scale factor.
    Director::getInstance()->setContentScaleFactor(2);
    Label* sharp = make("Howdy partner", 20);
    EXPECT_NEAR(sharp->getContentSize().width, small.width, 2);
    EXPECT_NEAR(sharp->getTexture()->getPixelsWide(), small.width * 2, 4);
}

TEST_F(LabelTest, FixedDimensionsWrapWordsInsideTheirWidth)
{
    const std::string text = "The quick brown fox jumps over the lazy dog";
    Label* single = make(text, 16);
    // A height of 0 leaves the height to the text, while the width of 120 is kept even if no line
    // fills it.
    Label* wrapped = make(text, 16, Size(120, 0));
    ASSERT_NE(wrapped, nullptr);
    EXPECT_EQ(wrapped->getContentSize().width, 120);
    EXPECT_GE(wrapped->getLineCount(), 3u);
    EXPECT_GT(wrapped->getContentSize().height, single->getContentSize().height * 2.5f);
    Ink box = ink(wrapped);
    EXPECT_GE(box.left, 0);
    EXPECT_LT(box.right, 120);

    // A fixed height keeps its size whatever the text needs; a word wider
    // than the line is broken.
    Label* boxed = make(text, 16, Size(120, 40));
    EXPECT_EQ(boxed->getContentSize(), Size(120, 40));
    // There is no space to wrap at, so three lines can only come from breaking inside the word.
    Label* longWord = make("Supercalifragilistic", 16, Size(50, 0));
    EXPECT_GE(longWord->getLineCount(), 3u);
    EXPECT_LT(ink(longWord).right, 50);

    // Explicit line breaks count.
    EXPECT_EQ(make("one\ntwo\n\nfour", 16)->getLineCount(), 4u);
}

TEST_F(LabelTest, AlignmentPlacesTheTextInsideItsDimensions)
{
    struct Case {
        TextHAlignment h;
        TextVAlignment v;
        bool inkLeft, inkRight, inkTop, inkBottom; // near each edge
    };
    const Case cases[] = {
        {TextHAlignment::Left, TextVAlignment::Top, true, false, true, false},
        {TextHAlignment::Right, TextVAlignment::Bottom, false, true, false, true},
        {TextHAlignment::Center, TextVAlignment::Center, false, false, false, false},
    };
    for (const Case& c : cases) {
        Label* label = make("Hi", 16, Size(200, 100), c.h, c.v);
        Ink box = ink(label);
        ASSERT_GE(box.left, 0);
        // The flags are compared in both directions: a false one requires the ink to stay clear of
        // that edge. For Left and Top, ink must start before column 10 and row 15, and must not
        // reach past column 190 or row 85.
        EXPECT_EQ(box.left < 10, c.inkLeft);
        EXPECT_EQ(box.right > 190, c.inkRight);
        EXPECT_EQ(box.top < 15, c.inkTop);
        EXPECT_EQ(box.bottom > 85, c.inkBottom);
        if (c.h == TextHAlignment::Center) {
            EXPECT_NEAR((box.left + box.right) / 2.0, 100, 4);
        }
    }
}

TEST_F(LabelTest, TheTextureRectShowsPartOfTheText)
{
    Renderer::setCurrent(&renderer_);
    Label* label = make("Glowing", 24);
    Size full = label->getContentSize();
    label->setAnchorPoint({0, 0});
    // Selects the middle half of the text, from 1/4 to 3/4 of its width, hence u running from 0.25
    // to 0.75 below while the quad itself still starts at x = 0.
    label->setTextureRect(Rect(full.width / 4, 0, full.width / 2, full.height));
    EXPECT_EQ(label->getContentSize(), Size(full.width / 2, full.height));
    const auto& calls = drawFrame(label);
    ASSERT_EQ(calls.size(), 1u);
    const auto& v = calls[0].vertices;
    EXPECT_FLOAT_EQ(v[0].position.x, 0);
    EXPECT_FLOAT_EQ(v[1].position.x, full.width / 2);
    EXPECT_NEAR(v[0].u, 0.25f, 0.01f);
    EXPECT_NEAR(v[1].u, 0.75f, 0.01f);

    // A new text shows whole again.
    label->setString("Glowing!");
    EXPECT_GT(label->getContentSize().width, full.width);
}

TEST_F(LabelTest, RenderedTextIsCachedUntilItChanges)
{
    Label* label = make("Score", 20);
    unsigned renders = label->getRenderCount();
    Texture2D* texture = label->getTexture();
    // Colour and opacity leave the rendered text alone, and setting the string or font size it
    // already has must not render again.
    label->setColor({255, 0, 0});
    label->setOpacity(100);
    label->setString("Score");
    label->setFontSize(20);
    EXPECT_EQ(label->getRenderCount(), renders);
    EXPECT_EQ(label->getTexture(), texture);

    // Nothing is read between the two setters, yet the count rises by 2, so each change renders by
    // itself. Left is a real change because make defaults to Center.
    label->setDimensions(Size(300, 0));
    label->setHorizontalAlignment(TextHAlignment::Left);
    EXPECT_EQ(label->getRenderCount(), renders + 2);
}

TEST_F(LabelTest, EmptyTextOrAMissingFontDrawsNothing)
{
    Label* empty = make("", 20);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->getTexture(), nullptr);
    EXPECT_EQ(empty->getContentSize(), Size());
    // Fixed dimensions hold even when there is no text to fill them.
    EXPECT_EQ(make("", 20, Size(50, 20))->getContentSize(), Size(50, 20));

    // A font that can't be found still gives a usable label, not null; it just has no texture and
    // adds no draw call.
    Label* missing = Label::create("text", "fonts/none.ttf", 20);
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->getTexture(), nullptr);
    Renderer::setCurrent(&renderer_);
    EXPECT_TRUE(drawFrame(missing).empty());
}

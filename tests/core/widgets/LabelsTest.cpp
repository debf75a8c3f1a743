/*
 * Checks the menu's text widgets: host-translated labels, font scaling and fitting, the sweeping
 * glow, and the alert banner with its slide animation. Some tests drive an animation by hand
 * through updateTweenAction with a chosen value, so the expected geometry is exact. Others step
 * the fixture's director at 60 frames a second and allow a tolerance of a frame or so. Text widths
 * depend on the font, so expectations are written relative to a measured width, and banners are
 * mostly forced to 300 × 60 before their corners are compared.
 */
#include "WidgetsTestSupport.h"

#include "widgets/AlertLabel.h"
#include "widgets/GlowingLabel.h"
#include "widgets/LabelSize.h"
#include "widgets/LocalizedLabel.h"
#include "widgets/MenuFont.h"

#include <cmath>

namespace {

using engine::Point;

class LabelsTest : public WidgetTest {};

TEST_F(LabelsTest, LocalizedLabelShowsTheHostTextOfEveryKey)
{
    LocalizedLabel* label = LocalizedLabel::create("Play", MenuFont::kFile, 20);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "Play the game");
    EXPECT_GT(label->getContentSize().width, 0);
    label->setString("Reload");
    EXPECT_EQ(label->getString(), "Reload!");
    // Goes through the host as well: a key the fixture's table lacks comes back with a question
    // mark in front, so the label shows a visible marker instead of staying blank.
    label->setString(std::string("Missing"));
    EXPECT_EQ(label->getString(), "?Missing");
}

TEST_F(LabelsTest, FontScaleFollowsTheShorterDesignSide)
{
    // The director is shared by the tests, but these resolutions do not leak: SetUp resets it and
    // sets 800 × 600 design points again.
    engine::Director* director = engine::Director::getInstance();
    director->setDesignResolutionSize(1536, 2048);
    EXPECT_FLOAT_EQ(MenuFont::scale(), 4);
    director->setDesignResolutionSize(1024, 768);
    EXPECT_FLOAT_EQ(MenuFont::scale(), 1.5f);
}

TEST_F(LabelsTest, ResizeLabelKeepsTheMaximumSizeWhenTheTextFits)
{
    LocalizedLabel* label = LocalizedLabel::create("Wide", MenuFont::kFile, 10);
    // The label starts at size 10 and must end at 40, so a text that fits is enlarged to the
    // maximum and not merely left alone.
    LabelSize::resizeLabel(label, 40, 10000);
    EXPECT_FLOAT_EQ(label->getFontSize(), 40);
}

TEST_F(LabelsTest, ResizeLabelBisectsATextTwiceTooWideToWithinTenPoints)
{
    LocalizedLabel* label = LocalizedLabel::create("Wide", MenuFont::kFile, 40);
    const float natural = label->getContentSize().width;
    const float target = natural / 2;
    // Read after the width above, so that a render caused by that measurement is not counted
    // against the limit of eight.
    const unsigned rendersBefore = label->getRenderCount();
    LabelSize::resizeLabel(label, 40, target);
    EXPECT_LT(label->getFontSize(), 40);
    EXPECT_NEAR(label->getContentSize().width, target, 10);
    EXPECT_LE(label->getRenderCount() - rendersBefore, 8u);
}

TEST_F(LabelsTest, GlowingLabelSweepsAHalfWidthBandFromRightToLeft)
{
    // No frame runs in this test, so the label's own sweep cannot move the band between the direct
    // calls below.
    GlowingLabel* label = GlowingLabel::create("Play", 20, {230, 230, 230}, {218, 203, 0});
    ASSERT_NE(label, nullptr);
    scene_->addChild(label);
    const float w = label->getTextWidth();
    engine::Label* glow = label->getGlowLabel();
    EXPECT_EQ(glow->getTextureRect().size.width, 0);
    // Half the text width to the left of the parent's origin, which centres the text on it.
    EXPECT_FLOAT_EQ(label->getBaseLabel()->getPosition().x, -w / 2);

    // The value is the band's right edge, measured from the text's start. The band reaches half a
    // text width to the left of it and is clipped to the text. For 1.2 w it spans 0.7 w to 1.2 w,
    // so the slice starts at 0.7 w and is 0.3 w wide.
    struct Case {
        float value;
        float x0;
        float slice;
    };
    const Case cases[] = {
        {1.5f * w, w, 0},           // not yet entered at the right end
        {1.2f * w, 0.7f * w, 0.3f * w}, // entering: only the text's last 0.3 w
        {0.8f * w, 0.3f * w, 0.5f * w}, // the whole band over the middle
        {0.25f * w, 0, 0.25f * w},  // leaving at the left end
    };
    for (const Case& c : cases) {
        label->updateTweenAction(c.value, GlowingLabel::kGlowKey);
        EXPECT_NEAR(glow->getTextureRect().origin.x, c.x0, 0.01f) << c.value / w;
        EXPECT_NEAR(glow->getTextureRect().size.width, c.slice, 0.01f) << c.value / w;
        // The slice lies over the same letters of the base label.
        EXPECT_NEAR(glow->getPosition().x, -w / 2 + c.x0, 0.01f) << c.value / w;
    }
    // A foreign key must leave the band alone. Had the value been applied, the slice would be 0.1
    // w wide instead of the 0.25 w kept from the last case.
    label->updateTweenAction(0.1f * w, "other");
    EXPECT_NEAR(glow->getTextureRect().size.width, 0.25f * w, 0.01f);
}

TEST_F(LabelsTest, GlowingLabelIsHalfWayThroughItsSweepAfterOneAndAHalfSeconds)
{
    GlowingLabel* label = GlowingLabel::create("Play", 20, {230, 230, 230}, {218, 203, 0});
    scene_->addChild(label);
    const float w = label->getTextWidth();
    // 90 frames are 1.5 s, half of a 3 s sweep from 1.5 w down to 0. One frame moves the band by
    // about 0.008 w, so the tolerance of 0.03 w covers between three and four frames.
    frames(90);
    // v ≈ 0.75 w: the band covers [0.25 w, 0.75 w].
    EXPECT_NEAR(label->getGlowLabel()->getTextureRect().origin.x, 0.25f * w, 0.03f * w);
}

// The alert's label is measured at the current font scale.
AlertLabel* makeAlert(AlertLabelArrowDirection direction, float tipRatio)
{
    return AlertLabel::create(kAlertLabelBackgroundColor, direction, kAlertLabelTextColor, "Reload", 1000, tipRatio);
}

TEST_F(LabelsTest, AlertLabelIsSizedAroundItsLabel)
{
    AlertLabel* alert = makeAlert(AlertLabelArrowDirectionRight, 0.5f);
    ASSERT_NE(alert, nullptr);
    const engine::Size label = alert->getLabelSize();
    EXPECT_EQ(alert->getLabel()->getString(), "Reload!");
    EXPECT_FLOAT_EQ(alert->getLabel()->getFontSize(), 16 * MenuFont::scale());
    EXPECT_EQ(alert->getLabel()->getColor(), kAlertLabelTextColor);
    // The width adds the banner's own height and 40 points to the text. A label of 100 × 20 gives
    // a banner of 170 × 30.
    EXPECT_FLOAT_EQ(alert->getContentSize().width, label.width + 1.5f * label.height + 40);
    EXPECT_FLOAT_EQ(alert->getContentSize().height, 1.5f * label.height);
    EXPECT_EQ(alert->getAnchorPoint(), Point(0.5f, 0.5f));
}

TEST_F(LabelsTest, AlertLabelCornersFollowTipRatioAndDirection)
{
    // Corners run from the middle of the right end over top right, top left, middle left and
    // bottom left to bottom right. The unit a is the banner height times the tip ratio, here 60 ×
    // 0.5 = 30. Pointing right, the x values are 300, 270, 0, 30, 0, 270: a tip on the right and a
    // matching notch on the left. Ratio 0 gives a plain rectangle.
    struct Case {
        AlertLabelArrowDirection direction;
        float ratio;
        // x of the six corners in units of (w, a).
        float w[6];
        float a[6];
    };
    const Case cases[] = {
        {AlertLabelArrowDirectionRight, 0, {1, 1, 0, 0, 0, 1}, {0, 0, 0, 0, 0, 0}},
        {AlertLabelArrowDirectionRight, 0.5f, {1, 1, 0, 0, 0, 1}, {0, -1, 0, 1, 0, -1}},
        {AlertLabelArrowDirectionLeft, 0.5f, {1, 1, 0, 0, 0, 1}, {-1, 0, 1, 0, 1, 0}},
    };
    for (const Case& c : cases) {
        AlertLabel* alert = makeAlert(c.direction, c.ratio);
        // Fixing the size makes the corners independent of the font. It also shows that the
        // corners are worked out again after creation.
        alert->setContentSize({300, 60});
        const float a = 60 * c.ratio;
        const float ys[6] = {30, 60, 60, 30, 0, 0};
        for (int i = 0; i < AlertLabel::kCornerCount; ++i) {
            EXPECT_FLOAT_EQ(alert->getBaseCorners()[i].x, 300 * c.w[i] + a * c.a[i]) << c.direction << " " << i;
            EXPECT_FLOAT_EQ(alert->getBaseCorners()[i].y, ys[i]) << c.direction << " " << i;
        }
        // Hidden: the label is anchored at the side the banner grows from.
        const float labelWidth = alert->getLabelSize().width;
        // Both results describe the same centred text, by its left edge when pointing right and by
        // its right edge when pointing left. A text 100 wide gives 100 or 200.
        const float labelX = c.direction == AlertLabelArrowDirectionRight ? (300 - labelWidth) / 2 : (300 + labelWidth) / 2;
        EXPECT_EQ(alert->getLabel()->getPosition(), Point(labelX, 30));
    }
}

TEST_F(LabelsTest, AlertLabelStartsCollapsedOntoItsTail)
{
    AlertLabel* right = makeAlert(AlertLabelArrowDirectionRight, 0.5f);
    right->setContentSize({300, 60});
    // Corners 5, 0, 1 lie on the left side; no text shows.
    EXPECT_FLOAT_EQ(right->getDrawnCorners()[5].x, 0);
    // The moving side takes the notch's shape, 0, 30, 0, so the collapsed banner encloses no area.
    EXPECT_FLOAT_EQ(right->getDrawnCorners()[0].x, 30);
    EXPECT_FLOAT_EQ(right->getDrawnCorners()[1].x, 0);
    EXPECT_FLOAT_EQ(right->getLabel()->getTextureRect().size.width, 0);

    AlertLabel* left = makeAlert(AlertLabelArrowDirectionLeft, 0.5f);
    left->setContentSize({300, 60});
    // Corners 2, 3, 4 lie on the right side.
    EXPECT_FLOAT_EQ(left->getDrawnCorners()[2].x, 300);
    EXPECT_FLOAT_EQ(left->getDrawnCorners()[3].x, 270);
    EXPECT_FLOAT_EQ(left->getDrawnCorners()[4].x, 300);
    EXPECT_FLOAT_EQ(left->getLabel()->getTextureRect().size.width, 0);
}

TEST_F(LabelsTest, AlertLabelOpenTweenRevealsTheTextBehindTheMovingSide)
{
    // With a tip ratio of 0 the sides are straight, so the moving side is simply at 300 times the
    // tween value.
    AlertLabel* alert = makeAlert(AlertLabelArrowDirectionRight, 0);
    alert->setContentSize({300, 60});
    const float labelWidth = alert->getLabelSize().width;
    const float labelX = (300 - labelWidth) / 2;
    alert->updateTweenAction(0.5f, AlertLabel::kOpenKey);
    EXPECT_FLOAT_EQ(alert->getDrawnCorners()[1].x, 150);
    EXPECT_FLOAT_EQ(alert->getLabel()->getPosition().x, labelX);
    // The visible text runs from its left edge to the moving side. A text 100 wide starts at 100,
    // so 50 of it shows when the side is at 150.
    EXPECT_NEAR(alert->getLabel()->getTextureRect().size.width, std::clamp(150 - labelX, 0.0f, labelWidth), 1e-3);
    alert->updateTweenAction(1, AlertLabel::kOpenKey);
    EXPECT_FLOAT_EQ(alert->getLabel()->getTextureRect().size.width, labelWidth);
    // Closing takes the text away from its start.
    alert->updateTweenAction(0.75f, AlertLabel::kCloseKey);
    EXPECT_FLOAT_EQ(alert->getDrawnCorners()[3].x, 225);
    // The tail side has moved to 225 and hides what lies left of it. A text 200 wide ends at 250,
    // so 25 remain, cut from 175 onwards in its texture.
    const float visible = std::clamp((300 + labelWidth) / 2 - 225, 0.0f, labelWidth);
    EXPECT_NEAR(alert->getLabel()->getTextureRect().size.width, visible, 1e-3);
    EXPECT_NEAR(alert->getLabel()->getTextureRect().origin.x, labelWidth - visible, 1e-3);
}

// Adds the arrow direction as a parameter, so one test body covers both travel directions.
class AlertSlideTest : public LabelsTest, public ::testing::WithParamInterface<AlertLabelArrowDirection> {};

TEST_P(AlertSlideTest, SlidesThroughItsPlaceHalfWayAndRemovesItselfBeforeTheCallback)
{
    const AlertLabelArrowDirection direction = GetParam();
    // +1 when the banner travels right.
    const float sign = direction == AlertLabelArrowDirectionRight ? 1 : -1;
    // Held by the test: the banner is released once it removes itself.
    engine::RefPtr<AlertLabel> alert(makeAlert(direction, 0.25f));
    scene_->addChild(alert);
    const float tip = alert->getBaseCorners()[0].x;
    int framesRun = 0;
    bool called = false;
    bool detachedAtCallback = false;
    alert->playSlideThroughAnimation(1, 30, [&] {
        called = true;
        detachedAtCallback = alert->getParent() == nullptr;
    });
    // The slide lasts 0.2 s opening, 1 s holding and 0.2 s closing. At 30 points a second that is
    // 42 points, so the banner starts 21 before its place and ends 21 beyond it.
    EXPECT_NEAR(alert->getBaseCorners()[0].x, tip - sign * 21, 1e-3);

    frames(12);
    // Fully open after 0.2 s.
    EXPECT_NEAR(alert->getDrawnCorners()[0].x, alert->getBaseCorners()[0].x, 1e-3);
    frames(30);
    // Frame 42 of 84 is the midpoint. A frame moves the banner 0.5 points, so 0.6 allows for one
    // frame.
    EXPECT_NEAR(alert->getBaseCorners()[0].x, tip, 0.6f);
    framesRun = 42;
    // The limit of 200 frames ends the test with a failure, not an endless loop, if the callback
    // never comes.
    while (!called && framesRun < 200) {
        frame();
        ++framesRun;
    }
    EXPECT_TRUE(called);
    EXPECT_TRUE(detachedAtCallback);
    EXPECT_NEAR(framesRun, 84, 2);
    EXPECT_NEAR(alert->getBaseCorners()[0].x, tip + sign * 21, 1.1f);
}

INSTANTIATE_TEST_SUITE_P(BothDirections, AlertSlideTest,
                         ::testing::Values(AlertLabelArrowDirectionLeft, AlertLabelArrowDirectionRight));

} // namespace

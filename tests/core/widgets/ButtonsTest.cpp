/*
 * Drives the badge and the two button kinds through setters and simulated touches, then checks
 * what they would show: scale, label text, positions, backgrounds and opacity. The badge animates,
 * so its tests step frames and look at it midway and at the end. The buttons move when pressed,
 * and the tests check that each move happens once and is undone exactly. The widget fixture
 * supplies the scene, the asset root and the touch helpers.
 */
#include "WidgetsTestSupport.h"

#include "widgets/GoldBadge.h"
#include "widgets/MenuButton.h"
#include "widgets/MenuFont.h"
#include "widgets/RoundButton.h"

#include "engine/render/NineSliceSprite.h"

namespace {

using engine::Point;

class ButtonsTest : public WidgetTest {};

TEST_F(ButtonsTest, GoldBadgeGrowsInOnceKeepsARepeatedValueAndShrinksOutOnZero)
{
    GoldBadge* badge = GoldBadge::create();
    ASSERT_NE(badge, nullptr);
    scene_->addChild(badge);
    EXPECT_EQ(badge->getScale(), 0);
    EXPECT_EQ(badge->getValueLabel()->getString(), "#0");

    badge->setValue(3);
    EXPECT_EQ(badge->getValueLabel()->getString(), "#3");
    // The growth is caught in the middle after three frames and has ended after eight.
    frames(3);
    EXPECT_GT(badge->getScale(), 0);
    EXPECT_LT(badge->getScale(), 1);
    frames(5);
    EXPECT_FLOAT_EQ(badge->getScale(), 1);

    // The host call log serves as a counter: if it stands still, setting the same value again did
    // not format the text anew. No action may restart either, or the badge would grow in a second
    // time.
    const std::size_t formatCalls = engine::HostBridge::getInstance()->callLog().size();
    badge->setValue(3);
    EXPECT_EQ(badge->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(engine::HostBridge::getInstance()->callLog().size(), formatCalls);

    badge->setValue(0);
    frames(8);
    EXPECT_FLOAT_EQ(badge->getScale(), 0);
    EXPECT_EQ(badge->getValue(), 0u);
    // The label keeps its last text while the badge shrinks, so the player does not see "#0"; only
    // the stored value becomes zero.
    EXPECT_EQ(badge->getValueLabel()->getString(), "#3");
}

TEST_F(ButtonsTest, GoldBadgeWithoutItsStarIsNotCreated)
{
    std::filesystem::remove(root_ / GoldBadge::kStarImage);
    // Without the purge, a remembered lookup could still report the deleted image as present.
    engine::FileUtils::getInstance()->purgeCachedEntries();
    EXPECT_EQ(GoldBadge::create(), nullptr);
}

TEST_F(ButtonsTest, MenuButtonSinksFivePointsWhilePressedAndNeverTwice)
{
    MenuButton* button = MenuButton::create("Play", 20);
    ASSERT_NE(button, nullptr);
    // The argument is a lookup key and not the shown text: "Play" appears as "Play the game".
    EXPECT_EQ(button->getTitleLabel()->getString(), "Play the game");
    EXPECT_FALSE(button->getZoomOnTouchDown());
    EXPECT_NE(dynamic_cast<engine::NineSliceSprite*>(button->getBackgroundForState(engine::ControlState::Normal)),
              nullptr);
    EXPECT_NE(button->getBackgroundForState(engine::ControlState::Highlighted),
              button->getBackgroundForState(engine::ControlState::Normal));
    button->setPosition({400, 300});
    scene_->addChild(button);

    touchWorld(Phase::Begin, {400, 300});
    EXPECT_TRUE(button->isHighlighted());
    // Pressing lowers the button by five points and leaves its scale alone, as zooming on touch is
    // off.
    EXPECT_EQ(button->getPosition(), Point(400, 295));
    EXPECT_EQ(button->getScale(), 1);
    // Already highlighted: no second move.
    button->setHighlighted(true);
    EXPECT_EQ(button->getPosition(), Point(400, 295));
    touchWorld(Phase::End, {400, 297});
    EXPECT_FALSE(button->isHighlighted());
    EXPECT_EQ(button->getPosition(), Point(400, 300));
    // A repeated release must not raise the button either, or it would creep up to 305.
    button->setHighlighted(false);
    EXPECT_EQ(button->getPosition(), Point(400, 300));
}

TEST_F(ButtonsTest, MenuButtonFitsItsTitleIntoEightyPercentOfThePreferredWidth)
{
    MenuButton* button = MenuButton::create("Wide", 40);
    const float natural = button->getTitleLabel()->getContentSize().width;
    // The test means something only if the title is too wide at size 40, so this is required
    // first.
    ASSERT_GT(natural, 300);
    button->setPreferredSize({300, 80});
    EXPECT_LT(button->getTitleLabel()->getFontSize(), 40);
    // The limit is 0.8 * 300 = 240 points; the extra 10 allow for the fitted width landing
    // slightly over.
    EXPECT_LE(button->getTitleLabel()->getContentSize().width, 240 + 10);
    EXPECT_EQ(button->getContentSize(), engine::Size(300, 80));
    EXPECT_EQ(button->getTitleLabel()->getPosition(), Point(150, 40));
}

TEST_F(ButtonsTest, RoundButtonTakesTheUpImageSizeAndCentresItsIcon)
{
    RoundButton* button = RoundButton::create("UI/icon.png");
    ASSERT_NE(button, nullptr);
    ASSERT_NE(button->getIcon(), nullptr);
    EXPECT_FALSE(button->getZoomOnTouchDown());
    EXPECT_EQ(button->getPreferredSize(), engine::Size(80, 84));
    // The icon sits at half the 80 × 84 size taken from the up image.
    EXPECT_EQ(button->getIcon()->getPosition(), Point(40, 42));
    // Highlighted and selected share one background node, which is why two backgrounds remain as
    // children once the icon is gone.
    EXPECT_EQ(button->getBackgroundForState(engine::ControlState::Highlighted),
              button->getBackgroundForState(engine::ControlState::Selected));

    button->setImage(nullptr);
    EXPECT_EQ(button->getIcon(), nullptr);
    EXPECT_EQ(button->getChildrenCount(), 2u); // the two backgrounds
}

TEST_F(ButtonsTest, RoundButtonFaceSitsSixPointsLowerWhilePressedOrSelected)
{
    struct Case {
        bool highlighted;
        bool selected;
        float y;
    };
    // The resting centre is 42 and the lowered one 36. With both states set the face still drops
    // by six, not twelve.
    const Case cases[] = {{false, false, 42}, {true, false, 36}, {false, true, 36}, {true, true, 36}};
    for (const Case& c : cases) {
        RoundButton* button = RoundButton::create("UI/icon.png");
        // The button is not in the scene, so the setters alone must place the face, without a
        // touch or a frame.
        button->setSelected(c.selected);
        button->setHighlighted(c.highlighted);
        // A later layout keeps the face where the state puts it.
        button->setEnabled(false);
        EXPECT_EQ(button->getBackground()->getPosition(), Point(40, c.y)) << c.highlighted << c.selected;
        EXPECT_EQ(button->getIcon()->getPosition(), Point(40, c.y)) << c.highlighted << c.selected;
    }
}

TEST_F(ButtonsTest, RoundButtonPressedByATouchShowsItsFaceDownAndBackUp)
{
    RoundButton* button = RoundButton::create("UI/icon.png");
    button->setPosition({400, 300});
    scene_->addChild(button);
    touchWorld(Phase::Begin, {400, 300});
    // The same six-point drop, now reached through a real touch.
    EXPECT_EQ(button->getIcon()->getPosition(), Point(40, 36));
    touchWorld(Phase::End, {400, 300});
    EXPECT_EQ(button->getIcon()->getPosition(), Point(40, 42));
}

TEST_F(ButtonsTest, RoundButtonIconShowsTheButtonsOpacity)
{
    RoundButton* button = RoundButton::create("UI/icon.png");
    scene_->addChild(button);
    button->setOpacity(128);
    // The opacity is set on the button alone, so the icon and background must take it from their
    // parent.
    EXPECT_EQ(button->getIcon()->getDisplayedOpacity(), 128);
    EXPECT_EQ(button->getBackground()->getDisplayedOpacity(), 128);
}

} // namespace

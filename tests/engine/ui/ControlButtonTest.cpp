/*
 * Drives a button with simulated touches and checks the events it sends, the state and look it
 * shows, and how it lays itself out. The fixture puts one button in a test scene and adds a
 * handler that records each event together with the highlight at that moment; the tests send
 * touches at fixed points and compare the record. The record is not cleared by itself, so a test
 * that makes several gestures either clears it in between or counts on the running total. The look
 * and layout tests set the button up directly and send no touches.
 */
#include "engine/render/Label.h"
#include "engine/render/NineSliceSprite.h"
#include "engine/ui/ControlButton.h"

#include "UiTestScene.h"

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

using engine::Color3B;
using engine::ControlButton;
using engine::ControlEvent;
using engine::ControlState;
using engine::Node;
using engine::Point;
using engine::Size;

namespace {

// The recorder listens to all of these, so an unwanted event shows up as an extra entry and does
// not go unnoticed.
constexpr ControlEvent kEveryEvent = ControlEvent::TouchDown | ControlEvent::TouchDragInside |
                                     ControlEvent::TouchDragOutside | ControlEvent::TouchDragEnter |
                                     ControlEvent::TouchDragExit | ControlEvent::TouchUpInside |
                                     ControlEvent::TouchUpOutside | ControlEvent::TouchCancel;

// The button below spans (300, 250) to (500, 350) in world points.
constexpr Point kInside{400, 300};
// A second point within the bounds lets a drag move without leaving the button.
constexpr Point kInsideToo{460, 330};
constexpr Point kOutside{700, 500};
// A second point outside tells moving about outside from the move that crosses the edge.
constexpr Point kOutsideToo{100, 50};

// A plain node with only a size, for tests that need to tell backgrounds apart or to see a
// background's own size kept.
Node* sizedNode(float w, float h)
{
    Node* node = Node::create();
    node->setContentSize({w, h});
    return node;
}

} // namespace

// Fixture with one 200 by 100 button and a recorder of its events. The recorder is registered with
// the fixture as its target, so a test can remove it, wholly or for some events, by passing this.
class ControlButtonTest : public UiTestScene {
protected:
    void SetUp() override
    {
        UiTestScene::SetUp();
        button_ = ControlButton::create();
        button_->setPreferredSize({200, 100});
        button_->setPosition({400, 300});
        scene_->addChild(button_);
        button_->addTarget(this, [this](engine::Ref* sender, ControlEvent event) {
            // The highlight is read inside the handler because it changes during a gesture; after
            // the touch has ended it would be false for every entry.
            EXPECT_EQ(sender, button_.get());
            events_.emplace_back(event, button_->isHighlighted());
        }, kEveryEvent);
    }

    // A counted reference, so the button outlives its removal from the scene, even when a handler
    // removes it in the middle of a dispatch.
    engine::RefPtr<ControlButton> button_;
    // Each event with whether the button was highlighted when it was sent.
    std::vector<std::pair<ControlEvent, bool>> events_;
};

TEST_F(ControlButtonTest, PressAndReleaseSendEventsInOrder)
{
    struct Step {
        Phase phase;
        Point at;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        std::vector<std::pair<ControlEvent, bool>> expected;
    };
    // The flag beside each event fixes the order of work: the highlight is switched before the
    // event goes out, so TouchDown and TouchDragEnter see true, while TouchDragExit and both
    // releases see false. Only the move that crosses the edge gives an enter or exit; later moves
    // on the same side are plain drags. A touch that begins outside is never claimed, so moving it
    // in and releasing it there sends nothing.
    const std::vector<Case> cases = {
        {"tap", {{Phase::Begin, kInside}, {Phase::End, kInside}},
         {{ControlEvent::TouchDown, true}, {ControlEvent::TouchUpInside, false}}},
        {"drag inside",
         {{Phase::Begin, kInside}, {Phase::Move, kInsideToo}, {Phase::End, kInsideToo}},
         {{ControlEvent::TouchDown, true}, {ControlEvent::TouchDragInside, true}, {ControlEvent::TouchUpInside, false}}},
        {"release outside",
         {{Phase::Begin, kInside}, {Phase::Move, kOutside}, {Phase::Move, kOutsideToo}, {Phase::End, kOutsideToo}},
         {{ControlEvent::TouchDown, true},
          {ControlEvent::TouchDragExit, false},
          {ControlEvent::TouchDragOutside, false},
          {ControlEvent::TouchUpOutside, false}}},
        {"come back in",
         {{Phase::Begin, kInside}, {Phase::Move, kOutside}, {Phase::Move, kInsideToo}, {Phase::End, kInsideToo}},
         {{ControlEvent::TouchDown, true},
          {ControlEvent::TouchDragExit, false},
          {ControlEvent::TouchDragEnter, true},
          {ControlEvent::TouchUpInside, false}}},
        {"cancel", {{Phase::Begin, kInside}, {Phase::Cancel, kInside}},
         {{ControlEvent::TouchDown, true}, {ControlEvent::TouchCancel, false}}},
        {"begins outside", {{Phase::Begin, kOutside}, {Phase::Move, kInside}, {Phase::End, kInside}}, {}},
    };
    for (const Case& c : cases) {
        // All cases share one button and one record, so each starts with the record empty.
        events_.clear();
        for (const Step& step : c.steps) {
            touch(step.phase, step.at);
        }
        EXPECT_EQ(events_, c.expected) << c.name;
        // Whichever way the touch ended, the button must be back at rest, which is also what the
        // next case starts from.
        EXPECT_FALSE(button_->isHighlighted()) << c.name;
        EXPECT_FALSE(button_->isPushed()) << c.name;
        EXPECT_FLOAT_EQ(button_->getScale(), 1.0f) << c.name;
    }
}

TEST_F(ControlButtonTest, ZoomsWhileHighlightedUnlessTurnedOff)
{
    press(kInside);
    EXPECT_FLOAT_EQ(button_->getScale(), ControlButton::kZoomScale);
    release(kInside);
    EXPECT_FLOAT_EQ(button_->getScale(), 1.0f);

    button_->setZoomOnTouchDown(false);
    press(kInside);
    // Turning the zoom off must leave the highlight working: only the scale stays at 1.
    EXPECT_TRUE(button_->isHighlighted());
    EXPECT_FLOAT_EQ(button_->getScale(), 1.0f);
    release(kInside);
}

TEST_F(ControlButtonTest, TakesNoTouchWhenDisabledHiddenOrOffStage)
{
    // Clears the record first, so the answer is about this tap alone.
    auto tapGivesEvents = [this] {
        events_.clear();
        press(kInside);
        release(kInside);
        return !events_.empty();
    };
    button_->setEnabled(false);
    EXPECT_FALSE(tapGivesEvents());
    button_->setEnabled(true);

    // Hidden through an ancestor.
    Node* holder = Node::create();
    scene_->addChild(holder);
    engine::RefPtr<ControlButton> keep(button_);
    button_->removeFromParent();
    holder->addChild(button_);
    // The button's own visible flag is left alone here, so the touch has to be refused by looking
    // up through its parents.
    holder->setVisible(false);
    EXPECT_FALSE(tapGivesEvents());
    holder->setVisible(true);
    EXPECT_TRUE(tapGivesEvents());

    // Still alive through button_, but no longer part of the scene.
    button_->removeFromParent();
    EXPECT_FALSE(tapGivesEvents());
}

TEST_F(ControlButtonTest, SwallowsTheTouchItClaims)
{
    // A second button under the first, later in priority.
    engine::RefPtr<ControlButton> under = ControlButton::create();
    under->setPreferredSize({200, 100});
    under->setPosition({400, 300});
    // Lower numbers are offered the touch first, so the fixture's button, with its default
    // priority, comes before this one.
    under->setTouchPriority(5);
    scene_->addChild(under, -1);
    int underTaps = 0;
    under->addTarget(nullptr, [&underTaps](engine::Ref*, ControlEvent) { ++underTaps; }, ControlEvent::TouchUpInside);

    press(kInside);
    release(kInside);
    // One tap gives two events, TouchDown and TouchUpInside.
    EXPECT_EQ(events_.size(), 2u);
    EXPECT_EQ(underTaps, 0);

    // Now 10 against 5, so the button underneath claims the touch although it is drawn below. The
    // record is not cleared, so a count still at 2 means the upper button received nothing.
    button_->setTouchPriority(10);
    press(kInside);
    release(kInside);
    EXPECT_EQ(events_.size(), 2u);
    EXPECT_EQ(underTaps, 1);
}

TEST_F(ControlButtonTest, HandlersMayChangeTheButtonWhileItDispatches)
{
    // The first two only lend their addresses as target keys, so that each handler can be removed
    // separately.
    int mutator = 0, other = 0;
    int otherCalls = 0, laterCalls = 0;
    // Added before the handler for other, so it runs first and can remove that one while the same
    // event is still being sent.
    button_->addTarget(&mutator, [&](engine::Ref*, ControlEvent) {
        button_->removeTarget(&other, ControlEvent::TouchUpInside);
        button_->addTarget(nullptr, [&laterCalls](engine::Ref*, ControlEvent) { ++laterCalls; },
                           ControlEvent::TouchUpInside);
        // Takes the button out of the scene while it is still calling handlers; the fixture's
        // reference keeps it alive until the dispatch is over.
        button_->removeFromParent();
    }, ControlEvent::TouchUpInside);
    button_->addTarget(&other, [&otherCalls](engine::Ref*, ControlEvent) { ++otherCalls; },
                       ControlEvent::TouchDown | ControlEvent::TouchUpInside);

    press(kInside);
    EXPECT_EQ(otherCalls, 1);
    release(kInside);
    // Removed by an earlier handler of the same dispatch: not called. Added
    // during it: called from the next dispatch on.
    EXPECT_EQ(otherCalls, 1);
    EXPECT_EQ(laterCalls, 0);
    EXPECT_EQ(button_->getParent(), nullptr);
    EXPECT_EQ(events_.back(), std::make_pair(ControlEvent::TouchUpInside, false));

    // Removing some events of a target keeps its others.
    scene_->addChild(button_);
    // Without this the next release would change the handlers and detach the button again.
    button_->removeTarget(&mutator, kEveryEvent);
    // Leaves the recorder its other events, so only the release is recorded below.
    button_->removeTarget(this, ControlEvent::TouchDown);
    events_.clear();
    press(kInside);
    release(kInside);
    EXPECT_EQ(events_, (std::vector<std::pair<ControlEvent, bool>>{{ControlEvent::TouchUpInside, false}}));
    // The handler for other lost only TouchUpInside, so the second press reaches it through
    // TouchDown and makes the count 2.
    EXPECT_EQ(otherCalls, 2);
    EXPECT_EQ(laterCalls, 1);

    button_->removeAllTargets();
    events_.clear();
    press(kInside);
    release(kInside);
    EXPECT_TRUE(events_.empty());
}

TEST_F(ControlButtonTest, ShowsTheLookOfItsStateFallingBackToNormal)
{
    Node* normal = sizedNode(10, 10);
    Node* highlighted = sizedNode(10, 10);
    Node* selected = sizedNode(10, 10);
    button_->setBackgroundForState(normal, ControlState::Normal);
    button_->setBackgroundForState(highlighted, ControlState::Highlighted);
    button_->setBackgroundForState(selected, ControlState::Selected);
    const Color3B grey{179, 179, 179}, gold{222, 193, 0};
    button_->setTitleForState("Off", ControlState::Normal);
    button_->setTitleColorForState(grey, ControlState::Normal);
    // No title is set for the highlighted state, which is what makes the last case below fall
    // back.
    button_->setTitleForState("On", ControlState::Selected);
    button_->setTitleColorForState(gold, ControlState::Selected);
    ASSERT_NE(button_->getTitleLabel(), nullptr);

    struct Case {
        bool enabled, selected, highlighted;
        ControlState state;
        Node* background;
        const char* title;
        Color3B color;
    };
    // When several flags are set, highlighted wins over selected, and selected wins over disabled.
    // A state without a look of its own takes the normal one, not that of another flag: the last
    // case is selected and highlighted, has its own background, but shows "Off" in grey and not
    // "On". The disabled state has nothing set, so both its parts are the normal ones.
    const Case cases[] = {
        {true, false, false, ControlState::Normal, normal, "Off", grey},
        {true, true, false, ControlState::Selected, selected, "On", gold},
        // A disabled toggle still shows whether it is on.
        {false, true, false, ControlState::Selected, selected, "On", gold},
        {false, false, false, ControlState::Disabled, normal, "Off", grey},
        {true, true, true, ControlState::Highlighted, highlighted, "Off", grey},
    };
    for (const Case& c : cases) {
        // All three flags are set in every round, so nothing carries over from the case before.
        button_->setEnabled(c.enabled);
        button_->setSelected(c.selected);
        button_->setHighlighted(c.highlighted);
        EXPECT_EQ(button_->getState(), c.state);
        EXPECT_EQ(button_->getBackground(), c.background);
        for (Node* background : {normal, highlighted, selected}) {
            // Exactly one background may show at a time; a forgotten one would be drawn over or
            // under the right one.
            EXPECT_EQ(background->isVisible(), background == c.background) << c.title;
        }
        EXPECT_EQ(button_->getTitleLabel()->getString(), c.title);
        EXPECT_EQ(button_->getTitleLabel()->getColor(), c.color) << c.title;
    }
}

TEST_F(ControlButtonTest, LaysOutBackgroundsAndTitleAtItsSize)
{
    engine::NineSliceSprite* up = engine::NineSliceSprite::create();
    engine::NineSliceSprite* down = engine::NineSliceSprite::create();
    button_->setBackgroundForState(up, ControlState::Normal);
    button_->setBackgroundForState(down, ControlState::Highlighted);
    EXPECT_EQ(button_->getContentSize(), Size(200, 100));
    // The hidden background has to be laid out as well, or it would appear at the wrong size on
    // the first press. Its position is the middle of the 200 by 100 button.
    for (engine::NineSliceSprite* background : {up, down}) {
        EXPECT_EQ(background->getPreferredSize(), Size(200, 100));
        EXPECT_EQ(background->getPosition(), Point(100, 50));
    }
    button_->setPreferredSize({120, 80});
    EXPECT_EQ(up->getPreferredSize(), Size(120, 80));
    // The button stays centred on (400, 300) when it is resized: 400 - 120 / 2 = 340 and 300 - 80
    // / 2 = 260.
    EXPECT_EQ(button_->getBoundingBox().origin, Point(340, 260));

    // Without a preferred size or title the background keeps its own size.
    engine::RefPtr<ControlButton> plain = ControlButton::create(sizedNode(30, 40));
    EXPECT_EQ(plain->getContentSize(), Size(30, 40));
}

TEST_F(ControlButtonTest, GrowsToHoldALongTitle)
{
    const char* font = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    // The sizes below need real glyphs, so the test is skipped and does not fail where the font is
    // absent.
    if (!std::filesystem::exists(font)) {
        GTEST_SKIP() << "no DejaVu font installed";
    }
    engine::RefPtr<ControlButton> button = ControlButton::create("A fairly long title", font, 40);
    ASSERT_NE(button, nullptr);
    engine::Label* title = button->getTitleLabel();
    ASSERT_NE(title, nullptr);
    Size text = title->getContentSize();
    // An empty measurement would let the size check below pass on the margins alone.
    ASSERT_GT(text.width, 0);
    // The button adds 24 to the width of the text and 12 to its height.
    EXPECT_EQ(button->getContentSize(), Size(text.width + 24, text.height + 12));
    EXPECT_EQ(title->getPosition(), Point(button->getContentSize().width / 2, button->getContentSize().height / 2));

    // A caller that shrinks the label and lays out again keeps its size.
    button->setPreferredSize({1000, 10});
    title->setFontSize(20);
    // The font size was changed on the label itself, so the button is told to measure again, and
    // it must not put the old font size back.
    button->needsLayout();
    EXPECT_FLOAT_EQ(title->getFontSize(), 20);
    EXPECT_FLOAT_EQ(button->getContentSize().width, 1000);
    EXPECT_FLOAT_EQ(button->getContentSize().height, title->getContentSize().height + 12);
}

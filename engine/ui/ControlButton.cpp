/*
 * Runs a button whose look follows from three flags. The setters for titles, backgrounds, size and
 * state store their value and call needsLayout(), which gets the current state from getState(),
 * falls back to the Normal slot where that state has nothing, and passes the result to the label
 * and the backgrounds. The touch callbacks follow one claimed touch, change the highlight and hand
 * events to sendActionsForEvents(). The button is registered for touches from onEnter() to
 * onExit().
 */
#include "engine/ui/ControlButton.h"

#include "engine/input/Touch.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/Label.h"
#include "engine/render/NineSliceSprite.h"
#include "engine/scene/Director.h"

#include <algorithm>

namespace engine {

namespace {

// Index of a state in the per-state arrays. The enum's values must run from 0 without gaps and
// stay below kControlStateCount, or the index leaves the array.
constexpr std::size_t slot(ControlState state)
{
    return static_cast<std::size_t>(state);
}

// Backgrounds sit below everything else the button holds, the title above.
constexpr int kBackgroundZ = -1;
constexpr int kTitleZ = 1;

// The order in which sendActionsForEvents() goes through a set of events; an event not listed here
// would reach no handler.
constexpr ControlEvent kAllEvents[] = {
    ControlEvent::TouchDown,      ControlEvent::TouchDragInside, ControlEvent::TouchDragOutside,
    ControlEvent::TouchDragEnter, ControlEvent::TouchDragExit,   ControlEvent::TouchUpInside,
    ControlEvent::TouchUpOutside, ControlEvent::TouchCancel,
};

} // namespace

ControlButton* ControlButton::create()
{
    return create(nullptr, nullptr);
}

ControlButton* ControlButton::create(const std::string& title, const std::string& fontFile, float fontSize)
{
    Label* label = Label::create(title, fontFile, fontSize);
    return label ? create(label, nullptr) : nullptr;
}

ControlButton* ControlButton::create(Node* background)
{
    return create(nullptr, background);
}

ControlButton* ControlButton::create(Label* title, Node* background)
{
    auto* button = new ControlButton();
    if (!button->initWithTitleAndBackground(title, background)) {
        delete button;
        return nullptr;
    }
    button->autorelease();
    return button;
}

bool ControlButton::initWithTitleAndBackground(Label* title, Node* background)
{
    if (!Node::init()) {
        return false;
    }
    setAnchorPoint({0.5f, 0.5f});
    // Opacity and tint of the button reach its title and backgrounds.
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    if (title) {
        setTitleLabel(title);
    }
    if (background) {
        setBackgroundForState(background, ControlState::Normal);
    }
    needsLayout();
    return true;
}

ControlButton::~ControlButton()
{
    unregisterTouches();
}

// Events.

void ControlButton::addTarget(const void* target, Handler handler, ControlEvent events)
{
    // An empty handler is dropped here, since calling an empty std::function throws.
    if (handler) {
        entries_.push_back(std::make_shared<Entry>(Entry{target, std::move(handler), events}));
    }
}

// Clears the given bits and erases an entry once none is left. An entry for TouchDown |
// TouchUpInside holds 1 | 32 = 33; removing TouchDown leaves 32, and removing TouchUpInside as
// well leaves 0. The bits are cleared on the shared entry, so a dispatch that is still going
// through its snapshot skips it too.
void ControlButton::removeTarget(const void* target, ControlEvent events)
{
    for (auto& entry : entries_) {
        if (entry->target == target) {
            entry->events = static_cast<ControlEvent>(static_cast<unsigned>(entry->events) &
                                                      ~static_cast<unsigned>(events));
        }
    }
    std::erase_if(entries_, [](const auto& entry) { return static_cast<unsigned>(entry->events) == 0; });
}

void ControlButton::removeAllTargets()
{
    for (auto& entry : entries_) {
        entry->events = ControlEvent{};
    }
    entries_.clear();
}

void ControlButton::sendActionsForEvents(ControlEvent events)
{
    // A handler may drop the last other reference to the button; this one keeps it alive until the
    // loops end.
    RefPtr<ControlButton> keep(this);
    for (ControlEvent event : kAllEvents) {
        if (!containsEvent(events, event)) {
            continue;
        }
        // A handler may change the list; the snapshot keeps the order, and
        // an entry removed meanwhile has lost its events.
        std::vector<std::shared_ptr<Entry>> snapshot = entries_;
        for (const auto& entry : snapshot) {
            if (containsEvent(entry->events, event)) {
                entry->handler(this, event);
            }
        }
    }
}

// State.

ControlState ControlButton::getState() const
{
    if (highlighted_) {
        return ControlState::Highlighted;
    }
    if (selected_) {
        return ControlState::Selected;
    }
    return enabled_ ? ControlState::Normal : ControlState::Disabled;
}

void ControlButton::setEnabled(bool enabled)
{
    enabled_ = enabled;
    needsLayout();
}

void ControlButton::setSelected(bool selected)
{
    selected_ = selected;
    needsLayout();
}

void ControlButton::setHighlighted(bool highlighted)
{
    highlighted_ = highlighted;
    if (zoomOnTouchDown_) {
        // The scale is set outright, not multiplied, so with zoom on, a scale set from outside
        // lasts only until the next highlight change.
        setScale(highlighted ? kZoomScale : 1.0f);
    }
    needsLayout();
}

void ControlButton::setZoomOnTouchDown(bool zoom)
{
    zoomOnTouchDown_ = zoom;
    if (!zoom) {
        setScale(1);
    }
}

void ControlButton::setPreferredSize(const Size& size)
{
    preferredSize_ = size;
    needsLayout();
}

void ControlButton::setMargins(float horizontal, float vertical)
{
    marginH_ = horizontal;
    marginV_ = vertical;
    needsLayout();
}

// Title.

template <class T>
const std::optional<T>& ControlButton::lookup(const PerState<T>& values, ControlState state)
{
    // An own value counts as set even when it is an empty string: a state given an empty title
    // shows none and does not fall back to Normal. The result is an empty optional when neither
    // slot is set.
    const std::optional<T>& own = values[slot(state)];
    return own ? own : values[slot(ControlState::Normal)];
}

void ControlButton::setTitleForState(const std::string& title, ControlState state)
{
    titles_[slot(state)] = title;
    needsLayout();
}

const std::string& ControlButton::getTitleForState(ControlState state) const
{
    static const std::string none;
    const auto& title = lookup(titles_, state);
    return title ? *title : none;
}

void ControlButton::setTitleColorForState(const Color3B& color, ControlState state)
{
    titleColors_[slot(state)] = color;
    needsLayout();
}

Color3B ControlButton::getTitleColorForState(ControlState state) const
{
    const auto& color = lookup(titleColors_, state);
    return color ? *color : Color3B{255, 255, 255};
}

void ControlButton::setTitleTTFForState(const std::string& fontFile, ControlState state)
{
    titleFonts_[slot(state)] = fontFile;
    needsLayout();
}

const std::string& ControlButton::getTitleTTFForState(ControlState state) const
{
    static const std::string none;
    const auto& font = lookup(titleFonts_, state);
    return font ? *font : (titleLabel_ ? titleLabel_->getFontName() : none);
}

void ControlButton::setTitleTTFSizeForState(float points, ControlState state)
{
    titleSizes_[slot(state)] = points;
    needsLayout();
}

float ControlButton::getTitleTTFSizeForState(ControlState state) const
{
    const auto& size = lookup(titleSizes_, state);
    return size ? *size : (titleLabel_ ? titleLabel_->getFontSize() : kDefaultTitleSize);
}

void ControlButton::setTitleLabel(Label* label)
{
    if (label == titleLabel_) {
        return;
    }
    if (titleLabel_) {
        removeChild(titleLabel_);
    }
    titleLabel_ = label;
    if (label) {
        // needsLayout() writes the stored title into the label, so the label's own text has to be
        // stored first or it would be overwritten.
        titles_[slot(ControlState::Normal)] = label->getString();
        if (label->getParent()) {
            // titleLabel_ already holds a reference, so the label survives leaving its old parent.
            label->removeFromParentAndCleanup(false);
        }
        addChild(label, kTitleZ);
    }
    needsLayout();
}

void ControlButton::ensureTitleLabel()
{
    // The label is made when the first title appears, in the state's font.
    ControlState state = getState();
    // Only the current state's title counts: one set for Highlighted alone makes no label until
    // the button is highlighted.
    if (titleLabel_ || getTitleForState(state).empty()) {
        return;
    }
    const auto& font = lookup(titleFonts_, state);
    const auto& size = lookup(titleSizes_, state);
    Label* label = Label::create("", font ? *font : std::string(), size ? *size : kDefaultTitleSize);
    if (label) {
        // setTitleLabel() would not do here: it stores the new label's empty text as the Normal
        // title and calls needsLayout() again from within needsLayout().
        titleLabel_ = label;
        addChild(label, kTitleZ);
    }
}

// Backgrounds.

void ControlButton::setBackgroundForState(Node* background, ControlState state)
{
    RefPtr<Node>& held = backgrounds_[slot(state)];
    if (background == held) {
        return;
    }
    RefPtr<Node> old = held;
    held = background;
    // A background shared by several states stays a child until the last
    // state lets go of it.
    bool oldStillUsed = std::any_of(backgrounds_.begin(), backgrounds_.end(),
                                    [&old](const RefPtr<Node>& b) { return b == old; });
    if (old && !oldStillUsed) {
        removeChild(old);
    }
    // A node already used for another state is a child by now and must not be added again.
    if (background && background->getParent() != this) {
        if (background->getParent()) {
            background->removeFromParentAndCleanup(false);
        }
        addChild(background, kBackgroundZ);
    }
    needsLayout();
}

Node* ControlButton::getBackgroundForState(ControlState state) const
{
    const RefPtr<Node>& own = backgrounds_[slot(state)];
    return own ? own.get() : backgrounds_[slot(ControlState::Normal)].get();
}

Node* ControlButton::getBackground() const
{
    return getBackgroundForState(getState());
}

// Layout.

void ControlButton::needsLayout()
{
    ControlState state = getState();
    ensureTitleLabel();

    Size size = preferredSize_;
    if (titleLabel_) {
        const std::string& title = getTitleForState(state);
        if (const auto& font = lookup(titleFonts_, state)) {
            titleLabel_->setFontName(*font);
        }
        if (const auto& points = lookup(titleSizes_, state)) {
            titleLabel_->setFontSize(*points);
        }
        titleLabel_->setString(title);
        // Unlike font and size, the colour is set on each layout, white when none is stored, so a
        // colour set straight on the label does not last.
        titleLabel_->setColor(getTitleColorForState(state));
        titleLabel_->setVisible(!title.empty());
        if (!title.empty()) {
            const Size& text = titleLabel_->getContentSize();
            // With a preferred size of 100 x 30, margins of 12 and 6 and a text of 90 x 20, the
            // width becomes max(100, 90 + 24) = 114 and the height max(30, 20 + 12) = 32.
            size.width = std::max(size.width, text.width + 2 * marginH_);
            size.height = std::max(size.height, text.height + 2 * marginV_);
        }
    }

    Node* shown = getBackground();
    // The background decides only when both sides are still zero or less; a preferred size of 100
    // x 0 without a title stays 100 x 0.
    if (shown && size.width <= 0 && size.height <= 0) {
        size = shown->getContentSize();
    }
    setContentSize(size);
    Point centre(size.width / 2, size.height / 2);
    for (const RefPtr<Node>& background : backgrounds_) {
        if (!background) {
            continue;
        }
        if (auto* nineSlice = dynamic_cast<NineSliceSprite*>(background.get())) {
            nineSlice->setPreferredSize(size);
        }
        background->setIgnoreAnchorPointForPosition(false);
        background->setAnchorPoint({0.5f, 0.5f});
        background->setPosition(centre);
        // Compares nodes, not slots, so a background shared by several states is shown in each of
        // them.
        background->setVisible(background == shown);
    }
    if (titleLabel_) {
        titleLabel_->setAnchorPoint({0.5f, 0.5f});
        titleLabel_->setPosition(centre);
    }
}

// Touches.

bool ControlButton::canTakeTouches() const
{
    if (!enabled_ || !isRunning()) {
        return false;
    }
    // A hidden ancestor hides the button without changing the button's own flag, so the whole
    // chain is checked.
    for (const Node* node = this; node; node = node->getParent()) {
        if (!node->isVisible()) {
            return false;
        }
    }
    return true;
}

bool ControlButton::isTouchInside(const Touch* touch) const
{
    return Rect({0, 0}, getContentSize()).containsPoint(convertToNodeSpace(touch->getLocation()));
}

bool ControlButton::onTouchBegan(Touch* touch)
{
    // A second finger is refused while touch_ is set, so the button follows one touch from press
    // to release.
    if (touch_ || !canTakeTouches() || !isTouchInside(touch)) {
        return false;
    }
    RefPtr<ControlButton> keep(this);
    touch_ = touch;
    setHighlighted(true);
    sendActionsForEvents(ControlEvent::TouchDown);
    return true;
}

void ControlButton::onTouchMoved(Touch* touch)
{
    if (touch != touch_) {
        return;
    }
    RefPtr<ControlButton> keep(this);
    // Disabled during the press: the highlight goes, but touch_ stays claimed and no event is
    // sent. If the button is enabled again with the finger inside, the next move sends
    // TouchDragEnter.
    if (!enabled_) {
        if (highlighted_) {
            setHighlighted(false);
        }
        return;
    }
    // highlighted_ serves as the memory of whether the finger was inside at the last move.
    // Pressing, sliding out, moving on outside and coming back sends TouchDown, TouchDragExit,
    // TouchDragOutside and TouchDragEnter.
    bool inside = isTouchInside(touch);
    if (inside && !highlighted_) {
        setHighlighted(true);
        sendActionsForEvents(ControlEvent::TouchDragEnter);
    } else if (inside) {
        sendActionsForEvents(ControlEvent::TouchDragInside);
    } else if (highlighted_) {
        setHighlighted(false);
        sendActionsForEvents(ControlEvent::TouchDragExit);
    } else {
        sendActionsForEvents(ControlEvent::TouchDragOutside);
    }
}

void ControlButton::onTouchEnded(Touch* touch)
{
    if (touch != touch_) {
        return;
    }
    RefPtr<ControlButton> keep(this);
    // Cleared before any handler runs, so isPushed() is already false there and the button can
    // claim a new touch.
    touch_ = nullptr;
    if (highlighted_) {
        setHighlighted(false);
    }
    if (enabled_) {
        sendActionsForEvents(isTouchInside(touch) ? ControlEvent::TouchUpInside : ControlEvent::TouchUpOutside);
    }
}

void ControlButton::onTouchCancelled(Touch* touch)
{
    if (touch != touch_) {
        return;
    }
    RefPtr<ControlButton> keep(this);
    touch_ = nullptr;
    if (highlighted_) {
        setHighlighted(false);
    }
    if (enabled_) {
        sendActionsForEvents(ControlEvent::TouchCancel);
    }
}

void ControlButton::setTouchPriority(int priority)
{
    touchPriority_ = priority;
    // The priority is handed over when the delegate is added, so a new one needs a fresh
    // registration; off stage, onEnter() will use the stored value.
    if (registered_) {
        unregisterTouches();
        registerTouches();
    }
}

void ControlButton::registerTouches()
{
    if (!registered_) {
        Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, touchPriority_, true);
        registered_ = true;
    }
}

void ControlButton::unregisterTouches()
{
    // The flag lets a second call skip the dispatcher, as when the destructor runs after onExit().
    if (registered_) {
        Director::getInstance()->getTouchDispatcher()->removeDelegate(this);
        registered_ = false;
    }
    touch_ = nullptr;
}

void ControlButton::onEnter()
{
    Node::onEnter();
    registerTouches();
}

void ControlButton::onExit()
{
    unregisterTouches();
    // A press cut short by leaving the stage must not leave the button down.
    if (highlighted_) {
        setHighlighted(false);
    }
    Node::onExit();
}

} // namespace engine

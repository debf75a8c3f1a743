#pragma once

#include "engine/base/Color3B.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Size.h"
#include "engine/input/TouchDelegate.h"
#include "engine/scene/Node.h"
#include "engine/ui/ControlEvent.h"
#include "engine/ui/ControlState.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Label;
class Touch;

// A button: a title label over a background node, both chosen per state.
//
// State shown: highlighted (while pressed) over selected over disabled over
// normal. A disabled button that is selected therefore shows its selected
// look, as an on/off toggle that takes no touches of its own needs.
//
// Size: the preferred size, grown where needed to hold the title plus the
// margins; with neither, the background's own size. A NineSliceSprite
// background is stretched to the size; any other node keeps its own size
// and is centred. The title is centred too. Every change of state, title or
// background lays the button out again (needsLayout()).
//
// Events: handlers registered with addTarget() for a set of ControlEvents
// are called with the button and the single event, in registration order.
// Handlers may add or remove handlers and remove the button from the tree.
//
// Touches: while on the stage, the button is a targeted touch delegate that
// claims (and swallows) one touch at a time that goes down inside it while
// it is enabled and it and all its ancestors are visible.
class ControlButton : public Node, public TouchDelegate {
public:
    using Handler = std::function<void(Ref* sender, ControlEvent event)>;

    // Scale while highlighted when zoom on touch is on.
    static constexpr float kZoomScale = 1.1f;
    // Title point size when no size was given.
    static constexpr float kDefaultTitleSize = 12;

    // No title and no background.
    static ControlButton* create();
    // A title label in the TTF font (a file name) at fontSize points.
    static ControlButton* create(const std::string& title, const std::string& fontFile, float fontSize);
    // Either may be null.
    static ControlButton* create(Label* title, Node* background);
    static ControlButton* create(Node* background);
    virtual bool initWithTitleAndBackground(Label* title, Node* background);

    // Events.
    // target identifies the handler for removeTarget(); it is not retained.
    void addTarget(const void* target, Handler handler, ControlEvent events);
    // Drops the events from every handler of target.
    void removeTarget(const void* target, ControlEvent events);
    void removeAllTargets();
    // Calls the handlers of each event in events (in the enum's order).
    void sendActionsForEvents(ControlEvent events);

    // State.
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    virtual void setSelected(bool selected);
    bool isSelected() const { return selected_; }
    virtual void setHighlighted(bool highlighted);
    bool isHighlighted() const { return highlighted_; }
    ControlState getState() const;
    // Grows to kZoomScale while highlighted; on by default.
    void setZoomOnTouchDown(bool zoom);
    bool getZoomOnTouchDown() const { return zoomOnTouchDown_; }
    // True while a touch that began on the button is down.
    bool isPushed() const { return touch_ != nullptr; }

    // Size.
    virtual void setPreferredSize(const Size& size);
    const Size& getPreferredSize() const { return preferredSize_; }
    // Room kept around the title on each side, in points (12 and 6 unless set).
    void setMargins(float horizontal, float vertical);
    float getHorizontalMargin() const { return marginH_; }
    float getVerticalMargin() const { return marginV_; }

    // Title. The one title label shows the current state's text, colour,
    // font and size; a font or size never set per state leaves the label's
    // own (so a caller may resize the label and lay the button out again).
    void setTitleForState(const std::string& title, ControlState state);
    const std::string& getTitleForState(ControlState state) const;
    void setTitleColorForState(const Color3B& color, ControlState state);
    Color3B getTitleColorForState(ControlState state) const;
    void setTitleTTFForState(const std::string& fontFile, ControlState state);
    const std::string& getTitleTTFForState(ControlState state) const;
    void setTitleTTFSizeForState(float points, ControlState state);
    float getTitleTTFSizeForState(ControlState state) const;
    // Null until a title exists.
    Label* getTitleLabel() const { return titleLabel_; }
    // Replaces the title label; its text becomes the normal state's title.
    void setTitleLabel(Label* label);

    // Backgrounds (null removes a state's own background).
    void setBackgroundForState(Node* background, ControlState state);
    Node* getBackgroundForState(ControlState state) const;
    // The background shown now, or null.
    Node* getBackground() const;

    virtual void needsLayout();

    // Touches.
    // Priority of the targeted delegate (lower first); 0 by default.
    void setTouchPriority(int priority);
    int getTouchPriority() const { return touchPriority_; }
    bool isTouchInside(const Touch* touch) const;

    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;

    void onEnter() override;
    void onExit() override;

protected:
    ControlButton() = default;
    ~ControlButton() override;

private:
    struct Entry {
        const void* target;
        Handler handler;
        ControlEvent events;
    };
    template <class T>
    using PerState = std::array<std::optional<T>, kControlStateCount>;

    template <class T>
    static const std::optional<T>& lookup(const PerState<T>& values, ControlState state);
    bool canTakeTouches() const;
    void registerTouches();
    void unregisterTouches();
    void ensureTitleLabel();

    PerState<std::string> titles_;
    PerState<Color3B> titleColors_;
    PerState<std::string> titleFonts_;
    PerState<float> titleSizes_;
    std::array<RefPtr<Node>, kControlStateCount> backgrounds_;
    RefPtr<Label> titleLabel_;

    // Handlers are shared so a dispatch in progress survives their removal.
    std::vector<std::shared_ptr<Entry>> entries_;

    bool enabled_ = true;
    bool selected_ = false;
    bool highlighted_ = false;
    bool zoomOnTouchDown_ = true;
    Size preferredSize_;
    float marginH_ = 12;
    float marginV_ = 6;

    int touchPriority_ = 0;
    bool registered_ = false;
    Touch* touch_ = nullptr; // claimed touch, not retained (the dispatcher holds it)
};

} // namespace engine

#pragma once

#include "engine/base/AffineTransform.h"
#include "engine/base/Point.h"
#include "engine/base/Rect.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Size.h"
#include "engine/input/TouchDelegate.h"
#include "engine/scene/Node.h"

namespace engine {

class Renderer;
class ScrollViewDelegate;
class Touch;

// A window onto a larger container node that the player drags around.
//
// The scroll view's own content size is its view size: the rectangle, from
// its bottom-left corner, through which the container is seen. The container
// is a child placed at the content offset (its bottom-left corner in the
// view's space); offsets run from minContainerOffset() to (0, 0) on each
// scrolling axis. A container smaller than the view sits at the view's left
// and top edges.
//
// Dragging moves the container along the enabled axes; beyond the bounds it
// moves at half speed when bounceable, and a release keeps it gliding,
// slowing down, then bounces it back inside the bounds. Without bouncing it
// stops at the bounds.
//
// Children draw clipped to the view's rectangle in world space (its bounding
// box when an ancestor rotates), so content that straddles the view's edge
// is cut there rather than drawn over what surrounds the view.
//
// Touches: a targeted touch delegate that claims one touch at a time that
// begins inside the view while the view and all its ancestors are visible;
// it does not swallow, so controls inside can also take the touch.
class ScrollView : public Node, public TouchDelegate {
public:
    enum class Direction { Horizontal, Vertical, Both };

    // Points a touch must travel before the view starts to drag.
    static constexpr float kDragThreshold = 12;
    // Seconds a bounce back or an animated offset change takes.
    static constexpr float kBounceDuration = 0.15f;

    // A view of viewSize onto container (a new empty node when null).
    static ScrollView* create(const Size& viewSize, Node* container = nullptr);
    bool initWithViewSize(const Size& viewSize, Node* container);

    void setViewSize(const Size& size) { setContentSize(size); }
    const Size& getViewSize() const { return getContentSize(); }
    void setContentSize(const Size& size) override;

    Node* getContainer() const { return container_; }
    // Replaces the container; the offset is kept.
    void setContainer(Node* container);
    void setContainerSize(const Size& size);
    const Size& getContainerSize() const;

    void setDirection(Direction direction) { direction_ = direction; }
    Direction getDirection() const { return direction_; }
    void setBounceable(bool bounceable) { bounceable_ = bounceable; }
    bool isBounceable() const { return bounceable_; }

    // Moves the container; with animated it eases there over kBounceDuration.
    // Not clamped, so a caller can place it anywhere.
    void setContentOffset(const Point& offset, bool animated = false);
    void setContentOffsetInDuration(const Point& offset, float seconds);
    Point getContentOffset() const;
    // The lowest offset on each axis (the container's far edge at the view's
    // edge); the highest is maxContainerOffset().
    Point minContainerOffset() const;
    Point maxContainerOffset() const;

    // Scales the container about its origin, clamped to [min, max] (both 1
    // unless set).
    void setZoomScale(float scale);
    float getZoomScale() const;
    void setMinScale(float scale) { minScale_ = scale; }
    void setMaxScale(float scale) { maxScale_ = scale; }

    void setDelegate(ScrollViewDelegate* delegate) { delegate_ = delegate; }
    ScrollViewDelegate* getDelegate() const { return delegate_; }

    // Touch handling, on while enabled (the default) and running.
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    // Priority of the targeted delegate (lower first); 0 by default.
    void setTouchPriority(int priority);
    int getTouchPriority() const { return touchPriority_; }
    // True while a touch drags the container.
    bool isDragging() const { return dragging_; }
    // True once the current touch has moved past kDragThreshold.
    bool isTouchMoved() const { return touchMoved_; }
    // True while a glide or an animated offset change runs.
    bool isScrolling() const { return gliding_ || animating_; }

    // The view's rectangle in world space.
    Rect getViewRect() const;
    // True when the node's bounding box (a descendant of the container)
    // meets the view's rectangle.
    bool isNodeVisible(const Node* node) const;

    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;

    void onEnter() override;
    void onExit() override;
    // Also ends any glide or animation (their update is unscheduled).
    void cleanup() override;
    void update(float dt) override;
    // Draws the children clipped to the view's rectangle.
    void visit(Renderer& renderer, const AffineTransform& parentToWorld) override;

protected:
    ScrollView() = default;
    ~ScrollView() override;

    // Called whenever the offset or the zoom changed; tells the delegate.
    virtual void onScrolled();
    // True when the touch is down inside the view and the view can take it.
    bool isTouchInView(const Touch* touch) const;
    // The touch this view follows, or null.
    Touch* trackedTouch() const { return touch_; }
    // The offset moved inside the bounds.
    Point clampOffset(const Point& offset) const;

private:
    void registerTouches();
    void unregisterTouches();
    bool canTakeTouches() const;
    // Eases to the clamped offset when out of bounds.
    void bounceBack();
    void startAnimation(const Point& target, float seconds);
    void updateSchedule();

    RefPtr<Node> container_;
    ScrollViewDelegate* delegate_ = nullptr;
    Direction direction_ = Direction::Both;
    bool bounceable_ = true;
    float minScale_ = 1;
    float maxScale_ = 1;

    bool touchEnabled_ = true;
    bool registered_ = false;
    int touchPriority_ = 0;
    Touch* touch_ = nullptr;  // claimed touch, not retained (the dispatcher holds it)
    Point touchStart_;        // where the touch began, in this view's space
    bool touchMoved_ = false;
    bool dragging_ = false;

    // Glide after a release: points moved per 1/60 s, decaying.
    bool gliding_ = false;
    Point glideVelocity_;
    // Animated offset change.
    bool animating_ = false;
    Point animFrom_, animTo_;
    float animElapsed_ = 0, animDuration_ = 0;
    bool updateScheduled_ = false;
};

} // namespace engine

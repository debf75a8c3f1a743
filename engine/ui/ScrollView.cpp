/*
 * Moves a container node inside a clipped view; the container's position is the scroll offset.
 * Three things move it: a dragging finger, a glide of decaying speed after release, and a timed
 * animation, which also brings content back into its bounds. A newly claimed touch ends the last
 * two. updateSchedule() keeps update() scheduled while a glide or an animation is active, and
 * after each step onScrolled() tells the delegate.
 */
#include "engine/ui/ScrollView.h"

#include "engine/input/Touch.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/ui/ScrollViewDelegate.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// A glide loses this share of its speed every 1/60 s.
constexpr float kGlideDecayPerStep = 0.95f;
// A glide stops below this speed (points per 1/60 s) ...
constexpr float kGlideStopSpeed = 0.5f;
// ... or once it overshoots the bounds by this share of the view size.
constexpr float kOvershootRatio = 0.2f;

} // namespace

ScrollView* ScrollView::create(const Size& viewSize, Node* container)
{
    auto* view = new ScrollView();
    if (!view->initWithViewSize(viewSize, container)) {
        delete view;
        return nullptr;
    }
    view->autorelease();
    return view;
}

bool ScrollView::initWithViewSize(const Size& viewSize, Node* container)
{
    if (!Node::init()) {
        return false;
    }
    setContainer(container ? container : Node::create());
    setContentSize(viewSize);
    return container_ != nullptr;
}

ScrollView::~ScrollView()
{
    unregisterTouches();
}

void ScrollView::setContentSize(const Size& size)
{
    Node::setContentSize(size);
    onScrolled();
}

void ScrollView::setContainer(Node* container)
{
    if (!container || container == container_) {
        return;
    }
    Point offset;
    if (container_) {
        offset = container_->getPosition();
        removeChild(container_);
    }
    container_ = container;
    container_->setIgnoreAnchorPointForPosition(false);
    // With the anchor at its lower left corner the container's position is the offset itself,
    // which the bounds below count on.
    container_->setAnchorPoint({0, 0});
    container_->setPosition(offset);
    addChild(container_);
}

void ScrollView::setContainerSize(const Size& size)
{
    container_->setContentSize(size);
}

const Size& ScrollView::getContainerSize() const
{
    return container_->getContentSize();
}

Point ScrollView::getContentOffset() const
{
    return container_->getPosition();
}

// Lowest offset on each axis. With a view of 100 x 200 and content of 300 x 500 at zoom 1 it is
// (-200, -300), where the right and top ends of the content show.
Point ScrollView::minContainerOffset() const
{
    const Size& view = getViewSize();
    float zoom = getZoomScale();
    const Size& content = getContainerSize();
    // Horizontally short content stays at the left edge, vertically short
    // content at the top edge (where a list begins).
    return {std::min(0.0f, view.width - content.width * zoom), view.height - content.height * zoom};
}

// Short content gets the same y as from minContainerOffset(), which pins it: a height of 50 in a
// view of 200 gives 150 for both. Taller content gets 0, where its lower end shows.
Point ScrollView::maxContainerOffset() const
{
    float zoom = getZoomScale();
    return {0, std::max(0.0f, getViewSize().height - getContainerSize().height * zoom)};
}

Point ScrollView::clampOffset(const Point& offset) const
{
    Point low = minContainerOffset(), high = maxContainerOffset();
    // std::clamp needs low <= high; this holds, as low.x is at most 0 and high.y is at least
    // low.y.
    return {std::clamp(offset.x, low.x, high.x), std::clamp(offset.y, low.y, high.y)};
}

void ScrollView::setContentOffset(const Point& offset, bool animated)
{
    if (animated) {
        startAnimation(offset, kBounceDuration);
        return;
    }
    // A jump cancels the movement in progress, which would overwrite the new position on the next
    // frame. The offset is taken as given, without clamping.
    animating_ = false;
    gliding_ = false;
    updateSchedule();
    container_->setPosition(offset);
    onScrolled();
}

void ScrollView::setContentOffsetInDuration(const Point& offset, float seconds)
{
    // update() divides by the duration, so zero or less jumps instead.
    if (seconds <= 0) {
        setContentOffset(offset, false);
        return;
    }
    startAnimation(offset, seconds);
}

void ScrollView::startAnimation(const Point& target, float seconds)
{
    gliding_ = false;
    animating_ = true;
    animFrom_ = getContentOffset();
    animTo_ = target;
    animElapsed_ = 0;
    animDuration_ = seconds;
    updateSchedule();
}

void ScrollView::setZoomScale(float scale)
{
    // std::clamp needs ordered bounds; if maxScale_ is below minScale_, minScale_ serves as both,
    // so 1 and 0.5 give the range 1 to 1.
    scale = std::clamp(scale, minScale_, std::max(minScale_, maxScale_));
    if (scale == container_->getScale()) {
        return;
    }
    container_->setScale(scale);
    onScrolled();
    if (delegate_) {
        delegate_->scrollViewDidZoom(this);
    }
}

float ScrollView::getZoomScale() const
{
    return container_->getScale();
}

void ScrollView::onScrolled()
{
    if (delegate_) {
        delegate_->scrollViewDidScroll(this);
    }
}

void ScrollView::update(float dt)
{
    if (animating_) {
        animElapsed_ += dt;
        // The cap makes a late frame end exactly on the target. At t = 0.5 the eased value is 1 -
        // 0.5 * 0.5 = 0.75.
        float t = std::min(1.0f, animElapsed_ / animDuration_);
        float eased = 1 - (1 - t) * (1 - t); // ease out: fast start, soft landing
        // Settled before onScrolled(), so a delegate that starts a new animation from the callback
        // keeps it.
        animating_ = t < 1;
        container_->setPosition(Point::lerp(animFrom_, animTo_, eased));
        onScrolled();
    } else if (gliding_) {
        // The velocity is in points per 1/60 s. A frame of 1/30 s counts as 2 steps: a speed of 10
        // moves the content by 20 and falls to 10 * 0.95 * 0.95 = 9.025.
        float steps = dt * 60;
        Point free = getContentOffset() + glideVelocity_ * steps;
        Point next = bounceable_ ? free : clampOffset(free);
        // Without bouncing, a bound stops the glide along that axis.
        if (next.x != free.x) {
            glideVelocity_.x = 0;
        }
        if (next.y != free.y) {
            glideVelocity_.y = 0;
        }
        glideVelocity_ = glideVelocity_ * std::pow(kGlideDecayPerStep, steps);
        container_->setPosition(next);
        onScrolled();

        Point low = minContainerOffset(), high = maxContainerOffset();
        // In a view 200 high, a glide ends once it is more than 40 points past a vertical bound.
        // This needs bouncing on, as next is clamped otherwise.
        Size margin = getViewSize() * kOvershootRatio;
        bool overshot = next.x < low.x - margin.width || next.x > high.x + margin.width ||
                        next.y < low.y - margin.height || next.y > high.y + margin.height;
        if (glideVelocity_.length() < kGlideStopSpeed || overshot) {
            gliding_ = false;
            bounceBack();
        }
    }
    updateSchedule();
}

void ScrollView::bounceBack()
{
    Point target = clampOffset(getContentOffset());
    if (target != getContentOffset()) {
        startAnimation(target, kBounceDuration);
    }
}

void ScrollView::updateSchedule()
{
    bool wanted = animating_ || gliding_;
    if (wanted && !updateScheduled_) {
        scheduleUpdate();
    } else if (!wanted && updateScheduled_) {
        unscheduleUpdate();
    }
    updateScheduled_ = wanted;
}

Rect ScrollView::getViewRect() const
{
    return nodeToWorldTransform().apply(Rect({0, 0}, getViewSize()));
}

void ScrollView::visit(Renderer& renderer, const AffineTransform& parentToWorld)
{
    if (!isVisible()) {
        return;
    }
    AffineTransform world = parentToWorld.concat(nodeToParentTransform());
    // The clip rectangle is in world coordinates, hence this node's own transform is added. The
    // early return comes before the push, so push and pop stay paired.
    renderer.pushClipRect(world.apply(Rect({0, 0}, getViewSize())));
    Node::visit(renderer, parentToWorld);
    renderer.popClipRect();
}

bool ScrollView::isNodeVisible(const Node* node) const
{
    // Both boxes are in world coordinates. Only overlap counts; the node's own visible flag is not
    // looked at.
    Rect box = node->nodeToWorldTransform().apply(Rect({0, 0}, node->getContentSize()));
    return getViewRect().intersectsRect(box);
}

void ScrollView::setTouchEnabled(bool enabled)
{
    if (enabled == touchEnabled_) {
        return;
    }
    touchEnabled_ = enabled;
    if (enabled && isRunning()) {
        registerTouches();
    } else if (!enabled) {
        unregisterTouches();
    }
}

void ScrollView::setTouchPriority(int priority)
{
    touchPriority_ = priority;
    if (registered_) {
        unregisterTouches();
        registerTouches();
    }
}

void ScrollView::registerTouches()
{
    if (!registered_) {
        // The last argument is true for ControlButton, which swallows its touches, and false here,
        // so controls inside the view can still receive the touch.
        Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, touchPriority_, false);
        registered_ = true;
    }
}

void ScrollView::unregisterTouches()
{
    if (registered_) {
        Director::getInstance()->getTouchDispatcher()->removeDelegate(this);
        registered_ = false;
    }
    touch_ = nullptr;
    dragging_ = false;
}

void ScrollView::onEnter()
{
    // Registered before the content enters, so at equal priority the view
    // sees a touch before the controls inside it (which may swallow it).
    if (touchEnabled_) {
        registerTouches();
    }
    Node::onEnter();
}

void ScrollView::onExit()
{
    unregisterTouches();
    Node::onExit();
}

void ScrollView::cleanup()
{
    gliding_ = false;
    animating_ = false;
    // Cleared so that a later glide or animation schedules the update again; updateSchedule()
    // would otherwise take it as still scheduled.
    updateScheduled_ = false;
    Node::cleanup();
}

bool ScrollView::canTakeTouches() const
{
    if (!touchEnabled_ || !registered_) {
        return false;
    }
    for (const Node* node = this; node; node = node->getParent()) {
        if (!node->isVisible()) {
            return false;
        }
    }
    return true;
}

bool ScrollView::isTouchInView(const Touch* touch) const
{
    return canTakeTouches() && Rect({0, 0}, getViewSize()).containsPoint(convertToNodeSpace(touch->getLocation()));
}

bool ScrollView::onTouchBegan(Touch* touch)
{
    if (touch_ || !isTouchInView(touch)) {
        return false;
    }
    touch_ = touch;
    touchStart_ = convertToNodeSpace(touch->getLocation());
    touchMoved_ = false;
    dragging_ = false;
    // A finger on the content stops any glide or bounce where it is.
    gliding_ = false;
    animating_ = false;
    updateSchedule();
    return true;
}

void ScrollView::onTouchMoved(Touch* touch)
{
    if (touch != touch_) {
        return;
    }
    Point now = convertToNodeSpace(touch->getLocation());
    if (!touchMoved_) {
        // A finger that stays within kDragThreshold of its start moves nothing. Once past it, the
        // content moves only by the step since the previous touch position, so it does not jump by
        // the distance already covered.
        if (now.distance(touchStart_) < kDragThreshold) {
            return;
        }
        touchMoved_ = true;
        dragging_ = true;
    }
    Point delta = now - convertToNodeSpace(touch->getPreviousLocation());
    if (direction_ == Direction::Horizontal) {
        delta.y = 0;
    } else if (direction_ == Direction::Vertical) {
        delta.x = 0;
    }
    Point offset = getContentOffset();
    // Tested on the offset before the move: 10 points past a bound, a finger step of 8 moves the
    // content by 4.
    Point inside = clampOffset(offset);
    // Past the bounds the content follows the finger at half speed.
    if (offset.x != inside.x) {
        delta.x *= 0.5f;
    }
    if (offset.y != inside.y) {
        delta.y *= 0.5f;
    }
    glideVelocity_ = delta;
    Point next = offset + delta;
    container_->setPosition(bounceable_ ? next : clampOffset(next));
    onScrolled();
}

void ScrollView::onTouchEnded(Touch* touch)
{
    if (touch != touch_) {
        return;
    }
    touch_ = nullptr;
    // glideVelocity_ may be left from an earlier drag. dragging_ is set only in onTouchMoved(),
    // which then stores a new speed, so a plain tap never glides.
    if (dragging_ && glideVelocity_.length() >= kGlideStopSpeed) {
        gliding_ = true;
    } else {
        bounceBack();
    }
    dragging_ = false;
    updateSchedule();
}

void ScrollView::onTouchCancelled(Touch* touch)
{
    if (touch != touch_) {
        return;
    }
    touch_ = nullptr;
    dragging_ = false;
    // A cancelled touch starts no glide, whatever its speed; content past a bound still returns.
    bounceBack();
}

} // namespace engine

/*
 * Turns the movement of one tracked touch into tap, swipe and pan callbacks. onTouchesBegan
 * accepts a touch inside touchFrame and marks a tap as pending; onTouchesMoved drops the tap after
 * 100 points and reports swipes or pans; onTouchesEnded reports the tap or the end of the pan.
 * While tracked_ is set, new touches are ignored, and forgetTouch returns the layer to idle. One
 * clock, shared by all layers, times the pans.
 */
#include "widgets/GestureLayer.h"

#include "engine/input/Touch.h"
#include "engine/scene/Director.h"

#include <algorithm>
#include <utility>

namespace {

constexpr char kCancelTapKey[] = "GestureLayer.cancelTap";

// The sum of the frame deltas the director has run, not frames times the
// nominal interval: a frame that takes longer than its interval counts for
// its real length, so a slow frame rate does not inflate pan speeds.
double frameTime()
{
    return engine::Director::getInstance()->getTotalTime();
}

std::function<double()>& clock()
{
    // Built on first use, so the clock is ready even for a call made during static initialisation.
    static std::function<double()> secondsNow = frameTime;
    return secondsNow;
}

} // namespace

GestureLayer* GestureLayer::create()
{
    auto* layer = new GestureLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

GestureLayer::GestureLayer() : lastPanTime_(now()) {}

void GestureLayer::setClock(std::function<double()> secondsNow)
{
    clock() = secondsNow ? std::move(secondsNow) : frameTime;
}

double GestureLayer::now()
{
    return clock()();
}

void GestureLayer::tapStarted(const engine::Point&) {}

void GestureLayer::tapEnded(const engine::Point&) {}

void GestureLayer::swiped(SwipeDirection) {}

void GestureLayer::pan(const engine::Point&, const engine::Point&) {}

void GestureLayer::panEnded(const engine::Point&) {}

engine::Rect GestureLayer::touchFrame()
{
    return nodeToWorldTransform().apply(engine::Rect(engine::Point(), getContentSize()));
}

void GestureLayer::onTouchesBegan(const std::vector<engine::Touch*>& touches)
{
    if (tracked_ || touches.empty())
        return;
    engine::Touch* touch = touches.front();
    const engine::Point location = touch->getLocation();
    if (!touchFrame().containsPoint(location))
        return;
    tracked_ = touch;
    tapStarted(location);
    tapPending_ = true;
    lastPanTime_ = now();
    // Without pan recognition nothing expires the tap, so a long hold still ends as one. With it,
    // a touch held still past the expiry ends with no callback.
    if (panRecognition_)
        scheduleOnce([this](float dt) { cancelTap(dt); }, kTapExpiry, kCancelTapKey);
}

void GestureLayer::onTouchesMoved(const std::vector<engine::Touch*>& touches)
{
    // Other fingers moving say nothing about the tracked one.
    if (!tracked_ || std::find(touches.begin(), touches.end(), tracked_) == touches.end())
        return;
    // Measured from the start of the touch, not from the last step, so slow drags add up: 60
    // across and 80 down make 100 and end the tap.
    const engine::Point moved = tracked_->getLocationInView() - tracked_->getStartLocationInView();
    if (moved.length() >= kGestureThreshold) {
        tapPending_ = false;
        if (panRecognition_)
            panning_ = true;
    }
    if (swipeRecognition_) {
        if (!swipeArmed_)
            return;
        bool swipe = false;
        SwipeDirection direction = SwipeDirectionDown;
        // Swipes need the threshold on a single axis. Moving 80 across and 80 down is about 113 in
        // length, which ends the tap but is no swipe yet.
        if (moved.x <= -kGestureThreshold) {
            direction = SwipeDirectionLeft;
            swipe = true;
        } else if (moved.x >= kGestureThreshold) {
            direction = SwipeDirectionRight;
            swipe = true;
        }
        // A vertical movement wins over a horizontal one.
        if (moved.y <= -kGestureThreshold) {
            direction = SwipeDirectionUp;
            swipe = true;
        } else if (moved.y >= kGestureThreshold) {
            direction = SwipeDirectionDown;
            swipe = true;
        }
        if (swipe) {
            swipeArmed_ = false;
            swiped(direction);
        }
    } else if (panRecognition_ && panning_) {
        const double time = now();
        const double dt = time - lastPanTime_;
        // Zero when the clock has not advanced since the last step; dividing by it would give an
        // infinite speed. A step of 10 points in 0.02 s gives 500 points per second.
        if (dt != 0) {
            const engine::Point delta = tracked_->getLocation() - tracked_->getPreviousLocation();
            panVelocity_ = delta * static_cast<float>(1 / dt);
            pan(delta, panVelocity_);
            lastPanTime_ = time;
        }
    }
}

void GestureLayer::onTouchesEnded(const std::vector<engine::Touch*>&)
{
    if (!tracked_)
        return;
    if (tapPending_) {
        unschedule(kCancelTapKey);
        // Read before forgetTouch clears tracked_. The tap is reported where the finger went down,
        // not where it was lifted.
        const engine::Point start = tracked_->getStartLocation();
        tapPending_ = false;
        forgetTouch();
        tapEnded(start);
        return;
    }
    // forgetTouch clears panning_, so it is copied first; panVelocity_ survives and holds the
    // speed of the last pan step.
    const bool wasPanning = panning_;
    forgetTouch();
    if (wasPanning)
        panEnded(panVelocity_);
}

void GestureLayer::onTouchesCancelled(const std::vector<engine::Touch*>&)
{
    tapPending_ = false;
    forgetTouch();
}

void GestureLayer::setTouchEnabled(bool enabled)
{
    engine::Layer::setTouchEnabled(enabled);
    if (!enabled) {
        tapPending_ = false;
        forgetTouch();
    }
}

void GestureLayer::onEnter()
{
    engine::Layer::onEnter();
    setTouchMode(TouchMode::AllAtOnce);
    setTouchEnabled(true);
}

void GestureLayer::onExitTransitionDidStart()
{
    engine::Layer::onExitTransitionDidStart();
    // Goes through the override above, so a gesture in progress is dropped without a tapEnded or
    // panEnded.
    setTouchEnabled(false);
}

void GestureLayer::cancelTap(float)
{
    // tracked_ stays set, so the same touch can still become a pan.
    tapPending_ = false;
}

void GestureLayer::forgetTouch()
{
    // Back to idle: a cancelled or disabled pan must not carry over into
    // the next touch.
    panning_ = false;
    swipeArmed_ = true;
    tracked_ = nullptr;
}

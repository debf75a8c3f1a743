#pragma once

#include "engine/base/Point.h"
#include "engine/base/Rect.h"
#include "engine/scene/Layer.h"
#include "widgets/SwipeDirection.h"

#include <functional>
#include <vector>

namespace engine {
class Touch;
}

// A layer that follows one touch at a time and turns it into gestures: tap
// started (every accepted touch-down), tap ended (lifted within 100 points of
// its start), one swipe per touch (swipe recognition on), or pans with their
// velocity and a pan end (pan recognition on; a pending tap then also expires
// 0.25 s after touch-down). Subclasses override the callbacks they need.
// Touches are on while the layer is on the stage, off from the start of its
// exit transition.
class GestureLayer : public engine::Layer {
public:
    // Points a touch must move (in view coordinates) to stop being a tap.
    static constexpr float kGestureThreshold = 100;
    // Seconds after touch-down when a pending tap expires on pan layers.
    static constexpr float kTapExpiry = 0.25f;

    static GestureLayer* create();

    // Seconds, from a clock that only has to be monotonic. The default is
    // the engine's frame time (the sum of the frame deltas run so far), in
    // step with the touches the director delivers once per frame; an empty
    // function restores it.
    static void setClock(std::function<double()> secondsNow);
    static double now();

    // Gesture callbacks, locations in world coordinates.
    virtual void tapStarted(const engine::Point& location);
    virtual void tapEnded(const engine::Point& location);
    virtual void swiped(SwipeDirection direction);
    virtual void pan(const engine::Point& delta, const engine::Point& velocity);
    virtual void panEnded(const engine::Point& velocity);
    // World rectangle where touches may begin: the layer's own by default.
    virtual engine::Rect touchFrame();

    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;
    void onTouchesMoved(const std::vector<engine::Touch*>& touches) override;
    void onTouchesEnded(const std::vector<engine::Touch*>& touches) override;
    void onTouchesCancelled(const std::vector<engine::Touch*>& touches) override;
    // Disabling also forgets the gesture in progress.
    void setTouchEnabled(bool enabled) override;
    void onEnter() override;
    void onExitTransitionDidStart() override;

    // Scheduled once after touch-down on pan layers: the tap expires.
    void cancelTap(float dt);

    void setSwipeRecognitionEnabled(bool on) { swipeRecognition_ = on; }
    bool isSwipeRecognitionEnabled() const { return swipeRecognition_; }
    void setPanRecognitionEnabled(bool on) { panRecognition_ = on; }
    bool isPanRecognitionEnabled() const { return panRecognition_; }
    bool isPanning() const { return panning_; }
    bool isTapPending() const { return tapPending_; }
    engine::Touch* getTrackedTouch() const { return tracked_; }
    const engine::Point& getPanVelocity() const { return panVelocity_; }

protected:
    GestureLayer();

private:
    void forgetTouch();

    bool swipeRecognition_ = false;
    bool panRecognition_ = false;
    bool panning_ = false;
    engine::Touch* tracked_ = nullptr; // not retained; the dispatcher holds it until it ends
    double lastPanTime_ = 0;           // seconds
    engine::Point panVelocity_;        // points per second
    bool tapPending_ = false;
    bool swipeArmed_ = true;
};

#pragma once

#include "engine/base/Point.h"
#include "engine/base/RefPtr.h"
#include "engine/input/Touch.h"

#include <functional>
#include <span>
#include <vector>

namespace engine {

class TouchDelegate;

// Routes touches from the host to delegates.
//
// The host reports events with handleTouches*(); they are queued and
// delivered by dispatchQueuedTouches(), which the director calls at the start
// of each frame. For every event, targeted delegates come first, in ascending
// priority (ties in registration order): on touch-down each one is offered
// the touch and claims it by returning true; a claimer then receives that
// touch's moves, end and cancel. A claimer that swallows stops the touch from
// reaching later targeted delegates and the standard delegates. The touches
// left over are then handed as one set to each standard delegate, also in
// ascending priority.
//
// Delegates may be added or removed from inside a handler: one removed stops
// receiving at once, one added receives from the next event on.
class TouchDispatcher {
public:
    TouchDispatcher() = default;
    TouchDispatcher(const TouchDispatcher&) = delete;
    TouchDispatcher& operator=(const TouchDispatcher&) = delete;

    // Adding a delegate that is already registered in the same mode does nothing.
    void addTargetedDelegate(TouchDelegate* delegate, int priority, bool swallowsTouches);
    void addStandardDelegate(TouchDelegate* delegate, int priority);
    // Removes the delegate from both modes and drops its claims.
    void removeDelegate(TouchDelegate* delegate);
    void removeAllDelegates();
    bool hasDelegate(const TouchDelegate* delegate) const;

    // While off (during a scene transition), events still move, start and
    // end touches but reach no delegate.
    void setDispatchEvents(bool on) { enabled_ = on; }
    bool isDispatchingEvents() const { return enabled_; }

    // Converts view pixels (y down) to world design points; the director
    // installs its own conversion. Without one, the view location is used.
    void setViewToWorld(std::function<Point(const Point&)> convert) { viewToWorld_ = std::move(convert); }

    // Host side: the touches of one event, ids with their view locations in
    // pixels. The three spans have the same length.
    void handleTouchesBegin(std::span<const int> ids, std::span<const float> xs, std::span<const float> ys);
    void handleTouchesMove(std::span<const int> ids, std::span<const float> xs, std::span<const float> ys);
    void handleTouchesEnd(std::span<const int> ids, std::span<const float> xs, std::span<const float> ys);
    void handleTouchesCancel(std::span<const int> ids, std::span<const float> xs, std::span<const float> ys);

    // Delivers every queued event in arrival order.
    void dispatchQueuedTouches();
    // Cancels every touch that is down (for instance when the app goes to
    // the background) and forgets them.
    void cancelAllTouches();

    // Touches currently down.
    std::size_t getActiveTouchCount() const { return active_.size(); }

private:
    enum class Phase { Began, Moved, Ended, Cancelled };

    struct QueuedTouch {
        Phase phase;
        int id;
        Point view;
        bool lastOfEvent;
    };
    struct Entry {
        TouchDelegate* delegate;
        int priority;
        bool swallows;
        bool removed;
    };
    struct Claim {
        TouchDelegate* delegate;
        Touch* touch;
    };

    void enqueue(Phase phase, std::span<const int> ids, std::span<const float> xs, std::span<const float> ys);
    // Applies one host event to the touches and delivers it.
    void processEvent(std::span<const QueuedTouch> event);
    void dispatchEvent(Phase phase);
    void deliverTargeted(Phase phase, Touch* touch);
    void deliverStandard(Phase phase);
    bool isClaimedBy(const TouchDelegate* delegate, const Touch* touch) const;
    void dropClaims(const Touch* touch);
    void forgetTouch(const Touch* touch);
    static void insertByPriority(std::vector<Entry>& list, const Entry& entry);
    static bool contains(const std::vector<Entry>& list, const TouchDelegate* delegate);
    void purgeRemoved();
    Touch* findActive(int id) const;
    Point toWorld(const Point& view) const;

    std::vector<Entry> targeted_;
    std::vector<Entry> standard_;
    std::vector<Entry> pendingTargeted_;
    std::vector<Entry> pendingStandard_;
    std::vector<Claim> claims_;
    std::vector<RefPtr<Touch>> active_;
    std::vector<QueuedTouch> queue_;
    std::vector<QueuedTouch> delivering_;
    // Touches of the event being delivered; the standard set is what is left
    // after swallowing.
    std::vector<RefPtr<Touch>> eventTouches_;
    std::vector<Touch*> standardSet_;
    std::function<Point(const Point&)> viewToWorld_;
    int dispatching_ = 0;
    bool enabled_ = true;
};

} // namespace engine

#pragma once

#include <vector>

namespace engine {

class Touch;

// Receiver of touch events. A targeted delegate is offered each touch on its
// own and follows only the touches it claims by returning true from
// onTouchBegan; a standard delegate receives every unswallowed touch in sets
// (all touches of one event at once). Delegates are never retained by the
// dispatcher: remove one before it is destroyed.
class TouchDelegate {
public:
    virtual ~TouchDelegate() = default;

    // Targeted mode. Returning true claims the touch.
    virtual bool onTouchBegan(Touch*) { return false; }
    virtual void onTouchMoved(Touch*) {}
    virtual void onTouchEnded(Touch*) {}
    virtual void onTouchCancelled(Touch*) {}

    // Standard (set) mode.
    virtual void onTouchesBegan(const std::vector<Touch*>&) {}
    virtual void onTouchesMoved(const std::vector<Touch*>&) {}
    virtual void onTouchesEnded(const std::vector<Touch*>&) {}
    virtual void onTouchesCancelled(const std::vector<Touch*>&) {}
};

} // namespace engine

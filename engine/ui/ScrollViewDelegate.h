#pragma once

namespace engine {

class ScrollView;

// Told when a scroll view moves or zooms its content. Both call-backs are
// optional, so they do nothing unless overridden.
class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;

    // The content offset changed (dragging, deceleration, bounce-back or a
    // call of setContentOffset).
    virtual void scrollViewDidScroll(ScrollView*) {}
    // The zoom scale changed.
    virtual void scrollViewDidZoom(ScrollView*) {}
};

} // namespace engine

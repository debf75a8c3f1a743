#pragma once

namespace engine {

// What a touch did to a control. The values are bit flags, so one handler
// can be registered for several events at once (TouchDown | TouchUpInside);
// a handler is always called with a single event.
enum class ControlEvent : unsigned {
    TouchDown = 1u << 0,        // a touch went down inside the control
    TouchDragInside = 1u << 1,  // it moved while inside
    TouchDragOutside = 1u << 2, // it moved while outside
    TouchDragEnter = 1u << 3,   // it moved from outside to inside
    TouchDragExit = 1u << 4,    // it moved from inside to outside
    TouchUpInside = 1u << 5,    // it lifted inside: a tap
    TouchUpOutside = 1u << 6,   // it lifted outside
    TouchCancel = 1u << 7,      // the system took it away
};

constexpr ControlEvent operator|(ControlEvent a, ControlEvent b)
{
    return static_cast<ControlEvent>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

// True when every event of part is in set.
constexpr bool containsEvent(ControlEvent set, ControlEvent part)
{
    return (static_cast<unsigned>(set) & static_cast<unsigned>(part)) == static_cast<unsigned>(part);
}

} // namespace engine

#pragma once

namespace engine {

// Receiver of the device's back and menu keys. Never retained by the
// dispatcher: remove one before it is destroyed.
class KeypadDelegate {
public:
    virtual ~KeypadDelegate() = default;

    virtual void keyBackClicked() {}
    virtual void keyMenuClicked() {}
};

} // namespace engine

#pragma once

#include <vector>

namespace engine {

class KeypadDelegate;

// Delivers the back and menu keys to every registered delegate, the most
// recently added first (layers register while they are on the stage with the
// keypad enabled, so the newest screen hears a key before those under it).
// Keys are delivered at once when the host reports them, between frames.
// Delegates added while a key is being delivered first receive the next key;
// delegates removed meanwhile receive nothing more.
class KeypadDispatcher {
public:
    // Adding a delegate that is already registered does nothing.
    void addDelegate(KeypadDelegate* delegate);
    void removeDelegate(KeypadDelegate* delegate);
    bool hasDelegate(const KeypadDelegate* delegate) const;
    void removeAllDelegates();

    void dispatchBack();
    void dispatchMenu();

private:
    struct Entry {
        KeypadDelegate* delegate;
        bool removed;
    };

    void dispatch(void (KeypadDelegate::*key)());
    void purge();

    std::vector<Entry> delegates_; // oldest first
    int dispatching_ = 0;
};

} // namespace engine

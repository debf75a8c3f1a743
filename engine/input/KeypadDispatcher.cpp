/*
 * Forwards a key to delegates by walking one list from back to front. Handlers may add or remove
 * delegates while it is walked, so removal only sets a flag, and purge() erases flagged entries
 * once the outermost dispatch has ended.
 */
#include "engine/input/KeypadDispatcher.h"

#include "engine/input/KeypadDelegate.h"

#include <algorithm>

namespace engine {

void KeypadDispatcher::addDelegate(KeypadDelegate* delegate)
{
    if (!delegate || hasDelegate(delegate))
        return;
    // A delegate removed and added again during a key gets a new entry here, as hasDelegate()
    // ignores flagged ones.
    delegates_.push_back({delegate, false});
}

void KeypadDispatcher::removeDelegate(KeypadDelegate* delegate)
{
    for (Entry& entry : delegates_) {
        if (entry.delegate == delegate)
            entry.removed = true;
    }
    purge();
}

bool KeypadDispatcher::hasDelegate(const KeypadDelegate* delegate) const
{
    return std::any_of(delegates_.begin(), delegates_.end(),
                       [delegate](const Entry& entry) { return entry.delegate == delegate && !entry.removed; });
}

void KeypadDispatcher::removeAllDelegates()
{
    for (Entry& entry : delegates_)
        entry.removed = true;
    purge();
}

void KeypadDispatcher::dispatchBack()
{
    dispatch(&KeypadDelegate::keyBackClicked);
}

void KeypadDispatcher::dispatchMenu()
{
    dispatch(&KeypadDelegate::keyMenuClicked);
}

void KeypadDispatcher::dispatch(void (KeypadDelegate::*key)())
{
    ++dispatching_;
    // Newest first, over the delegates present when the key arrived; those
    // added meanwhile sit beyond `count` and wait for the next key.
    const std::size_t count = delegates_.size();
    for (std::size_t i = count; i-- > 0;) {
        // Indexed afresh each time, since a handler's addDelegate() may reallocate the vector.
        if (!delegates_[i].removed)
            (delegates_[i].delegate->*key)();
    }
    --dispatching_;
    purge();
}

void KeypadDispatcher::purge()
{
    // A nested dispatch leaves the erasing to the outer one, whose indices must stay valid.
    if (dispatching_ > 0)
        return;
    std::erase_if(delegates_, [](const Entry& entry) { return entry.removed; });
}

} // namespace engine

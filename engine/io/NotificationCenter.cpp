/*
 * Keeps a flat list of observers and calls those matching a posted name. Observers are held
 * through shared pointers, so a post works on its own snapshot while call-backs edit the list. A
 * removal therefore does two things: it erases the list entry and sets a flag that running posts
 * can see.
 */
#include "engine/io/NotificationCenter.h"

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

#include <algorithm>

namespace engine {

NotificationCenter* NotificationCenter::getInstance()
{
    static NotificationCenter instance;
    return &instance;
}

void NotificationCenter::addObserver(const void* target, const std::string& name, Callback callback)
{
    // Replacing moves the observer to the end of the calling order, and a running post will skip
    // the old call-back.
    removeObserver(target, name);
    observers_.push_back(std::make_shared<Observer>(Observer{target, name, std::move(callback)}));
}

void NotificationCenter::removeObserver(const void* target, const std::string& name)
{
    std::erase_if(observers_, [&](const std::shared_ptr<Observer>& observer) {
        const bool matches = observer->target == target && observer->name == name;
        // The flag reaches snapshots that still share this observer; erasing alone would not stop
        // their pending calls.
        observer->removed = observer->removed || matches;
        return matches;
    });
}

void NotificationCenter::removeAllObservers(const void* target)
{
    std::erase_if(observers_, [&](const std::shared_ptr<Observer>& observer) {
        const bool matches = observer->target == target;
        observer->removed = observer->removed || matches;
        return matches;
    });
}

bool NotificationCenter::hasObserver(const void* target, const std::string& name) const
{
    return std::any_of(observers_.begin(), observers_.end(), [&](const std::shared_ptr<Observer>& observer) {
        return observer->target == target && observer->name == name;
    });
}

void NotificationCenter::postNotification(const std::string& name, Ref* object)
{
    // A call-back may release the last other reference to the object while later receivers still
    // need it.
    const RefPtr<Ref> keepAlive(object);
    // The observers of this post are fixed before the first call, so call-backs
    // may change the list freely.
    std::vector<std::shared_ptr<Observer>> receivers;
    for (const std::shared_ptr<Observer>& observer : observers_) {
        if (observer->name == name)
            receivers.push_back(observer);
    }
    for (const std::shared_ptr<Observer>& receiver : receivers) {
        // Tested just before each call: if the first receiver removes the second, the second is
        // skipped.
        if (!receiver->removed)
            receiver->callback(object);
    }
}

} // namespace engine

#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Ref;

// Broadcasts named notifications to observers. An observer is keyed by its
// target and the name; adding one for a key that has one replaces it.
// Observers may be added and removed while a notification is being posted:
// a removed observer is not called again by that post, an added one waits for
// the next post. Main thread only.
class NotificationCenter {
public:
    using Callback = std::function<void(Ref* object)>;

    static NotificationCenter* getInstance();

    void addObserver(const void* target, const std::string& name, Callback callback);
    void removeObserver(const void* target, const std::string& name);
    void removeAllObservers(const void* target);
    bool hasObserver(const void* target, const std::string& name) const;

    // Calls every observer of the name, in the order they were added, with
    // the object (which is kept alive for the duration of the post).
    void postNotification(const std::string& name, Ref* object = nullptr);

private:
    struct Observer {
        const void* target;
        std::string name;
        Callback callback;
        bool removed = false;
    };

    NotificationCenter() = default;

    // Shared so a running post keeps an observer alive that removes itself.
    std::vector<std::shared_ptr<Observer>> observers_;
};

} // namespace engine

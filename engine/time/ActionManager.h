#pragma once

#include "engine/base/Ref.h"

#include <cstddef>

namespace engine {

class Action;
class Node;

// Steps the running actions of its targets. The director's shared manager is
// updated by its scheduler each frame; a node may own a private manager that
// it advances by hand. Actions are retained while they run; targets are
// not retained. Actions may be added or removed from inside an action's step.
class ActionManager : public Ref {
public:
    static ActionManager* create();

    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    Action* getActionByTag(int tag, const Node* target) const;
    std::size_t getNumberOfRunningActionsInTarget(const Node* target) const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);

    // Steps every action of every unpaused target by dt seconds; a finished
    // action is stopped and removed.
    void update(float dt);

private:
    ActionManager() = default;
    ~ActionManager() override;

    struct Impl;
    Impl* impl();
    const Impl* impl() const;
    struct ImplDeleter { void operator()(Impl*) const; };
    Impl* impl_ = nullptr;
};

} // namespace engine

#pragma once

#include "engine/base/Ref.h"
#include "engine/time/ActionPool.h"

#include <cstddef>

namespace engine {

class Node;

// Base of all actions. An action is started on one target, stepped by its
// action manager with the elapsed seconds, and stopped when done. An action
// runs on one target at a time; starting it again restarts it from scratch.
class Action : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    // Actions live in their own pool (see ActionPool).
    static void* operator new(std::size_t size) { return ActionPool::allocate(size); }
    static void operator delete(void* memory, std::size_t size) { ActionPool::release(memory, size); }

    // Remembers the target and resets the action's progress.
    virtual void startWithTarget(Node* target);
    // Called once when the action has finished (not when it is removed from
    // its manager early); forgets the target.
    virtual void stop();
    virtual bool isDone() const = 0;
    // Advances by dt seconds.
    virtual void step(float dt) = 0;
    // Applies progress t in 0..1.
    virtual void update(float t) = 0;

    Node* getTarget() const { return target_; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

protected:
    Action() = default;
    ~Action() override;

    // Laid out without holes (the tag fills the rest of the reference
    // count's 8 bytes), so that the common interval actions (moves, scales,
    // fades) fit in 64 bytes: one cache line of the action pool.
    int tag_ = kInvalidTag;
    Node* target_ = nullptr;
    // Set by an action that is never done (a repeat forever), so that its
    // manager need not ask after every step.
    bool endless_ = false;
    // Whether step() has run since the action started: an action is done
    // no sooner than its first step.
    bool stepped_ = false;

private:
    friend class ActionManager;

    // Set while an action manager runs this action, so it runs only once.
    bool running_ = false;
};

} // namespace engine

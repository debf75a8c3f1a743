#pragma once

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/time/Action.h"

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {

class Node;

// Steps the running actions of its targets. The director's shared manager is
// updated by its scheduler each frame; a node may own a private manager that
// it advances by hand. Actions are retained while they run; targets are
// not: a node being destroyed stops and removes its actions (forgetTarget),
// so even a step whose call-back drops the last reference to its own target
// ends without touching it again. Actions may be added or removed from
// inside an action's step: a removed action is not stepped again, an added
// one first steps in the next update.
class ActionManager : public Ref {
public:
    static ActionManager* create();

    // Starts the action on the target. paused applies when the target has no
    // running actions yet; otherwise the target keeps its paused state.
    void addAction(Action* action, Node* target, bool paused);
    // Removing does not call the action's stop(): it leaves the target as
    // the action last set it.
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    // For a target being destroyed: removes its actions and stops them, so
    // that none keeps it as its target, one stepping it right now included.
    void forgetTarget(Node* target);
    Action* getActionByTag(int tag, const Node* target) const;
    std::size_t getNumberOfRunningActionsInTarget(const Node* target) const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);

    // Steps every action of every unpaused target by dt seconds; a finished
    // action is stopped and removed.
    void update(float dt);

private:
    // Removed outranks paused: a removed entry never steps again.
    enum class EntryState : std::uint8_t { running, paused, removed };
    // One running action. The target's paused state is copied into each of
    // its entries so that a frame walks one contiguous list and nothing else,
    // and tells by one test whether an entry steps.
    struct Entry {
        RefPtr<Action> action;
        Node* target = nullptr;
        EntryState state = EntryState::running;

        bool isRemoved() const { return state == EntryState::removed; }
    };
    struct TargetState {
        bool paused = false;
        std::size_t running = 0;    // entries not removed
    };

    ActionManager() = default;
    ~ActionManager() override;

    // Calls visit on each entry not removed, in the order the actions were
    // added, until it returns true.
    template <class Visit>
    void visitLiveEntries(Visit visit);
    template <class Visit>
    void visitLiveEntries(Visit visit) const;
    void markRemoved(Entry& entry);
    void setPaused(Node* target, bool paused);
    // Drops removed entries and appends the added ones. The removed
    // actions are released last, so that the destructors they run see a
    // consistent manager.
    void purgeRemoved();

    // Every action, in the order it was added.
    std::vector<Entry> entries_;
    // Actions added while an update walks entries_; they join it at the
    // purge after the walk.
    std::vector<Entry> added_;
    // Targets with running actions; for lookups, never used while stepping.
    std::unordered_map<const Node*, TargetState> targets_;
    bool updating_ = false;
    // Something was removed since the last purge.
    bool dirty_ = false;
};

} // namespace engine

/*
 * Adds, steps and removes actions while letting those steps change the lists being walked. Removal
 * has two phases: an entry is first marked, then a purge drops it and releases its action, at once
 * outside an update or after the walk inside one. Additions made during the walk wait in a second
 * list that the same purge appends. A table by target holds the paused flag and the count of live
 * entries, so lookups for idle targets need no scan.
 */
#include "engine/time/ActionManager.h"

#include "engine/scene/Node.h"

#include <initializer_list>
#include <iterator>
#include <utility>

namespace engine {

ActionManager* ActionManager::create()
{
    auto* manager = new ActionManager();
    manager->autorelease();
    return manager;
}

ActionManager::~ActionManager()
{
    // Releasing the actions may run destructors that call back into this
    // manager; they find it already empty.
    std::vector<Entry> entries = std::move(entries_);
    std::vector<Entry> added = std::move(added_);
    entries_.clear();
    added_.clear();
    targets_.clear();
    // With the flag cleared, an action still held elsewhere can be added to another manager. The
    // two local lists drop their references when the body ends.
    for (std::vector<Entry>* list : {&entries, &added}) {
        for (Entry& entry : *list)
            entry.action->running_ = false;
    }
}

// Covers both lists, so an action added during an update can be found, paused or removed before it
// joins entries_.
template <class Visit>
void ActionManager::visitLiveEntries(Visit visit)
{
    for (std::vector<Entry>* list : {&entries_, &added_}) {
        for (Entry& entry : *list) {
            if (!entry.isRemoved() && visit(entry))
                return;
        }
    }
}

template <class Visit>
void ActionManager::visitLiveEntries(Visit visit) const
{
    for (const std::vector<Entry>* list : {&entries_, &added_}) {
        for (const Entry& entry : *list) {
            if (!entry.isRemoved() && visit(entry))
                return;
        }
    }
}

void ActionManager::addAction(Action* action, Node* target, bool paused)
{
    if (!action || !target || action->running_)
        return;
    // try_emplace leaves an existing state alone. If a target paused with one action gets a second
    // with paused false, the count becomes 2 and the new entry starts paused.
    const auto [state, created] = targets_.try_emplace(target, TargetState{paused, 0});
    ++state->second.running;
    action->running_ = true;
    (updating_ ? added_ : entries_)
        .push_back({action, target, state->second.paused ? EntryState::paused : EntryState::running});
    // Comes after the bookkeeping, so whatever the start calls back into finds the action listed
    // and can remove it.
    action->startWithTarget(target);
}

// Leaves the entry in place, still holding its action, so a walk in progress is not disturbed.
// When the target's count falls to 0 its state is erased, paused flag included, and the next
// addAction() applies its own paused argument.
void ActionManager::markRemoved(Entry& entry)
{
    entry.state = EntryState::removed;
    entry.action->running_ = false;
    dirty_ = true;
    const auto state = targets_.find(entry.target);
    if (state != targets_.end() && --state->second.running == 0)
        targets_.erase(state);
}

void ActionManager::removeAction(Action* action)
{
    // An action running in another manager passes this test, but the visit then matches nothing.
    if (!action || !action->running_)
        return;
    visitLiveEntries([&](Entry& entry) {
        if (entry.action.get() != action)
            return false;
        markRemoved(entry);
        return true;
    });
    if (!updating_)
        purgeRemoved();
}

// Removes only the earliest added live match; a second action with the same tag stays.
// getActionByTag() picks the same one.
void ActionManager::removeActionByTag(int tag, Node* target)
{
    if (!targets_.contains(target))
        return;
    visitLiveEntries([&](Entry& entry) {
        if (entry.target != target || entry.action->getTag() != tag)
            return false;
        markRemoved(entry);
        return true;
    });
    if (!updating_)
        purgeRemoved();
}

void ActionManager::removeAllActionsFromTarget(Node* target)
{
    if (!targets_.contains(target))
        return;
    visitLiveEntries([&](Entry& entry) {
        if (entry.target == target)
            markRemoved(entry);
        return false;
    });
    if (!updating_)
        purgeRemoved();
}

void ActionManager::forgetTarget(Node* target)
{
    if (!targets_.contains(target))
        return;
    visitLiveEntries([&](Entry& entry) {
        if (entry.target == target) {
            // Marked before stop(), so a removal called from there skips this entry.
            markRemoved(entry);
            entry.action->stop();
        }
        return false;
    });
    if (!updating_)
        purgeRemoved();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const
{
    if (!targets_.contains(target))
        return nullptr;
    Action* found = nullptr;
    visitLiveEntries([&](const Entry& entry) {
        if (entry.target == target && entry.action->getTag() == tag)
            found = entry.action;
        return found != nullptr;
    });
    return found;
}

std::size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const
{
    const auto state = targets_.find(target);
    return state == targets_.end() ? 0 : state->second.running;
}

void ActionManager::pauseTarget(Node* target)
{
    setPaused(target, true);
}

void ActionManager::resumeTarget(Node* target)
{
    setPaused(target, false);
}

// Does nothing for a target without live entries, so a pause made before its first action is not
// remembered. The visit skips removed entries, so resuming cannot revive one.
void ActionManager::setPaused(Node* target, bool paused)
{
    const auto state = targets_.find(target);
    if (state == targets_.end() || state->second.paused == paused)
        return;
    state->second.paused = paused;
    visitLiveEntries([&](Entry& entry) {
        if (entry.target == target)
            entry.state = paused ? EntryState::paused : EntryState::running;
        return false;
    });
}

void ActionManager::update(float dt)
{
    // An action that advances its own manager would step actions twice.
    if (updating_)
        return;
    // A step may drop the last reference to this manager (a node that owns a
    // private manager removing itself).
    RefPtr<ActionManager> keepAlive(this);
    updating_ = true;
    // Entries added by a step wait in added_ until the purge, so the walk
    // never moves, and first step in the next update.
    for (Entry& entry : entries_) {
        // Read as the walk reaches each entry, because an earlier step in this update may have
        // paused or removed it.
        if (entry.state != EntryState::running)
            continue;
        Action* action = entry.action.get();
        action->step(dt);
        // The raw pointer still holds after the step, since a removed entry keeps its reference
        // until the purge. An action removed during its own step is not stopped here, and an
        // endless one stays listed whatever isDone() says.
        if (!action->endless_ && !entry.isRemoved() && action->isDone()) {
            markRemoved(entry);
            action->stop();
        }
    }
    // Cleared before the purge, so additions and removals made by the destructors it runs take
    // effect at once.
    updating_ = false;
    purgeRemoved();
}

void ActionManager::purgeRemoved()
{
    if (!dirty_ && added_.empty())
        return;
    // Reset before any action is released, so a removal made by a destructor sets it again and
    // gets its own purge.
    dirty_ = false;
    std::vector<RefPtr<Action>> graveyard;
    for (std::vector<Entry>* list : {&entries_, &added_}) {
        for (Entry& entry : *list) {
            if (entry.isRemoved())
                graveyard.push_back(std::move(entry.action));
        }
        // Goes by the state, as the action pointers of these entries were moved out above.
        std::erase_if(*list, [](const Entry& entry) { return entry.isRemoved(); });
    }
    entries_.insert(entries_.end(), std::make_move_iterator(added_.begin()), std::make_move_iterator(added_.end()));
    added_.clear();
    // Released last: an action's destructor may release a node whose
    // cleanup removes more actions from this manager.
    graveyard.clear();
}

} // namespace engine

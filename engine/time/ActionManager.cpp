#include "engine/time/ActionManager.h"

#include "engine/scene/Node.h"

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
    entries_.clear();
    targets_.clear();
    for (Entry& entry : entries)
        entry.action->running_ = false;
}

void ActionManager::addAction(Action* action, Node* target, bool paused)
{
    if (!action || !target || action->running_)
        return;
    const auto [state, created] = targets_.try_emplace(target, TargetState{paused, 0});
    ++state->second.running;
    action->running_ = true;
    entries_.push_back({action, target, state->second.paused ? EntryState::paused : EntryState::running});
    action->startWithTarget(target);
}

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
    if (!action || !action->running_)
        return;
    for (Entry& entry : entries_) {
        if (!entry.isRemoved() && entry.action.get() == action) {
            markRemoved(entry);
            break;
        }
    }
    if (!updating_)
        purgeRemoved();
}

void ActionManager::removeActionByTag(int tag, Node* target)
{
    if (!targets_.contains(target))
        return;
    for (Entry& entry : entries_) {
        if (!entry.isRemoved() && entry.target == target && entry.action->getTag() == tag) {
            markRemoved(entry);
            break;
        }
    }
    if (!updating_)
        purgeRemoved();
}

void ActionManager::removeAllActionsFromTarget(Node* target)
{
    if (!targets_.contains(target))
        return;
    for (Entry& entry : entries_) {
        if (!entry.isRemoved() && entry.target == target)
            markRemoved(entry);
    }
    if (!updating_)
        purgeRemoved();
}

void ActionManager::forgetTarget(Node* target)
{
    if (!targets_.contains(target))
        return;
    for (Entry& entry : entries_) {
        if (!entry.isRemoved() && entry.target == target) {
            markRemoved(entry);
            entry.action->stop();
        }
    }
    if (!updating_)
        purgeRemoved();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const
{
    if (!targets_.contains(target))
        return nullptr;
    for (const Entry& entry : entries_) {
        if (!entry.isRemoved() && entry.target == target && entry.action->getTag() == tag)
            return entry.action;
    }
    return nullptr;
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

void ActionManager::setPaused(Node* target, bool paused)
{
    const auto state = targets_.find(target);
    if (state == targets_.end() || state->second.paused == paused)
        return;
    state->second.paused = paused;
    for (Entry& entry : entries_) {
        if (entry.target == target && !entry.isRemoved())
            entry.state = paused ? EntryState::paused : EntryState::running;
    }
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
    // Indexed, since a step may add entries (and move the vector). Entries
    // are only appended until the purge, so those added by a step lie past
    // count and first step in the next update.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (entries_[i].state != EntryState::running)
            continue;
        Action* action = entries_[i].action.get();
        action->step(dt);
        Entry& entry = entries_[i];
        if (!action->endless_ && !entry.isRemoved() && action->isDone()) {
            markRemoved(entry);
            action->stop();
        }
    }
    updating_ = false;
    purgeRemoved();
}

void ActionManager::purgeRemoved()
{
    if (!dirty_)
        return;
    dirty_ = false;
    std::vector<RefPtr<Action>> graveyard;
    for (Entry& entry : entries_) {
        if (entry.isRemoved())
            graveyard.push_back(std::move(entry.action));
    }
    std::erase_if(entries_, [](const Entry& entry) { return entry.isRemoved(); });
    // Released last: an action's destructor may release a node whose
    // cleanup removes more actions from this manager.
    graveyard.clear();
}

} // namespace engine

/*
 * Queues touch events from the host and later delivers them to delegates. Each event becomes a
 * group of queued touches; dispatchQueuedTouches() splits the queue back into events, and
 * processEvent() updates the active touches before delivery. Targeted delegates see each touch
 * first, and whatever they do not swallow goes to the standard delegates as one set. While
 * dispatching_ is above zero, removals are only flagged and additions wait in pending lists, which
 * purgeRemoved() settles when delivery ends.
 */
#include "engine/input/TouchDispatcher.h"

#include "engine/input/TouchDelegate.h"

#include <algorithm>
#include <cstdio>

namespace engine {

// Registration.

bool TouchDispatcher::contains(const std::vector<Entry>& list, const TouchDelegate* delegate)
{
    // Flagged entries do not count, so a delegate removed during delivery can be added again at
    // once.
    return std::any_of(list.begin(), list.end(),
                       [delegate](const Entry& e) { return e.delegate == delegate && !e.removed; });
}

void TouchDispatcher::insertByPriority(std::vector<Entry>& list, const Entry& entry)
{
    // After every entry of the same priority: ties keep registration order.
    const auto at = std::upper_bound(list.begin(), list.end(), entry.priority,
                                     [](int priority, const Entry& e) { return priority < e.priority; });
    // Lower numbers come first: with priorities 0, 0 and 5, a new 0 goes in at index 2.
    list.insert(at, entry);
}

void TouchDispatcher::addTargetedDelegate(TouchDelegate* delegate, int priority, bool swallowsTouches)
{
    // Only the targeted lists are checked, so one delegate may be registered in both modes.
    if (!delegate || contains(targeted_, delegate) || contains(pendingTargeted_, delegate))
        return;
    const Entry entry{delegate, priority, swallowsTouches, false};
    // Inserting now would shift the entries under the index that deliverTargeted() is using.
    if (dispatching_ > 0)
        pendingTargeted_.push_back(entry);
    else
        insertByPriority(targeted_, entry);
}

void TouchDispatcher::addStandardDelegate(TouchDelegate* delegate, int priority)
{
    if (!delegate || contains(standard_, delegate) || contains(pendingStandard_, delegate))
        return;
    const Entry entry{delegate, priority, false, false};
    if (dispatching_ > 0)
        pendingStandard_.push_back(entry);
    else
        insertByPriority(standard_, entry);
}

void TouchDispatcher::removeDelegate(TouchDelegate* delegate)
{
    // The pending lists are included so that a delegate added and removed within one delivery is
    // never inserted.
    for (auto* list : {&targeted_, &standard_, &pendingTargeted_, &pendingStandard_}) {
        for (Entry& entry : *list) {
            if (entry.delegate == delegate)
                entry.removed = true;
        }
    }
    // Claims go at once, even during delivery, so no later phase is matched to this delegate.
    std::erase_if(claims_, [delegate](const Claim& c) { return c.delegate == delegate; });
    purgeRemoved();
}

void TouchDispatcher::removeAllDelegates()
{
    for (auto* list : {&targeted_, &standard_, &pendingTargeted_, &pendingStandard_}) {
        for (Entry& entry : *list)
            entry.removed = true;
    }
    claims_.clear();
    purgeRemoved();
}

bool TouchDispatcher::hasDelegate(const TouchDelegate* delegate) const
{
    return contains(targeted_, delegate) || contains(standard_, delegate) || contains(pendingTargeted_, delegate) ||
           contains(pendingStandard_, delegate);
}

void TouchDispatcher::purgeRemoved()
{
    // Lists are only reshaped outside delivery, which walks them by index.
    if (dispatching_ > 0)
        return;
    auto removed = [](const Entry& e) { return e.removed; };
    std::erase_if(targeted_, removed);
    std::erase_if(standard_, removed);
    // Merged in the order they were added, which keeps registration order among equal priorities.
    for (const Entry& entry : pendingTargeted_) {
        if (!entry.removed)
            insertByPriority(targeted_, entry);
    }
    for (const Entry& entry : pendingStandard_) {
        if (!entry.removed)
            insertByPriority(standard_, entry);
    }
    pendingTargeted_.clear();
    pendingStandard_.clear();
}

// Host side.

void TouchDispatcher::handleTouchesBegin(std::span<const int> ids, std::span<const float> xs, std::span<const float> ys)
{
    enqueue(Phase::Began, ids, xs, ys);
}

void TouchDispatcher::handleTouchesMove(std::span<const int> ids, std::span<const float> xs, std::span<const float> ys)
{
    enqueue(Phase::Moved, ids, xs, ys);
}

void TouchDispatcher::handleTouchesEnd(std::span<const int> ids, std::span<const float> xs, std::span<const float> ys)
{
    enqueue(Phase::Ended, ids, xs, ys);
}

void TouchDispatcher::handleTouchesCancel(std::span<const int> ids, std::span<const float> xs,
                                          std::span<const float> ys)
{
    enqueue(Phase::Cancelled, ids, xs, ys);
}

void TouchDispatcher::enqueue(Phase phase, std::span<const int> ids, std::span<const float> xs,
                              std::span<const float> ys)
{
    // The three spans are read in parallel, so a length mismatch drops the whole event.
    if (ids.size() != xs.size() || ids.size() != ys.size()) {
        std::fprintf(stderr, "TouchDispatcher: touch event with %zu ids, %zu xs and %zu ys ignored\n", ids.size(),
                     xs.size(), ys.size());
        return;
    }
    // The last touch carries the end mark: two ids are queued with the flags false and true. An
    // event without ids queues nothing.
    for (std::size_t i = 0; i < ids.size(); ++i)
        queue_.push_back({phase, ids[i], {xs[i], ys[i]}, i + 1 == ids.size()});
}

void TouchDispatcher::dispatchQueuedTouches()
{
    // A call from inside a handler returns here, leaving the outer delivery undisturbed.
    if (dispatching_ > 0 || queue_.empty())
        return;
    // Touches that handlers queue from now on land in queue_ and wait for the next call, so
    // delivering_ does not change while spans point into it.
    delivering_.swap(queue_);
    std::size_t start = 0;
    // With the end marks false, true, true, the first event covers indices 0 and 1 and the second
    // covers index 2.
    for (std::size_t i = 0; i < delivering_.size(); ++i) {
        if (delivering_[i].lastOfEvent) {
            processEvent(std::span<const QueuedTouch>(delivering_).subspan(start, i + 1 - start));
            start = i + 1;
        }
    }
    delivering_.clear();
}

void TouchDispatcher::processEvent(std::span<const QueuedTouch> event)
{
    // enqueue() gives all touches of an event the same phase, so the first one speaks for the
    // group.
    const Phase phase = event.front().phase;
    eventTouches_.clear();
    for (const QueuedTouch& queued : event) {
        const Point world = toWorld(queued.view);
        if (phase == Phase::Began) {
            // A new touch under an id still down replaces the old one.
            if (Touch* stale = findActive(queued.id))
                forgetTouch(stale);
            RefPtr<Touch> touch(Touch::create(queued.id, queued.view, world));
            active_.push_back(touch);
            eventTouches_.push_back(touch);
        } else if (Touch* touch = findActive(queued.id)) {
            // Ids with no active touch are ignored. End and cancel also update the location, so
            // delegates see where the touch finished.
            touch->moveTo(queued.view, world);
            eventTouches_.push_back(touch);
        }
    }
    if (eventTouches_.empty())
        return;
    // Active touches are tracked even when delivery is disabled.
    if (enabled_)
        dispatchEvent(phase);
    // Forgotten only after delivery, because the targeted delegates are found through the claims.
    // eventTouches_ keeps each touch alive until the loop is done.
    if (phase == Phase::Ended || phase == Phase::Cancelled) {
        for (const RefPtr<Touch>& touch : eventTouches_)
            forgetTouch(touch);
    }
    eventTouches_.clear();
}

void TouchDispatcher::cancelAllTouches()
{
    queue_.clear();
    // A running delivery is iterating over eventTouches_, so within a handler only the queue is
    // emptied.
    if (dispatching_ > 0)
        return;
    // A copy that retains the touches while their cancellation is delivered.
    eventTouches_ = active_;
    if (enabled_ && !eventTouches_.empty())
        dispatchEvent(Phase::Cancelled);
    eventTouches_.clear();
    active_.clear();
    claims_.clear();
}

// Delivery.

void TouchDispatcher::dispatchEvent(Phase phase)
{
    ++dispatching_;
    standardSet_.clear();
    // All targeted deliveries finish before the standard ones, since standardSet_ is complete only
    // then.
    for (const RefPtr<Touch>& touch : eventTouches_)
        deliverTargeted(phase, touch);
    deliverStandard(phase);
    standardSet_.clear();
    // Must come before purgeRemoved(), which does nothing while the count is above zero.
    --dispatching_;
    purgeRemoved();
}

void TouchDispatcher::deliverTargeted(Phase phase, Touch* touch)
{
    bool swallowed = false;
    // No entry is added to or erased from targeted_ while delivering, so
    // indices stay valid; removed entries are only flagged.
    for (std::size_t i = 0; i < targeted_.size() && !swallowed; ++i) {
        // A copy, so the swallow setting used below is the one read before the handler ran.
        const Entry entry = targeted_[i];
        if (entry.removed)
            continue;
        // Began is offered to each delegate in turn until a claimant swallows the touch. A
        // claimant that does not swallow lets it pass, so one touch can have several claims.
        if (phase == Phase::Began) {
            if (!entry.delegate->onTouchBegan(touch))
                continue;
            // A delegate that removed itself while answering claims nothing.
            if (!targeted_[i].removed)
                claims_.push_back({entry.delegate, touch});
            // A swallowed touch reaches neither later targeted delegates nor the standard ones.
            swallowed = entry.swallows;
            continue;
        }
        // Later phases go only to delegates that claimed the touch.
        if (!isClaimedBy(entry.delegate, touch))
            continue;
        switch (phase) {
        case Phase::Moved: entry.delegate->onTouchMoved(touch); break;
        case Phase::Ended: entry.delegate->onTouchEnded(touch); break;
        case Phase::Cancelled: entry.delegate->onTouchCancelled(touch); break;
        case Phase::Began: break;
        }
        // Applied in every phase, so standard delegates do not receive the move or end of a touch
        // whose beginning was swallowed.
        swallowed = entry.swallows;
    }
    if (!swallowed)
        standardSet_.push_back(touch);
}

void TouchDispatcher::deliverStandard(Phase phase)
{
    // When every touch was swallowed, standard delegates get no call at all rather than an empty
    // set.
    if (standardSet_.empty())
        return;
    for (std::size_t i = 0; i < standard_.size(); ++i) {
        // Read again at each index, so a delegate removed by an earlier handler is skipped.
        const Entry entry = standard_[i];
        if (entry.removed)
            continue;
        switch (phase) {
        case Phase::Began: entry.delegate->onTouchesBegan(standardSet_); break;
        case Phase::Moved: entry.delegate->onTouchesMoved(standardSet_); break;
        case Phase::Ended: entry.delegate->onTouchesEnded(standardSet_); break;
        case Phase::Cancelled: entry.delegate->onTouchesCancelled(standardSet_); break;
        }
    }
}

// Touches.

bool TouchDispatcher::isClaimedBy(const TouchDelegate* delegate, const Touch* touch) const
{
    return std::any_of(claims_.begin(), claims_.end(),
                       [&](const Claim& c) { return c.delegate == delegate && c.touch == touch; });
}

void TouchDispatcher::dropClaims(const Touch* touch)
{
    std::erase_if(claims_, [touch](const Claim& c) { return c.touch == touch; });
}

void TouchDispatcher::forgetTouch(const Touch* touch)
{
    // Claims go together with the touch, so claims_ does not outlast the entry in active_.
    dropClaims(touch);
    std::erase_if(active_, [touch](const RefPtr<Touch>& t) { return t.get() == touch; });
}

Touch* TouchDispatcher::findActive(int id) const
{
    for (const RefPtr<Touch>& touch : active_) {
        if (touch->getId() == id)
            return touch;
    }
    // No touch with this id is down.
    return nullptr;
}

Point TouchDispatcher::toWorld(const Point& view) const
{
    // Without a conversion function, world locations equal view locations.
    return viewToWorld_ ? viewToWorld_(view) : view;
}

} // namespace engine

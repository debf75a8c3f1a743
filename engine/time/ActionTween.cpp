/*
 * Looks up the target's delegate interface once at start and then sends it an interpolated value
 * on each update.
 */
#include "engine/time/ActionTween.h"

#include "engine/scene/Node.h"
#include "engine/time/ActionTweenDelegate.h"

#include <cstdio>

namespace engine {

ActionTween* ActionTween::create(float durationSeconds, const std::string& key, float from, float to)
{
    auto* action = new ActionTween(durationSeconds, key, from, to);
    action->autorelease();
    return action;
}

void ActionTween::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    // The cast gives null for a node without the interface; the tween then runs its full duration
    // silently after one message.
    delegate_ = dynamic_cast<ActionTweenDelegate*>(target);
    if (!delegate_)
        std::fprintf(stderr, "ActionTween \"%s\": the target is not a tween delegate; the tween has no effect\n",
                     key_.c_str());
}

void ActionTween::update(float t)
{
    // Measured back from the end, so at t = 1 the difference is multiplied by 0 and leaves to_
    // itself. From 10 to 20 at t = 0.25 gives 20 - 10 * 0.75 = 12.5.
    if (delegate_)
        delegate_->updateTweenAction(to_ - (to_ - from_) * (1 - t), key_);
}

} // namespace engine

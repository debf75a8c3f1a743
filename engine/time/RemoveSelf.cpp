/*
 * Detaches the target from its parent on update, with the cleanup choice fixed at creation.
 */
#include "engine/time/RemoveSelf.h"

#include "engine/scene/Node.h"

namespace engine {

RemoveSelf* RemoveSelf::create(bool cleanup)
{
    auto* action = new RemoveSelf(cleanup);
    action->autorelease();
    return action;
}

void RemoveSelf::update(float)
{
    target_->removeFromParentAndCleanup(cleanup_);
}

} // namespace engine

/*
 * Makes the target invisible on update; progress is ignored, so repeated calls change nothing.
 */
#include "engine/time/Hide.h"

#include "engine/scene/Node.h"

namespace engine {

Hide* Hide::create()
{
    auto* action = new Hide();
    action->autorelease();
    return action;
}

void Hide::update(float)
{
    target_->setVisible(false);
}

} // namespace engine

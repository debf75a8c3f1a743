/*
 * Makes the target visible on each update, whatever progress value is passed in.
 */
#include "engine/time/Show.h"

#include "engine/scene/Node.h"

namespace engine {

Show* Show::create()
{
    auto* action = new Show();
    action->autorelease();
    return action;
}

void Show::update(float)
{
    target_->setVisible(true);
}

} // namespace engine

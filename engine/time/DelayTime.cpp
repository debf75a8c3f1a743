/*
 * Creates the autoreleased wait; its timing comes entirely from ActionInterval.
 */
#include "engine/time/DelayTime.h"

namespace engine {

DelayTime* DelayTime::create(float durationSeconds)
{
    auto* action = new DelayTime(durationSeconds);
    action->autorelease();
    return action;
}

} // namespace engine

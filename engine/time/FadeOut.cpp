/*
 * Only creates the autoreleased action; FadeTo does the fading.
 */
#include "engine/time/FadeOut.h"

namespace engine {

FadeOut* FadeOut::create(float durationSeconds)
{
    auto* action = new FadeOut(durationSeconds);
    action->autorelease();
    return action;
}

} // namespace engine

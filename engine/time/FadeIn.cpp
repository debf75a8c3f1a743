/*
 * Only creates the autoreleased action; FadeTo does the fading.
 */
#include "engine/time/FadeIn.h"

namespace engine {

FadeIn* FadeIn::create(float durationSeconds)
{
    auto* action = new FadeIn(durationSeconds);
    action->autorelease();
    return action;
}

} // namespace engine

/*
 * Chains the two moves into one action; both points are absolute positions, so the slide starts
 * from wherever the node is when it runs.
 */
#include "level/MenuSlide.h"

#include "engine/time/EaseIn.h"
#include "engine/time/EaseOut.h"
#include "engine/time/MoveTo.h"
#include "engine/time/Sequence.h"

engine::ActionInterval* MenuSlide::create(const engine::Point& overshoot, const engine::Point& end)
{
    return engine::Sequence::create(
        engine::EaseIn::create(engine::MoveTo::create(kOvershootSeconds, overshoot), kEaseRate),
        engine::EaseOut::create(engine::MoveTo::create(kSettleSeconds, end), kEaseRate));
}

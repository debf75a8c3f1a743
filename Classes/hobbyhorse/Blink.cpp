/*
 * Builds one hide, wait, show, wait cycle and repeats it.
 */
#include "hobbyhorse/Blink.h"

#include "engine/time/DelayTime.h"
#include "engine/time/Hide.h"
#include "engine/time/Repeat.h"
#include "engine/time/Sequence.h"
#include "engine/time/Show.h"

engine::ActionInterval* createBlink(float seconds, unsigned blinks)
{
    // Six blinks over 2 seconds give 2 / 6 / 2, about 0.17 seconds a half; zero blinks count as
    // one, avoiding a division by zero.
    const float half = blinks > 0 ? seconds / static_cast<float>(blinks) / 2 : seconds / 2;
    return engine::Repeat::create(engine::Sequence::create(engine::Hide::create(), engine::DelayTime::create(half),
                                                           engine::Show::create(), engine::DelayTime::create(half)),
                                  blinks > 0 ? blinks : 1);
}

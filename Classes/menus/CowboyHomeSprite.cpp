/*
 * Keeps the cowboy fidgeting in a loop: playFidget plays a random animation, fidgetEnded waits,
 * then playFidget runs again. A push interrupts the loop and leads back into it, while popping a
 * balloon leaves it.
 */
#include "menus/CowboyHomeSprite.h"

#include "engine/time/CallFunc.h"
#include "engine/time/DelayTime.h"
#include "engine/time/Sequence.h"

#include <cmath>
#include <cstdlib>

CowboyHomeSprite* CowboyHomeSprite::create()
{
    auto* cowboy = new CowboyHomeSprite();
    if (!cowboy->init()) {
        delete cowboy;
        return nullptr;
    }
    cowboy->autorelease();
    // The tug plays as soon as the town shows him: its big sheet decodes
    // while the frame that builds the town still draws.
    prefetchAnimation(kTugAnimation);
    return cowboy;
}

CowboyHomeSprite::CowboyHomeSprite()
    : pushAnimation_(kPushAnimation), popAnimation_(kPopAnimation),
      fidgets_{Animation(kTugAnimation), Animation(kLookAnimation)}, tugAnimation_(kTugAnimation),
      lookAnimation_(kLookAnimation)
{
}

void CowboyHomeSprite::startFidgets()
{
    playAnimation(tugAnimation_, nullptr, [this](engine::Ref* object) { fidgetEnded(object); });
}

void CowboyHomeSprite::fidgetEnded(engine::Ref* /*object*/)
{
    // Between one and two times kFidgetPause, so the fidgets do not come at a regular beat.
    const float pause = kFidgetPause + kFidgetPause * static_cast<float>(drand48());
    runAction(engine::Sequence::create(engine::DelayTime::create(pause),
                                       engine::CallFunc::create([this] { playFidget(nullptr); })));
}

void CowboyHomeSprite::playFidget(engine::Ref* /*object*/)
{
    stopAllActions();
    // Rounding picks either fidget with equal chance: 0.3 gives 0, the tug, and 0.7 gives 1, the
    // look.
    const auto index = static_cast<std::size_t>(std::lround(drand48()));
    playAnimation(fidgets_[index], nullptr, [this](engine::Ref* object) { fidgetEnded(object); });
}

void CowboyHomeSprite::pushCowboy()
{
    // Cancels a pending pause, which would otherwise start a fidget in the middle of the push.
    stopAllActions();
    playAnimation(pushAnimation_, nullptr, [this](engine::Ref* object) { playFidget(object); });
}

void CowboyHomeSprite::popBalloon(engine::Ref* target, AnimationCallback callback, engine::Ref* object)
{
    // Drops the pending fidget too. The end goes to the caller's callback and not to playFidget,
    // so the loop rests until startFidgets, playFidget or pushCowboy is called.
    stopAllActions();
    playAnimation(popAnimation_, target, std::move(callback), object);
}

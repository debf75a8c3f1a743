/*
 * Chooses and plays the animation that fits an animal's type and state. setState stores the state,
 * asks animationForAnimalState for the art and hands it to playAnimation, except for a running
 * bull, whose charge is kept going by playBullRunningAnimation. The pop is separate from the
 * states: it plays once and then takes the sprite off its parent.
 */
#include "lasso/LassoSprite.h"

#include "platform/AudioPlayer.h"

#include <array>
#include <utility>

namespace {

// The running and caught art by animal, in the order of LassoAnimal.
struct AnimalArt {
    const char* running;
    const char* caught;
};

constexpr std::array<AnimalArt, 4> kAnimalArt = {{
    {"Steerstorm/Cow03", "Steerstorm/Cow3_caught"},
    {"Steerstorm/Cow01", "Steerstorm/Cow1_caught"},
    {"Steerstorm/Cow02", "Steerstorm/Cow2_caught"},
    {"Steerstorm/Bull_charge", "Steerstorm/Bull_stop"},
}};

constexpr char kBullTrotAnimation[] = "Steerstorm/Bull_trot";

// Indexes the table by the enum's value, so both must keep the same order; a value past the end
// gets the first animal's art.
const AnimalArt& artFor(LassoAnimal type)
{
    const auto index = static_cast<std::size_t>(type);
    return index < kAnimalArt.size() ? kAnimalArt[index] : kAnimalArt[0];
}

} // namespace

LassoSprite* LassoSprite::create(LassoAnimal type)
{
    auto* sprite = new LassoSprite();
    if (!sprite->init()) {
        delete sprite;
        return nullptr;
    }
    sprite->autorelease();
    // The type goes first because setState reads it to pick the animation.
    sprite->setType(type);
    sprite->setState(LassoAnimalStateRunning);
    return sprite;
}

Animation LassoSprite::animationForAnimalState(LassoAnimal type, LassoAnimalState state)
{
    const AnimalArt& art = artFor(type);
    switch (state) {
    case LassoAnimalStateCaught:
        return Animation(art.caught, false);
    case LassoAnimalStateSlowed:
        if (type == LassoAnimalBull)
            return Animation(kBullTrotAnimation, true);
        // A slowed cow has no art of its own and keeps the looping run.
        break;
    case LassoAnimalStateRunning:
        break;
    }
    return Animation(art.running, type != LassoAnimalBull);
}

void LassoSprite::setState(LassoAnimalState state, engine::Ref* target, AnimationCallback callback,
                           engine::Ref* object)
{
    state_ = state;
    if (state == LassoAnimalStateRunning && type_ == LassoAnimalBull) {
        playBullRunningAnimation(nullptr);
        return;
    }
    const Animation animation = animationForAnimalState(type_, state);
    if (state == LassoAnimalStateCaught)
        playAnimation(animation, target, std::move(callback), object);
    else
        playAnimation(animation);
}

void LassoSprite::playBullRunningAnimation(engine::Ref*)
{
    // Passes itself as the completion, so the end of one charge starts the next. state_ is not
    // tested here.
    playAnimation(animationForAnimalState(LassoAnimalBull, LassoAnimalStateRunning), nullptr,
                  [this](engine::Ref* object) { playBullRunningAnimation(object); });
    AudioPlayer::sharedPlayer()->playEffect("", kBullChargeVibration);
}

void LassoSprite::playPopAnimation()
{
    playAnimation(kAnimalPopAnimation, false, false, kAnimationDefaultFPS, nullptr,
                  [this](engine::Ref* object) { popAnimationDidFinish(object); });
}

void LassoSprite::popAnimationDidFinish(engine::Ref*)
{
    // The parent may hold the last reference, so nothing may use the sprite after this.
    removeFromParent();
}

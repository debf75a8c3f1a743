/*
 * Plays the rhythm game's cowboy: idle and dance loops, one-shot reactions and deaths. The
 * reactions all pass through playAtTempo(), which scales the frame rate to the music and adds a
 * yelp where asked. Deaths skip that step and run at their stored rate. Callbacks are handed on to
 * the sprite's playAnimation(), so the caller learns there when a reaction or death is over.
 */
#include "dancing/DancingCowboy.h"

#include "platform/AudioPlayer.h"
#include "shooting/ShootingRandom.h"

#include <utility>
#include <vector>

const std::array<const char*, 5> DancingCowboy::kYelps = {
    "Rhythm/Yelps/Yelps_01", "Rhythm/Yelps/Yelps_02", "Rhythm/Yelps/Yelps_03", "Rhythm/Yelps/Yelps_04",
    "Rhythm/Yelps/Yelps_05",
};

DancingCowboy::DancingCowboy()
    : readyLoop_("Rhythm/Cowboy_Ready", true), danceLoop_("Rhythm/DanceLoop_01", true),
      leftFootShot_("Rhythm/Shot_LeftFoot"), rightFootShot_("Rhythm/Shot_RightFoot"),
      betweenLegsShot_("Rhythm/Shot_BetweenLegs"), headShot_("Rhythm/Shot_HatFlip"), reload_("Rhythm/Shot_Reload"),
      deathMissed_("Deaths/Death_21"), deathLeft_("Deaths/Death_06"), deathRight_("Deaths/Death_03"),
      deathMiddle_("Deaths/Death_23"), deathHat_("Deaths/Death_25"), deathReload_("Deaths/Death_28")
{
}

DancingCowboy* DancingCowboy::create()
{
    auto* cowboy = new DancingCowboy();
    if (!cowboy->init()) {
        delete cowboy;
        return nullptr;
    }
    cowboy->autorelease();
    // Everything is loaded up front by name, so that no reaction has to fetch its frames in the
    // middle of the dance. This comes after init() has succeeded, so a failed cowboy preloads
    // nothing here.
    for (const Animation* animation :
         {&cowboy->readyLoop_, &cowboy->danceLoop_, &cowboy->leftFootShot_, &cowboy->rightFootShot_,
          &cowboy->betweenLegsShot_, &cowboy->headShot_, &cowboy->reload_, &cowboy->deathMissed_,
          &cowboy->deathLeft_, &cowboy->deathRight_, &cowboy->deathMiddle_, &cowboy->deathHat_,
          &cowboy->deathReload_})
        preloadAnimation(animation->getName());
    AudioPlayer::sharedPlayer()->preloadEffects(std::vector<std::string>(kYelps.begin(), kYelps.end()));
    return cowboy;
}

void DancingCowboy::playReadyLoop()
{
    playAnimation(readyLoop_);
}

void DancingCowboy::playDanceLoop(float tempo)
{
    // The rate is set on a copy. The stored loop keeps its own rate, and the tempo of one call
    // does not carry over to the next.
    Animation loop = danceLoop_;
    // At the authored 120 beats the rate is the default; at 150 it is 1.25 times that, so a step
    // still fills the same share of a beat.
    loop.setFPS(kAnimationDefaultFPS * tempo / kAuthoredTempo);
    playAnimation(loop);
}

// The common path of the five reactions. The callback is moved through to the sprite, so it must
// not be used here after the playAnimation() call.
void DancingCowboy::playAtTempo(const Animation& animation, float tempo, bool yelp, engine::Ref* target,
                                AnimationCallback callback, engine::Ref* object)
{
    Animation once = animation;
    once.setFPS(kAnimationDefaultFPS * tempo / kAuthoredTempo);
    playAnimation(once, target, std::move(callback), object);
    // The yelp is a separate sound effect: its own speed does not follow the tempo.
    if (yelp)
        playRandomYelp();
}

void DancingCowboy::playLeftFootShot(float tempo, engine::Ref* target, AnimationCallback callback,
                                     engine::Ref* object)
{
    playAtTempo(leftFootShot_, tempo, true, target, std::move(callback), object);
}

void DancingCowboy::playRightFootShot(float tempo, engine::Ref* target, AnimationCallback callback,
                                      engine::Ref* object)
{
    playAtTempo(rightFootShot_, tempo, true, target, std::move(callback), object);
}

void DancingCowboy::playBetweenLegsShot(float tempo, engine::Ref* target, AnimationCallback callback,
                                        engine::Ref* object)
{
    playAtTempo(betweenLegsShot_, tempo, true, target, std::move(callback), object);
}

void DancingCowboy::playHeadShot(float tempo, engine::Ref* target, AnimationCallback callback, engine::Ref* object)
{
    playAtTempo(headShot_, tempo, true, target, std::move(callback), object);
}

void DancingCowboy::playReload(float tempo, engine::Ref* target, AnimationCallback callback, engine::Ref* object)
{
    // The false keeps the reload silent; the four shot reactions pass true.
    playAtTempo(reload_, tempo, false, target, std::move(callback), object);
}

void DancingCowboy::playDeathAnimation(engine::Ref* target, AnimationCallback callback, engine::Ref* object)
{
    playAnimation(deathMissed_, target, std::move(callback), object);
}

void DancingCowboy::playDeathAnimation(SymbolType kind, engine::Ref* target, AnimationCallback callback,
                                       engine::Ref* object)
{
    playAnimation(deathAnimation(kind), target, std::move(callback), object);
}

// Returns a reference to a member, so the result is good only as long as this cowboy lives.
const Animation& DancingCowboy::deathAnimation(SymbolType kind) const
{
    switch (kind) {
    case SymbolTypeLeft:
        return deathLeft_;
    case SymbolTypeMiddle:
        return deathMiddle_;
    case SymbolTypeRight:
        return deathRight_;
    case SymbolTypeHat:
        return deathHat_;
    case SymbolTypeReload:
        return deathReload_;
    // Takes the missed kind as well as kinds without a death of their own, so a caller always gets
    // a playable animation.
    default:
        return deathMissed_;
    }
}

void DancingCowboy::playRandomYelp()
{
    // Each pick is independent, so the same yelp can come twice running.
    AudioPlayer::sharedPlayer()->playEffect(kYelps[randomIndex(kYelps.size())]);
}

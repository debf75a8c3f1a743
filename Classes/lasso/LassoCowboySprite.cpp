/*
 * Plays the cowboy's animations, chained by completion callbacks, and owns the preloading of his
 * throw sounds. The start and the throw both lead into the loop, which restarts itself until
 * another animation takes over. The sounds live in a map keyed by throw type, filled at
 * construction.
 */
#include "lasso/LassoCowboySprite.h"

#include "platform/AudioPlayer.h"
#include "sprites/Animation.h"

#include <array>
#include <utility>

namespace {

constexpr std::array<std::pair<int, const char*>, 6> kThrowSounds = {{
    {RopeThrowShort, "Steerstorm/Rope/Rope Throw B (Light)"},
    {RopeThrowMedium, "Steerstorm/Rope/Rope Throw B (Light) Pitch Up"},
    {RopeThrowLong, "Steerstorm/Rope/Rope Throw B (Heavy) Pitch Up"},
    {RopeThrowShort | RopeThrowBig, "Steerstorm/Rope/Rope Throw A (Powerful) Pitch Down"},
    {RopeThrowMedium | RopeThrowBig, "Steerstorm/Rope/Rope Throw A (Powerful) Alt"},
    {RopeThrowLong | RopeThrowBig, "Steerstorm/Rope/Rope Throw A (Powerful)"},
}};

} // namespace

LassoCowboySprite* LassoCowboySprite::create()
{
    auto* cowboy = new LassoCowboySprite();
    if (!cowboy->init()) {
        delete cowboy;
        return nullptr;
    }
    cowboy->autorelease();
    for (const char* name : {kStartAnimation, kLoopAnimation, kThrowAnimation})
        preloadAnimation(name);
    return cowboy;
}

LassoCowboySprite::LassoCowboySprite()
{
    AudioPlayer* audio = AudioPlayer::sharedPlayer();
    // The preloads are paired with the unloads in the destructor, which also runs when init fails
    // and create deletes the cowboy.
    for (const auto& [type, sound] : kThrowSounds) {
        throwSounds_[static_cast<RopeThrowType>(type)] = sound;
        audio->preloadEffect(sound);
    }
}

LassoCowboySprite::~LassoCowboySprite()
{
    AudioPlayer* audio = AudioPlayer::sharedPlayer();
    for (const auto& entry : throwSounds_)
        audio->unloadEffect(entry.second);
}

void LassoCowboySprite::playStartAnimation(bool)
{
    playAnimation(kStartAnimation, false, false, kAnimationDefaultFPS, nullptr,
                  [this](engine::Ref* object) { playLoopAnimation(object); });
}

void LassoCowboySprite::playLoopAnimation(engine::Ref*)
{
    // Each swing is played once and asks for the next from its completion.
    playAnimation(kLoopAnimation, false, false, kAnimationDefaultFPS, nullptr,
                  [this](engine::Ref* object) { playLoopAnimation(object); });
}

void LassoCowboySprite::playThrowAnimation(RopeThrowType type)
{
    playAnimation(kThrowAnimation, false, false, kAnimationDefaultFPS, nullptr,
                  [this](engine::Ref* object) { playLoopAnimation(object); });
    // The key is the length combined with the size flag, so a long throw of the big loop looks up
    // RopeThrowLong | RopeThrowBig. A type without an entry throws silently.
    auto sound = throwSounds_.find(type);
    if (sound != throwSounds_.end())
        AudioPlayer::sharedPlayer()->playEffect(sound->second, kThrowVibration);
}

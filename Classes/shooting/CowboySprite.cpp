/*
 * Maps the cowboy's poses and moves onto the animation player of its base class, each move playing
 * once.
 */
#include "shooting/CowboySprite.h"

#include "sprites/Animation.h"

#include <utility>

CowboySprite* CowboySprite::create()
{
    auto* cowboy = new CowboySprite();
    if (!cowboy->init()) {
        // Deleted directly, as autorelease has not been called yet.
        delete cowboy;
        return nullptr;
    }
    cowboy->autorelease();
    // The list order is the loading order. Each job copies the name pointer, which stays valid
    // because it points to a static constant.
    for (const char* name : {kEnterAnimation, kShootAnimation, kReloadAnimation, kDeathAnimation})
        cowboy->preloads_.add([name] { preloadAnimation(name); });
    return cowboy;
}

void CowboySprite::standReadyToDraw()
{
    setSpriteTextureNamed(kReadyImage);
}

void CowboySprite::playShootAnimation()
{
    playAnimation(kShootAnimation, false, false, kAnimationDefaultFPS);
}

void CowboySprite::playReloadAnimation()
{
    playAnimation(kReloadAnimation, false, false, kAnimationDefaultFPS);
}

void CowboySprite::playDeathAnimation()
{
    playAnimation(kDeathAnimation, false, false, kAnimationDefaultFPS);
}

void CowboySprite::playEnterAnimation(engine::Ref* target, AnimationCallback callback, engine::Ref* object)
{
    playAnimation(kEnterAnimation, false, false, kAnimationDefaultFPS, target, std::move(callback), object);
}

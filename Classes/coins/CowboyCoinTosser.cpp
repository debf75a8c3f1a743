/*
 * Builds a coin tosser whose death is already chosen and plays that death when asked. init() picks
 * the name and preloads the four movement animations but not the death, which
 * preloadAllDeathAnimations() covers. When the death animation ends, its callback starts a fade
 * that finishes by taking the sprite off its parent.
 */
#include "coins/CowboyCoinTosser.h"

#include "shooting/ShootingRandom.h"

#include "engine/time/FadeOut.h"
#include "engine/time/RemoveSelf.h"
#include "engine/time/Sequence.h"

#include <cstdio>

CowboyCoinTosser::CowboyCoinTosser()
    : enterAnimation_("CoinShooter/CowboyCoinTosserEnter"), turnAnimation_("CoinShooter/CowboyCoinTosserTurn"),
      runStartAnimation_("CoinShooter/CowboyCoinTosserRunStart"),
      runLoopAnimation_("CoinShooter/CowboyCoinTosserRunLoop", true)
{
}

CowboyCoinTosser* CowboyCoinTosser::create()
{
    auto* tosser = new CowboyCoinTosser();
    if (!tosser->init()) {
        delete tosser;
        return nullptr;
    }
    tosser->autorelease();
    return tosser;
}

bool CowboyCoinTosser::init()
{
    if (!AnimatedSprite::init())
        return false;
    // The random index starts at 0 and the names at 1, so index 6 gives "Deaths/Death_07".
    deathAnimationName_ = deathAnimationName(static_cast<unsigned>(randomIndex(kDeathAnimationCount)) + 1);
    for (const Animation* animation : {&enterAnimation_, &turnAnimation_, &runStartAnimation_, &runLoopAnimation_})
        preloadAnimation(animation->getName());
    return true;
}

std::string CowboyCoinTosser::deathAnimationName(unsigned n)
{
    // The zero is fixed in the format, so only a one-digit n gives a two-digit name.
    char name[32];
    std::snprintf(name, sizeof name, "Deaths/Death_0%u", n);
    return name;
}

void CowboyCoinTosser::preloadAllDeathAnimations()
{
    for (unsigned n = 1; n <= kDeathAnimationCount; ++n)
        preloadAnimation(deathAnimationName(n));
}

void CowboyCoinTosser::playDeathAnimation()
{
    playAnimation(deathAnimationName_, false, false, kAnimationDefaultFPS, nullptr,
                  [this](engine::Ref*) { deathAnimationEnded(); });
}

void CowboyCoinTosser::deathAnimationEnded()
{
    // Removal comes last, because the fade needs the sprite to be still in the scene.
    runAction(engine::Sequence::create(engine::FadeOut::create(kDeathFadeSeconds), engine::RemoveSelf::create()));
}

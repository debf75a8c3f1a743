/*
 * Drives the look of a tossed coin from its kind. Setting a kind selects its three animations, a
 * spin plays one of its two loops at random, and an upgrade steps the kind and spins afresh. A
 * tween feeds the playback speed back through updateTweenAction().
 */
#include "coins/CoinSprite.h"

#include "shooting/ShootingRandom.h"

#include "engine/time/ActionTween.h"

#include <cstddef>

CoinSprite::CoinSprite() : fallAnimation_(kCoinSpriteAnimations[0]) {}

CoinSprite* CoinSprite::create()
{
    auto* coin = new CoinSprite();
    if (!coin->init()) {
        delete coin;
        return nullptr;
    }
    coin->autorelease();
    return coin;
}

bool CoinSprite::init()
{
    if (!AnimatedPhysicsSprite::init())
        return false;
    setKind(CoinSpriteTypeSilver);
    return true;
}

void CoinSprite::setKind(CoinSpriteType type)
{
    type_ = type;
    // Each kind owns three consecutive names: gold is 2, so it lands with entry 6 and spins with 7
    // or 8.
    const std::size_t first = static_cast<std::size_t>(type) * 3;
    fallAnimation_.setName(kCoinSpriteAnimations[first]);
    spinAnimations_ = {Animation(kCoinSpriteAnimations[first + 1], true), Animation(kCoinSpriteAnimations[first + 2], true)};
}

void CoinSprite::playSpinAnimation()
{
    playAnimation(spinAnimations_[randomIndex(spinAnimations_.size())]);
    // A coin knocked again within the second would otherwise have two tweens setting its speed.
    stopActionByTag(kSpinTweenTag);
    engine::Action* slow = engine::ActionTween::create(kSpinSlowSeconds, "", kSpinStartSpeed, 1);
    slow->setTag(kSpinTweenTag);
    runAction(slow);
}

void CoinSprite::upgrade()
{
    if (type_ != CoinSpriteTypeSuperDiamond)
        setKind(static_cast<CoinSpriteType>(type_ + 1));
    playSpinAnimation();
}

void CoinSprite::updateTweenAction(float value, const std::string&)
{
    setPlaybackSpeed(value);
}

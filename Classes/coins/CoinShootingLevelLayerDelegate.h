#pragma once

#include "shooting/ShootingLevelLayerDelegate.h"

class CoinSprite;
class CowboyCoinTosser;

// What the coin shooter's layer tells its scene, after what every shooting
// layer does.
class CoinShootingLevelLayerDelegate : public ShootingLevelLayerDelegate {
public:
    // A tosser has just tossed this coin.
    virtual void coinTossed(CoinSprite* coin) = 0;
    // A tosser was shot; he is already out of the layer's list.
    virtual void cowboyShot(CowboyCoinTosser* tosser) = 0;
    // A coin was hit and knocked up, after any merge of the same shot.
    virtual void coinHit(CoinSprite* coin) = 0;
    // A merge made the coin the next kind; its type is already the new one.
    virtual void coinUpgraded(CoinSprite* coin) = 0;
    // A coin reached the floor.
    virtual void coinFellOnFloor(CoinSprite* coin) = 0;
    // Every coin has landed and finished its landing animation.
    virtual void allCoinsFallen() = 0;
    // The coin bounced off a side wall; count is its bounces since its last hit.
    virtual void coinBouncedOffWall(CoinSprite* coin, long count) = 0;
};

#pragma once

#include "level/LevelLayerDelegate.h"

// What a shooting layer asks of and tells its scene, after the taps and
// pause requests of every level layer.
class ShootingLevelLayerDelegate : public LevelLayerDelegate {
public:
    // Whether a tap may fire a bullet now.
    virtual bool canShoot() const = 0;
    // The player tapped with no bullet in the chamber.
    virtual void shotWithEmptyChamber() = 0;
};

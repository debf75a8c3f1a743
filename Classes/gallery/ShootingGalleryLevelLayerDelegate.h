#pragma once

#include "shooting/ShootingLevelLayerDelegate.h"

class AnimatedSprite;
class ShootingGallerySpawn;

// What the gallery's layer tells its scene, after what every shooting layer
// does.
class ShootingGalleryLevelLayerDelegate : public ShootingLevelLayerDelegate {
public:
    // The spawn's target has been given a cell of the grid.
    virtual void spawnCreated(ShootingGallerySpawn* spawn, AnimatedSprite* cell) = 0;
};

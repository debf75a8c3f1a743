/*
 * Wraps an array of spawns as an autoreleased wave; create replaces a null array with an empty
 * one, while setSpawns stores what it is given.
 */
#include "gallery/ShootingGalleryWave.h"

#include "gallery/ShootingGallerySpawn.h"

ShootingGalleryWave* ShootingGalleryWave::create(engine::Array<ShootingGallerySpawn>* spawns)
{
    auto* wave = new ShootingGalleryWave(spawns ? spawns : engine::Array<ShootingGallerySpawn>::create());
    wave->autorelease();
    return wave;
}

ShootingGalleryWave::ShootingGalleryWave(engine::Array<ShootingGallerySpawn>* spawns) : spawns_(spawns) {}

void ShootingGalleryWave::setSpawns(engine::Array<ShootingGallerySpawn>* spawns)
{
    spawns_ = spawns;
}

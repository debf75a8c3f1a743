/*
 * Builds autoreleased pairings of one target with its delay and stay, so a caller that keeps a
 * spawn beyond the current pool must retain it.
 */
#include "gallery/ShootingGallerySpawn.h"

#include "gallery/ShootingGalleryTarget.h"

ShootingGallerySpawn* ShootingGallerySpawn::create(ShootingGalleryTarget* target, float delay, float stay)
{
    auto* spawn = new ShootingGallerySpawn(target, delay, stay);
    spawn->autorelease();
    return spawn;
}

ShootingGallerySpawn::ShootingGallerySpawn(ShootingGalleryTarget* target, float delay, float stay)
    : target_(target), delay_(delay), stay_(stay)
{
}

void ShootingGallerySpawn::setTarget(ShootingGalleryTarget* target)
{
    target_ = target;
}

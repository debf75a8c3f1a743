/*
 * Hands makeDefinition the outlaw's spawn key, the value 1 and his animations. He has a shooting
 * animation in place of an exit, and twelve death animations listed under the one key.
 */
#include "gallery/CowboyShootingGalleryTarget.h"

#include "gallery/ShootingGalleryTarget.h"

engine::Dictionary<>* CowboyShootingGalleryTarget::definition()
{
    return ShootingGalleryTarget::makeDefinition(
        ShootingGalleryLevelSpawnsCowboyKey, 1,
        {{ShootingGalleryTargetAnimationsEntryNameKey, {"ShootingGallery/CB_POPUP"}},
         {ShootingGalleryTargetAnimationsShootNameKey, {"ShootingGallery/CB_DRAW"}},
         {ShootingGalleryTargetAnimationsDeathNameKey,
          {"Deaths/Death_01", "Deaths/Death_06", "Deaths/Death_10", "Deaths/Death_13", "Deaths/Death_14",
           "Deaths/Death_15", "Deaths/Death_16", "Deaths/Death_18", "Deaths/Death_20", "Deaths/Death_21",
           "Deaths/Death_24", "Deaths/Death_28"}}});
}

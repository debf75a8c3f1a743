/*
 * Hands makeDefinition the bottle's spawn key, its ten points and one animation each for entry,
 * exit and death; it has no shooting animation.
 */
#include "gallery/BottleShootingGalleryTarget.h"

#include "gallery/ShootingGalleryTarget.h"

engine::Dictionary<>* BottleShootingGalleryTarget::definition()
{
    return ShootingGalleryTarget::makeDefinition(
        ShootingGalleryLevelSpawnsBottleKey, 10,
        {{ShootingGalleryTargetAnimationsEntryNameKey, {"ShootingGallery/Bottle_In"}},
         {ShootingGalleryTargetAnimationsExitNameKey, {"ShootingGallery/Bottle_Out"}},
         {ShootingGalleryTargetAnimationsDeathNameKey, {"ShootingGallery/Bottle_Shot"}}});
}

/*
 * Hands makeDefinition the damsel's spawn key, a negative value of -10 and animations for entry
 * and exit only, with none for death.
 */
#include "gallery/DamselShootingGalleryTarget.h"

#include "gallery/ShootingGalleryTarget.h"

engine::Dictionary<>* DamselShootingGalleryTarget::definition()
{
    return ShootingGalleryTarget::makeDefinition(
        ShootingGalleryLevelSpawnsDamselKey, -10,
        {{ShootingGalleryTargetAnimationsEntryNameKey, {"ShootingGallery/WC_ENTER"}},
         {ShootingGalleryTargetAnimationsExitNameKey, {"ShootingGallery/WC_EXIT"}}});
}

/*
 * Creates the gallery scene for this level, apart from the level's data code.
 */
#include "model/ShootingGalleryLevel.h"

#include "gallery/ShootingGalleryLevelScene.h"

LevelScene* ShootingGalleryLevel::scene()
{
    return ShootingGalleryLevelScene::create(this);
}

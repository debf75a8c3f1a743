#include "model/ShootingGalleryLevel.h"

// The play scene is built by the game's own folder; until it lands this
// level cannot be entered and the level-loading scene gets no scene.
LevelScene* ShootingGalleryLevel::scene()
{
    return nullptr;
}

#pragma once

#include "engine/base/Point.h"

class LevelLayer;

// What a mini-game's level layer reports to its scene. Implemented by the
// mini-games' level scenes; never retained by the layer.
class LevelLayerDelegate {
public:
    virtual ~LevelLayerDelegate() = default;

    // A tap at a point in the layer's coordinates (design points).
    virtual void pointTapped(LevelLayer* layer, const engine::Point& point) = 0;
    // The layer's pause button was tapped: the scene shows its pause menu.
    virtual void pause() = 0;
};

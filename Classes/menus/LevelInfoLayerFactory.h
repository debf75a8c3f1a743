#pragma once

#include "menus/LevelInfoLayerType.h"

class Level;
class LevelInfoLayer;

// Makes the panel of a type for a level.
class LevelInfoLayerFactory {
public:
    // A new autoreleased panel, or null for an unknown type.
    static LevelInfoLayer* newLevelInfoLayer(Level* level, LevelInfoLayerType type);
};

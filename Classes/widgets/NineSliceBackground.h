#pragma once

#include <string>

namespace engine {
class NineSliceSprite;
}

// The nine-slice backgrounds of the game's buttons: the image stretches only
// through the 2 × 2 points at its middle, so the whole border keeps its shape.
class NineSliceBackground {
public:
    // Null when the image cannot be loaded.
    static engine::NineSliceSprite* create(const std::string& file);
};

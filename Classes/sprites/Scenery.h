#pragma once

#include "engine/base/Point.h"
#include "engine/base/Size.h"

namespace engine {
class Node;
class Sprite;
} // namespace engine

// The scenery a game draws under its play: a picture stretched over an area,
// so the same drawing fits every screen shape.
class Scenery {
public:
    // A sprite of the image with its bottom left corner at origin in parent,
    // scaled so that the whole picture fills area; nothing when there is no
    // parent or no such image (the area then keeps what lies below).
    static engine::Sprite* add(engine::Node* parent, const char* image, const engine::Point& origin,
                               const engine::Size& area);
    // Scales sprite so that a picture of the given size fills area; an
    // empty picture leaves it as it is.
    static void stretch(engine::Sprite* sprite, const engine::Size& picture, const engine::Size& area);
};

#pragma once

#include "engine/base/Color4B.h"
#include "engine/base/Point.h"

namespace engine {

// One vertex of submitted geometry: position in world design points, the
// colour it modulates the texture with, and texture coordinates (0..1, v
// down from the first stored row of the texture).
struct Vertex {
    Point position;
    Color4B color;
    float u = 0, v = 0;
};

} // namespace engine

#pragma once

#include "engine/base/Point.h"

namespace engine {

// The three points of a cubic Bézier curve after its start (design points):
// the curve leaves the start towards controlPoint1, arrives at endPosition
// from the direction of controlPoint2.
struct BezierConfig {
    Point controlPoint1;
    Point controlPoint2;
    Point endPosition;
};

} // namespace engine

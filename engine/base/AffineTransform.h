#pragma once

#include "engine/base/Point.h"
#include "engine/base/Rect.h"

namespace engine {

// 2D affine transform mapping (x, y) to (a x + c y + tx, b x + d y + ty).
struct AffineTransform {
    float a = 1, b = 0, c = 0, d = 1;
    float tx = 0, ty = 0;

    static constexpr AffineTransform identity() { return {}; }
    static AffineTransform translation(float x, float y) { return {1, 0, 0, 1, x, y}; }

    constexpr Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // The bounding box of the transformed rectangle's four corners.
    Rect apply(const Rect& r) const;
    // this applied after `first`: result(p) = this(first(p)). Inline: the
    // scene graph concatenates once per node per frame.
    constexpr AffineTransform concat(const AffineTransform& f) const
    {
        return {a * f.a + c * f.b, b * f.a + d * f.b,
                a * f.c + c * f.d, b * f.c + d * f.d,
                a * f.tx + c * f.ty + tx, b * f.tx + d * f.ty + ty};
    }
    AffineTransform inverse() const;
    bool operator==(const AffineTransform&) const = default;
};

} // namespace engine

#pragma once

#include "engine/time/BezierBy.h"

namespace engine {

// Moves the target along a cubic Bézier curve from its position when the
// action starts through two control points to an end point, all given in
// the parent's space (design points).
class BezierTo : public BezierBy {
public:
    static BezierTo* create(float durationSeconds, const BezierConfig& points);

    void startWithTarget(Node* target) override;

private:
    BezierTo(float durationSeconds, const BezierConfig& points) : BezierBy(durationSeconds, {}), points_(points) {}

    BezierConfig points_;
};

} // namespace engine

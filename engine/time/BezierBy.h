#pragma once

#include "engine/time/ActionInterval.h"
#include "engine/time/BezierConfig.h"

namespace engine {

// Moves the target along a cubic Bézier curve whose points are offsets from
// the target's position when the action starts.
class BezierBy : public ActionInterval {
public:
    static BezierBy* create(float durationSeconds, const BezierConfig& offsets);

    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    BezierBy(float durationSeconds, const BezierConfig& offsets) : ActionInterval(durationSeconds), config_(offsets) {}

    Point start_;
    BezierConfig config_;
};

} // namespace engine

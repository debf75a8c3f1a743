#pragma once

#include "engine/time/MoveBy.h"

namespace engine {

// Moves the target to a position (design points, parent space).
class MoveTo : public MoveBy {
public:
    static MoveTo* create(float durationSeconds, const Point& position);

    void startWithTarget(Node* target) override;

private:
    MoveTo(float durationSeconds, const Point& position) : MoveBy(durationSeconds, {}), end_(position) {}

    Point end_;
};

} // namespace engine

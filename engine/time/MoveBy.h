#pragma once

#include "engine/base/Point.h"
#include "engine/time/ActionInterval.h"

namespace engine {

// Moves the target by an offset (design points) from where it stands when
// the action starts.
class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float durationSeconds, const Point& delta);

    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    MoveBy(float durationSeconds, const Point& delta) : ActionInterval(durationSeconds), delta_(delta) {}

    Point start_;
    Point delta_;
};

} // namespace engine

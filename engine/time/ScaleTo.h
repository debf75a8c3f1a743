/*
 * Declares an interpolation of the two scale axes whose end values stay open to subclasses:
 * ScaleBy replaces them after the base start.
 */
#pragma once

#include "engine/time/ActionInterval.h"

namespace engine {

// Scales the target to the given factors.
class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float durationSeconds, float scale);
    static ScaleTo* create(float durationSeconds, float scaleX, float scaleY);

    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    ScaleTo(float durationSeconds, float scaleX, float scaleY)
        : ActionInterval(durationSeconds), endX_(scaleX), endY_(scaleY) {}

    // Overwritten by startWithTarget, so update must not run before it.
    float startX_ = 1, startY_ = 1;
    float endX_ = 1, endY_ = 1;
};

} // namespace engine

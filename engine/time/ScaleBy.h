#pragma once

#include "engine/time/ScaleTo.h"

namespace engine {

// Multiplies the target's scale when the action starts by the given factors.
class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float durationSeconds, float factor);
    static ScaleBy* create(float durationSeconds, float factorX, float factorY);

    void startWithTarget(Node* target) override;

private:
    ScaleBy(float durationSeconds, float factorX, float factorY)
        : ScaleTo(durationSeconds, 1, 1), factorX_(factorX), factorY_(factorY) {}

    float factorX_ = 1, factorY_ = 1;
};

} // namespace engine

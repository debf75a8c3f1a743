#pragma once

#include "engine/time/FadeTo.h"

namespace engine {

// Fades the target from its current opacity to transparent (0).
class FadeOut : public FadeTo {
public:
    static FadeOut* create(float durationSeconds);

private:
    explicit FadeOut(float durationSeconds) : FadeTo(durationSeconds, 0) {}
};

} // namespace engine

#pragma once

#include "engine/time/FadeTo.h"

namespace engine {

// Fades the target from its current opacity to opaque (255).
class FadeIn : public FadeTo {
public:
    static FadeIn* create(float durationSeconds);

private:
    explicit FadeIn(float durationSeconds) : FadeTo(durationSeconds, 255) {}
};

} // namespace engine

#pragma once

#include "engine/time/ActionInterval.h"

#include <cstdint>

namespace engine {

// Fades the target's opacity from its value when the action starts to the
// given one (0 transparent … 255 opaque), rounded to the nearest step.
class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float durationSeconds, std::uint8_t opacity);

    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    FadeTo(float durationSeconds, std::uint8_t opacity) : ActionInterval(durationSeconds), end_(opacity) {}

private:
    float start_ = 255;
    float end_ = 255;
};

} // namespace engine

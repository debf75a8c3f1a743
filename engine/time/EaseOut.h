#pragma once

#include "engine/time/ActionEase.h"

namespace engine {

// Starts fast and slows down: progress t^(1/rate).
class EaseOut : public ActionEase {
public:
    // Null when there is no inner action or the rate is not positive.
    static EaseOut* create(ActionInterval* action, float rate);

    float getRate() const { return rate_; }

protected:
    float ease(float t) const override;

private:
    EaseOut(ActionInterval* action, float rate) : ActionEase(action), rate_(rate) {}

    float rate_ = 1;
};

} // namespace engine

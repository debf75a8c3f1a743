#pragma once

#include "engine/time/ActionEase.h"

namespace engine {

// Slow at both ends: the first half is an ease-in of the rate squeezed into
// half the time, the second half its mirror image.
class EaseInOut : public ActionEase {
public:
    // Null when there is no inner action or the rate is not positive.
    static EaseInOut* create(ActionInterval* action, float rate);

    float getRate() const { return rate_; }

protected:
    float ease(float t) const override;

private:
    EaseInOut(ActionInterval* action, float rate) : ActionEase(action), rate_(rate) {}

    float rate_ = 1;
};

} // namespace engine

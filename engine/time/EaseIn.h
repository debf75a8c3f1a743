#pragma once

#include "engine/time/ActionEase.h"

namespace engine {

// Starts slowly and speeds up: progress t^rate.
class EaseIn : public ActionEase {
public:
    // Null when there is no inner action or the rate is not positive.
    static EaseIn* create(ActionInterval* action, float rate);

    float getRate() const { return rate_; }

protected:
    float ease(float t) const override;

private:
    EaseIn(ActionInterval* action, float rate) : ActionEase(action), rate_(rate) {}

    float rate_ = 1;
};

} // namespace engine

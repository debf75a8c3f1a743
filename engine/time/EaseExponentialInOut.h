#pragma once

#include "engine/time/ActionEase.h"

namespace engine {

// Slow at both ends with an exponential curve: 2^(10(2t − 1)) / 2 in the
// first half, mirrored in the second; exactly 0 and 1 at the ends.
class EaseExponentialInOut : public ActionEase {
public:
    // Null when there is no inner action.
    static EaseExponentialInOut* create(ActionInterval* action);

protected:
    float ease(float t) const override;

private:
    explicit EaseExponentialInOut(ActionInterval* action) : ActionEase(action) {}
};

} // namespace engine

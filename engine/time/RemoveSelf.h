#pragma once

#include "engine/time/ActionInstant.h"

namespace engine {

// Removes the node it runs on from its parent, by default with cleanup (its
// actions and schedules stop).
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create(bool cleanup = true);

    void update(float t) override;

private:
    explicit RemoveSelf(bool cleanup) : cleanup_(cleanup) {}

    bool cleanup_ = true;
};

} // namespace engine

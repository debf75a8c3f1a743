#pragma once

#include "engine/time/ActionInterval.h"

#include <string>

namespace engine {

class ActionTweenDelegate;

// Animates a named value from one number to another: every step hands the
// current value and the key to the target, which must also be an
// ActionTweenDelegate. The last value is exactly `to`.
class ActionTween : public ActionInterval {
public:
    static ActionTween* create(float durationSeconds, const std::string& key, float from, float to);

    void startWithTarget(Node* target) override;
    void update(float t) override;

    const std::string& getKey() const { return key_; }

private:
    ActionTween(float durationSeconds, const std::string& key, float from, float to)
        : ActionInterval(durationSeconds), key_(key), from_(from), to_(to) {}

    std::string key_;
    float from_ = 0;
    float to_ = 0;
    ActionTweenDelegate* delegate_ = nullptr;
};

} // namespace engine

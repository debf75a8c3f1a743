#pragma once

#include "engine/base/RefPtr.h"
#include "engine/time/ActionInterval.h"

namespace engine {

// Base of the easing wrappers: runs an inner action over the same duration
// with its progress reshaped by ease(t), which maps 0 to 0 and 1 to 1.
class ActionEase : public ActionInterval {
public:
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

    ActionInterval* getInnerAction() const { return inner_; }

protected:
    explicit ActionEase(ActionInterval* action);

    virtual float ease(float t) const = 0;

private:
    RefPtr<ActionInterval> inner_;
};

} // namespace engine

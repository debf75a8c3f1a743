#pragma once

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

#include <functional>

// A call-back to run later on a target, carried by an action: the target is
// retained until the record goes away, so it outlives the wait.
class CompletionPair : public engine::Ref {
public:
    using Selector = std::function<void(engine::Ref* target)>;

    static CompletionPair* create(engine::Ref* target, Selector selector);

    engine::Ref* getTarget() const { return target_; }
    // Calls the selector on the target (nothing without a selector).
    void call() const;

private:
    CompletionPair(engine::Ref* target, Selector selector);

    engine::RefPtr<engine::Ref> target_;
    Selector selector_;
};

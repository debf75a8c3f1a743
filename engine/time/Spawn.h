#pragma once

#include "engine/base/RefPtr.h"
#include "engine/time/ActionInterval.h"

#include <initializer_list>
#include <type_traits>
#include <vector>

namespace engine {

// Runs actions side by side from the same moment; its duration is the
// longest of theirs, and a shorter one finishes at its own end. Null entries
// are skipped.
class Spawn : public ActionInterval {
public:
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    static Spawn* create(std::initializer_list<FiniteTimeAction*> actions)
    {
        return create(std::vector<FiniteTimeAction*>(actions));
    }
    template <class... Actions>
        requires(sizeof...(Actions) > 0 && (std::is_convertible_v<Actions, FiniteTimeAction*> && ...))
    static Spawn* create(Actions... actions)
    {
        return create(std::vector<FiniteTimeAction*>{actions...});
    }

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    struct Member {
        RefPtr<FiniteTimeAction> action;
        bool finished = false;
    };

    Spawn(std::vector<Member> members, float durationSeconds);

    std::vector<Member> members_;
};

} // namespace engine

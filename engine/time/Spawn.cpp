/*
 * Steps several actions from one shared clock. create() takes the longest duration as the spawn's
 * own, startWithTarget() starts the members together, and update() turns the spawn's progress into
 * seconds and then into each member's own progress. The finished flag sees to it that a member is
 * stopped once per run, by update() or by stop().
 */
#include "engine/time/Spawn.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {

// Float frame times: an end reached within this many seconds is reached.
constexpr float kTimeTolerance = 1e-6f;

} // namespace

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions)
{
    std::vector<Member> members;
    float longest = 0;
    for (FiniteTimeAction* action : actions) {
        if (!action)
            continue;
        members.push_back({action, false});
        longest = std::max(longest, action->getDuration());
    }
    auto* spawn = new Spawn(std::move(members), longest);
    spawn->autorelease();
    return spawn;
}

Spawn::Spawn(std::vector<Member> members, float durationSeconds)
    : ActionInterval(durationSeconds), members_(std::move(members))
{
}

void Spawn::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    for (Member& member : members_) {
        member.finished = false;
        member.action->startWithTarget(target);
    }
}

void Spawn::stop()
{
    for (Member& member : members_) {
        if (!member.finished)
            member.action->stop();
        member.finished = true;
    }
    ActionInterval::stop();
}

void Spawn::update(float t)
{
    // With members of 2 s and 4 s, t = 0.25 gives now = 1, so they get 0.5 and 0.25.
    const float now = t * getDuration();
    for (Member& member : members_) {
        // A call-back of one member may stop the whole spawn.
        if (!target_)
            return;
        if (member.finished)
            continue;
        const float duration = member.action->getDuration();
        // A member of zero duration fails this test and ends at once, so the division never sees a
        // zero.
        if (t < 1 && now + kTimeTolerance < duration) {
            member.action->update(now / duration);
            continue;
        }
        // Set before the calls below, so a stop() from within update(1) does not stop this member
        // a second time.
        member.finished = true;
        member.action->update(1);
        member.action->stop();
    }
}

} // namespace engine

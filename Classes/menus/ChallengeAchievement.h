/*
 * Adds an achievement to the sender and date that the base class keeps.
 */
#pragma once

#include "menus/Challenge.h"
#include "model/Achievement.h"

#include "engine/base/RefPtr.h"

// A friend's challenge to earn an achievement.
class ChallengeAchievement : public Challenge {
public:
    static ChallengeAchievement* create(const std::string& challengerName, double date, Achievement* achievement);

    virtual Achievement* getAchievement() const { return achievement_; }
    virtual void setAchievement(Achievement* achievement) { achievement_ = achievement; }

protected:
    ChallengeAchievement(const std::string& challengerName, double date, Achievement* achievement)
        : Challenge(challengerName, date), achievement_(achievement)
    {
    }

private:
    // Holds a reference, so the achievement stays alive until the challenge goes or setAchievement
    // puts another in its place.
    engine::RefPtr<Achievement> achievement_;
};

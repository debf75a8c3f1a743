/*
 * Makes an autoreleased challenge around an achievement; a caller that keeps the challenge must
 * retain it.
 */
#include "menus/ChallengeAchievement.h"

ChallengeAchievement* ChallengeAchievement::create(const std::string& challengerName, double date,
                                                   Achievement* achievement)
{
    auto* challenge = new ChallengeAchievement(challengerName, date, achievement);
    challenge->autorelease();
    return challenge;
}

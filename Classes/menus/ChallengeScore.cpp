/*
 * Makes autoreleased score challenges; a caller that keeps one must retain it.
 */
#include "menus/ChallengeScore.h"

ChallengeScore* ChallengeScore::create(const std::string& challengerName, double date, std::int32_t score)
{
    auto* challenge = new ChallengeScore(challengerName, date, score);
    challenge->autorelease();
    return challenge;
}

/*
 * Makes autoreleased challenges, so a caller that keeps one must retain it.
 */
#include "menus/Challenge.h"

Challenge* Challenge::create(const std::string& challengerName, double date)
{
    auto* challenge = new Challenge(challengerName, date);
    challenge->autorelease();
    return challenge;
}

/*
 * Hands out heap-allocated scores already autoreleased, so a caller that keeps one must retain it.
 */
#include "model/GameScore.h"

GameScore* GameScore::create(const std::string& playerName, std::int32_t score, double date)
{
    GameScore* gameScore = new GameScore(playerName, score, date);
    gameScore->autorelease();
    return gameScore;
}

#pragma once

#include "platform/GameKitScoresScope.h"

#include "engine/base/Array.h"

class GameScore;

// Receives the answers of the game-services facade. The facade never retains
// its delegates: one that goes away first calls
// GameKit::cancelRequestsForDelegate(this).
class GameKitDelegate {
public:
    virtual ~GameKitDelegate() = default;

    // A leaderboard load finished: the scores in the host's order, or null
    // when nothing could be loaded (signed out, no game services).
    virtual void gameKitDidLoadScores(engine::Array<GameScore>* /*scores*/,
                                      GameKitScoresPlayerScope /*playerScope*/,
                                      GameKitScoresTimeScope /*timeScope*/) {}

    // A challenge load finished: the challenges, or null when there are none.
    virtual void gameKitDidLoadChallenges(engine::Ref* /*challenges*/) {}
};

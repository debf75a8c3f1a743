/*
 * Builds a queueable score record, copying the leaderboard key into its own string.
 */
#include "platform/ScoreSubmission.h"

#include "model/Level.h"

ScoreSubmission::ScoreSubmission(const Level& level, std::int32_t score)
    : leaderboardId(level.getLeaderboardKey()), score(score)
{
}

#pragma once

// Which players a leaderboard load covers. The values travel to the host as
// integers.
enum GameKitScoresPlayerScope {
    GameKitScoresPlayerScopeGlobal = 0,
    GameKitScoresPlayerScopeFriends = 1,
    GameKitScoresPlayerScopeLocal = 2,
};

// Which period a leaderboard load covers. The values travel to the host as
// integers.
enum GameKitScoresTimeScope {
    GameKitScoresTimeScopeToday = 0,
    GameKitScoresTimeScopeWeek = 1,
    GameKitScoresTimeScopeAllTime = 2,
};

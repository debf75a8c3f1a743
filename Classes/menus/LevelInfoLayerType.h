#pragma once

// The three panels about a level that the town menu's round buttons open.
enum LevelInfoLayerType : int {
    LevelInfoLayerTypeAchievements = 0,
    LevelInfoLayerTypeScores = 1,
    LevelInfoLayerTypeChallenges = 2,
};

#pragma once

#include <array>

// Identifiers registered in the game-services console, and the web addresses
// of the pictures sent along with a shared score. They are configuration:
// changing a console entry or a picture's host means changing this file only.

// A level's entries: its leaderboard, its master achievement, its nine
// achievements in level order, and its sharing picture.
struct LevelServiceIds {
    const char* leaderboard;
    const char* masterAchievement;
    std::array<const char*, 9> achievements;
    const char* sharingPicture;
};

inline constexpr LevelServiceIds kShootingGalleryServiceIds = {
    "CgkIhPzWqboREAIQAQ",
    "CgkIhPzWqboREAIQCw",
    {"CgkIhPzWqboREAIQAg", "CgkIhPzWqboREAIQAw", "CgkIhPzWqboREAIQBA", "CgkIhPzWqboREAIQBQ", "CgkIhPzWqboREAIQBg",
     "CgkIhPzWqboREAIQBw", "CgkIhPzWqboREAIQCA", "CgkIhPzWqboREAIQCQ", "CgkIhPzWqboREAIQCg"},
    "https://tumblewick.example.com/sharing/shooting_gallery.png",
};

inline constexpr LevelServiceIds kHobbyHorseServiceIds = {
    "CgkIhPzWqboREAIQDA",
    "CgkIhPzWqboREAIQFg",
    {"CgkIhPzWqboREAIQDQ", "CgkIhPzWqboREAIQDg", "CgkIhPzWqboREAIQDw", "CgkIhPzWqboREAIQEA", "CgkIhPzWqboREAIQEQ",
     "CgkIhPzWqboREAIQEg", "CgkIhPzWqboREAIQEw", "CgkIhPzWqboREAIQFA", "CgkIhPzWqboREAIQFQ"},
    "https://tumblewick.example.com/sharing/hoofwhirl.png",
};

inline constexpr LevelServiceIds kCoinShootingServiceIds = {
    "CgkIhPzWqboREAIQFw",
    "CgkIhPzWqboREAIQIQ",
    {"CgkIhPzWqboREAIQGA", "CgkIhPzWqboREAIQGQ", "CgkIhPzWqboREAIQGg", "CgkIhPzWqboREAIQGw", "CgkIhPzWqboREAIQHA",
     "CgkIhPzWqboREAIQHQ", "CgkIhPzWqboREAIQHg", "CgkIhPzWqboREAIQHw", "CgkIhPzWqboREAIQIA"},
    "https://tumblewick.example.com/sharing/coin_tosser.png",
};

inline constexpr LevelServiceIds kLassoServiceIds = {
    "CgkIhPzWqboREAIQIg",
    "CgkIhPzWqboREAIQLA",
    {"CgkIhPzWqboREAIQIw", "CgkIhPzWqboREAIQJA", "CgkIhPzWqboREAIQJQ", "CgkIhPzWqboREAIQJg", "CgkIhPzWqboREAIQJw",
     "CgkIhPzWqboREAIQKA", "CgkIhPzWqboREAIQKQ", "CgkIhPzWqboREAIQKg", "CgkIhPzWqboREAIQKw"},
    "https://tumblewick.example.com/sharing/steerstorm.png",
};

inline constexpr LevelServiceIds kDancingServiceIds = {
    "CgkIhPzWqboREAIQLQ",
    "CgkIhPzWqboREAIQNw",
    {"CgkIhPzWqboREAIQLg", "CgkIhPzWqboREAIQLw", "CgkIhPzWqboREAIQMA", "CgkIhPzWqboREAIQMQ", "CgkIhPzWqboREAIQMg",
     "CgkIhPzWqboREAIQMw", "CgkIhPzWqboREAIQNA", "CgkIhPzWqboREAIQNQ", "CgkIhPzWqboREAIQNg"},
    "https://tumblewick.example.com/sharing/bootjive.png",
};

// The global "cowboys shot" achievement ("twk00").
inline constexpr const char* kCowboysShotAchievementServiceId = "CgkIhPzWqboREAIQOA";

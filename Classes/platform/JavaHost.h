#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The static methods of the app's host activity, called through the engine's
// host bridge. A method the host does not have is skipped: it answers false,
// empty text or nothing.
class JavaHost {
public:
    static constexpr char kClassPath[] = "io/marrowdune/tumblewick/Tumblewick";

    // A text map as two string arrays of equal length (keys, values) in map
    // order; no map gives two empty arrays.
    static std::pair<std::vector<std::string>, std::vector<std::string>>
    mapToArrays(const std::map<std::string, std::string>& map);

    static bool gameServicesAvailable();
    static void gameServicesLogin();
    static void gameServicesLogout();
    static bool gameServicesLoggedIn();
    static void gameServicesSubmitScore(const std::string& leaderboardId, std::int64_t score);
    static void gameServicesSubmitAchievement(const std::string& achievementId, double percent);
    static void gameServicesOpenAchievementsIntent();
    static void gameServicesOpenLeaderboardIntent();
    // False when the host cannot load scores.
    static bool gameServicesLoadScores(const std::string& leaderboardId, int playerScope, int timeScope);
    // Nothing while the load is still running (or without the method), else
    // entries of "player name:score".
    static std::optional<std::vector<std::string>> gameServicesPollScores(const std::string& leaderboardId,
                                                                          int playerScope, int timeScope);
    static void playVibration(int code);
    // Nothing when the host does not have the method; a host that answers
    // null gives empty text.
    static std::optional<std::string> localizedString(const std::string& key);
    static std::optional<std::string> formattedNumber(std::int64_t value);
    static void setOrientation(bool landscape);
    static void openAppRatingDialog(const std::string& title, const std::string& message,
                                    const std::string& noButton, const std::string& yesButton);
    static void facebookShare(const std::string& title, const std::string& text, const std::string& pictureAddress);
    static void share(const std::string& message);
    static void logEventWithParametersTimed(const std::string& event,
                                            const std::map<std::string, std::string>& parameters, bool timed);
    static void endTimedEventWithParameters(const std::string& event,
                                            const std::map<std::string, std::string>& parameters);
    static void openURL(const std::string& address);
    static void openFacebookPage(const std::string& pageId, const std::string& pageName);
    static void openTwitterPage(const std::string& handle);
    static void openGunnelby();
};

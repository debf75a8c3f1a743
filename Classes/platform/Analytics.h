#pragma once

#include <map>
#include <string>

// Parameters of an analytics event, sent to the host in key order.
using AnalyticsParameters = std::map<std::string, std::string>;

// Events and parameters the game logs.
inline constexpr char kAnalyticsCowboyDiedEvent[] = "Cowboy Died";
inline constexpr char kAnalyticsAchievementEarnedEvent[] = "Achievement Earned";
inline constexpr char kAnalyticsAchievementKeyParameter[] = "Key";
// "Played " followed by the level's key; timed, ended with an end reason.
inline constexpr char kAnalyticsPlayedEventPrefix[] = "Played ";
inline constexpr char kAnalyticsEndReasonParameter[] = "End Reason";
inline constexpr char kAnalyticsEndReasonFinished[] = "Finished";
inline constexpr char kAnalyticsEndReasonRestarted[] = "Restarted";
inline constexpr char kAnalyticsEndReasonQuit[] = "Quit";
inline constexpr char kAnalyticsScoreParameter[] = "Score";

// Event logging through the host.
class Analytics {
public:
    static void logEvent(const char* name, const AnalyticsParameters& parameters = {}, bool timed = false);
    // Ends the timed event of that name, adding the parameters.
    static void endTimedEvent(const char* name, const AnalyticsParameters& parameters = {});
    // "Played <level key>".
    static std::string playedEventName(const std::string& levelKey);
};

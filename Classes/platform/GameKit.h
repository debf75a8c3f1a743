#pragma once

#include "platform/AchievementSubmission.h"
#include "platform/GameKitDelegate.h"
#include "platform/GameKitScoresScope.h"
#include "platform/ScoreSubmission.h"

#include "engine/base/Array.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

class Achievement;
class Level;

// Notification names of the game-services facade.
inline constexpr char kGameKitLoggedIn[] = "kGameKitLoggedIn";         // the player became signed in
inline constexpr char kGameKitStateChanged[] = "kGameKitStateChanged"; // after every sign-in or sign-out
// Observed by the menus; this platform never posts them.
inline constexpr char kGameKitSynced[] = "kGameKitSynced";
inline constexpr char kGameKitChallengesUpdatedNotification[] = "kGameKitChallengesUpdatedNotification";

// The core's door to the online game services (leaderboards, achievements)
// run by the host. Sign-in is polled every 0.5 s; submissions made while
// signed out are queued and replayed at every sign-in; leaderboard loads are
// polled every 0.1 s until the host answers.
class GameKit : public engine::Ref {
public:
    static GameKit* create();

    bool available() const;
    void login();
    void logout();
    // Asks the host afresh on every call.
    bool loggedIn() const;
    void openAchievementsIntent();
    void openLeaderboardIntent();

    // date: seconds since 1970; the game services stamp scores themselves.
    void submitScore(const Level& level, std::int32_t score, double date);
    void submitAchievement(const Achievement& achievement, double percent);

    // Calls delegate->gameKitDidLoadScores once the host has loaded the
    // scores, or at once with null when signed out or without game services.
    // A second load with the same level and scopes replaces the first
    // requester, which is then never called back.
    void loadScores(const Level& level, GameKitScoresPlayerScope playerScope,
                    GameKitScoresTimeScope timeScope, GameKitDelegate* delegate);
    // The host's load goes on; the delegate, when it is still the requester
    // for that level and those scopes, is just not called back.
    void cancelLoadingScores(const Level& level, GameKitScoresPlayerScope playerScope,
                             GameKitScoresTimeScope timeScope, GameKitDelegate* delegate);
    // Forgets the delegate in every pending request; a delegate calls this
    // before it goes away.
    void cancelRequestsForDelegate(GameKitDelegate* delegate);

    // This platform's game services offer no challenges: none are available,
    // loads answer at once with nothing, and submitting, inviting friends and
    // the login-required alert of the challenge flow do nothing.
    bool challengesAvailable() const;
    int incompleteChallengesRemaining(const Level& level) const;
    void loadIncompleteChallenges(const Level& level, GameKitDelegate* delegate);
    void loadScoreChallenges(const Level& level, GameKitDelegate* delegate);
    void submitChallenge(const Level& level, std::int32_t score, GameKitDelegate* delegate);
    void submitChallenge(const Achievement& achievement, bool toFriends, GameKitDelegate* delegate);
    void inviteFriends();
    void showLoginRequiredAlert();

    const std::vector<ScoreSubmission>& queuedScores() const { return queuedScores_; }
    const std::vector<AchievementSubmission>& queuedAchievements() const { return queuedAchievements_; }

private:
    GameKit();
    ~GameKit() override;

    using RequestKey = std::tuple<std::string, int, int>; // leaderboard, player scope, time scope

    void loginUpdate();
    void scoresLoadingUpdate();

    struct Delivery {
        RequestKey key;
        GameKitDelegate* delegate;
        engine::RefPtr<engine::Array<GameScore>> scores;
    };

    std::map<RequestKey, GameKitDelegate*> pendingLoads_; // null delegate: cancelled, still polled
    std::vector<Delivery> deliveries_;                    // answers of the current poll being handed out
    std::vector<ScoreSubmission> queuedScores_;
    std::vector<AchievementSubmission> queuedAchievements_;
    bool signedIn_ = false;
};

/*
 * Wraps the host's game services and learns of their changes through two scheduled polls. One
 * compares the host's sign-in state with signedIn_, posts notifications when it changed and, on
 * sign-in, sends the scores and achievements queued while signed out. The other runs while score
 * requests are pending: it collects the host's answers into deliveries_ and then calls the
 * delegates. Cancelling clears a request's delegate but leaves the request in place, so its answer
 * is still collected and then dropped. Challenges are reported as unavailable.
 */
#include "platform/GameKit.h"

#include "platform/JavaHost.h"

#include "model/Achievement.h"
#include "model/GameScore.h"
#include "model/Level.h"

#include "engine/io/NotificationCenter.h"
#include "engine/scene/Director.h"
#include "engine/time/Scheduler.h"

#include <charconv>

namespace {

constexpr float kLoginPollInterval = 0.5f;  // seconds
constexpr float kScoresPollInterval = 0.1f; // seconds
// The keys tell the two timers of one target apart, so the scores poll can be stopped while the
// login poll goes on.
constexpr char kLoginPollKey[] = "GameKit.loginUpdate";
constexpr char kScoresPollKey[] = "GameKit.scoresLoadingUpdate";

engine::Scheduler* scheduler()
{
    return engine::Director::getInstance()->getScheduler();
}

// Entries come as "player name:score"; a name may itself hold colons, so the
// score starts after the last one. Entries without a colon or with a score
// that is not a decimal integer are skipped.
engine::Array<GameScore>* scoresFromEntries(const std::vector<std::string>& entries)
{
    auto* scores = engine::Array<GameScore>::createWithCapacity(entries.size());
    for (const std::string& entry : entries) {
        // For "A:B:120" the last colon is at position 3, which gives the name "A:B" and the score
        // 120.
        std::size_t colon = entry.rfind(':');
        if (colon == std::string::npos)
            continue;
        const char* first = entry.data() + colon + 1;
        const char* last = entry.data() + entry.size();
        std::int32_t score = 0;
        auto [end, error] = std::from_chars(first, last, score);
        // from_chars stops at the first character that does not fit without reporting an error, so
        // "12x" is caught only by comparing end with last. An empty score or one beyond 32 bits
        // does set the error.
        if (error != std::errc() || end != last)
            continue;
        scores->addObject(GameScore::create(entry.substr(0, colon), score, 0));
    }
    return scores;
}

} // namespace

GameKit* GameKit::create()
{
    auto* gameKit = new GameKit();
    gameKit->autorelease();
    return gameKit;
}

GameKit::GameKit()
{
    scheduler()->schedule([this](float) { loginUpdate(); }, this, kLoginPollKey, kLoginPollInterval,
                          engine::Scheduler::kRepeatForever, 0, false);
}

GameKit::~GameKit()
{
    // Both timers call back through a captured this, so they have to be gone before the object is.
    scheduler()->unscheduleAllForTarget(this);
}

bool GameKit::available() const
{
    return JavaHost::gameServicesAvailable();
}

void GameKit::login()
{
    JavaHost::gameServicesLogin();
}

void GameKit::logout()
{
    JavaHost::gameServicesLogout();
}

bool GameKit::loggedIn() const
{
    return JavaHost::gameServicesLoggedIn();
}

void GameKit::openAchievementsIntent()
{
    JavaHost::gameServicesOpenAchievementsIntent();
}

void GameKit::openLeaderboardIntent()
{
    JavaHost::gameServicesOpenLeaderboardIntent();
}

void GameKit::submitScore(const Level& level, std::int32_t score, double /*date*/)
{
    // signedIn_ is the state seen by the last poll and can trail the host by about half a second.
    // A score submitted in that gap is queued and goes out when the next loginUpdate notices the
    // sign-in.
    if (signedIn_)
        JavaHost::gameServicesSubmitScore(level.getLeaderboardKey(), score);
    else
        queuedScores_.emplace_back(level, score);
}

void GameKit::submitAchievement(const Achievement& achievement, double percent)
{
    if (signedIn_)
        JavaHost::gameServicesSubmitAchievement(achievement.getAndroidKey(), percent);
    else
        queuedAchievements_.emplace_back(achievement, percent);
}

void GameKit::loginUpdate()
{
    // An observer of the sign-in notifications may drop the last reference
    // to the facade; the queues below are still replayed from it.
    engine::RefPtr<GameKit> keepAlive(this);
    bool hostSignedIn = loggedIn();
    if (!signedIn_ && hostSignedIn) {
        // Set before the notifications, so an observer that loads or submits scores at once is
        // already treated as signed in.
        signedIn_ = true;
        engine::NotificationCenter::getInstance()->postNotification(kGameKitLoggedIn);
        engine::NotificationCenter::getInstance()->postNotification(kGameKitStateChanged);
        // The queues are kept, so every later sign-in sends them again: the
        // services keep only the best of repeated submissions.
        for (const ScoreSubmission& submission : queuedScores_)
            JavaHost::gameServicesSubmitScore(submission.leaderboardId, submission.score);
        for (const AchievementSubmission& submission : queuedAchievements_)
            JavaHost::gameServicesSubmitAchievement(submission.achievementId, submission.percent);
    } else if (signedIn_ && !hostSignedIn) {
        // Only the flag changes on sign-out: the queues stay, and pending score requests are still
        // polled.
        signedIn_ = false;
        engine::NotificationCenter::getInstance()->postNotification(kGameKitStateChanged);
    }
}

void GameKit::loadScores(const Level& level, GameKitScoresPlayerScope playerScope,
                         GameKitScoresTimeScope timeScope, GameKitDelegate* delegate)
{
    // A refused request is answered inside this call, with null for the scores. The caller
    // therefore has to be ready for the call-back before loadScores returns.
    if (!signedIn_ || !JavaHost::gameServicesLoadScores(level.getLeaderboardKey(), playerScope, timeScope)) {
        if (delegate)
            delegate->gameKitDidLoadScores(nullptr, playerScope, timeScope);
        return;
    }
    // There is one entry per leaderboard, player scope and time scope. A second load with the same
    // three takes over the entry, and the answer goes to the newer delegate alone.
    pendingLoads_[RequestKey(level.getLeaderboardKey(), playerScope, timeScope)] = delegate;
    // The poll may still be running for an earlier request, and one timer serves all of them.
    if (!scheduler()->isScheduled(kScoresPollKey, this))
        scheduler()->schedule([this](float) { scoresLoadingUpdate(); }, this, kScoresPollKey, kScoresPollInterval,
                              engine::Scheduler::kRepeatForever, 0, false);
}

void GameKit::cancelLoadingScores(const Level& level, GameKitScoresPlayerScope playerScope,
                                  GameKitScoresTimeScope timeScope, GameKitDelegate* delegate)
{
    RequestKey key(level.getLeaderboardKey(), playerScope, timeScope);
    auto found = pendingLoads_.find(key);
    // The delegate has to match as well, so a caller cannot withdraw a request that another
    // delegate has since taken over.
    if (found != pendingLoads_.end() && found->second == delegate)
        found->second = nullptr;
    // When the cancel comes from a call-back of scoresLoadingUpdate, the answer may already have
    // moved from pendingLoads_ to this list. Clearing it here keeps the delegate from being called
    // later in that loop.
    for (Delivery& delivery : deliveries_) {
        if (delivery.key == key && delivery.delegate == delegate)
            delivery.delegate = nullptr;
    }
}

void GameKit::cancelRequestsForDelegate(GameKitDelegate* delegate)
{
    for (auto& [key, requester] : pendingLoads_) {
        if (requester == delegate)
            requester = nullptr;
    }
    for (Delivery& delivery : deliveries_) {
        if (delivery.delegate == delegate)
            delivery.delegate = nullptr;
    }
}

void GameKit::scoresLoadingUpdate()
{
    // A delegate may drop the last reference to this object from its call-back, while the loop
    // below still reads deliveries_.
    engine::RefPtr<GameKit> keepAlive(this);
    for (auto request = pendingLoads_.begin(); request != pendingLoads_.end();) {
        const auto& [leaderboardId, playerScope, timeScope] = request->first;
        std::optional<std::vector<std::string>> entries =
            JavaHost::gameServicesPollScores(leaderboardId, playerScope, timeScope);
        // An empty optional means no answer yet, and the request stays for the next poll. An
        // answer without entries still counts and delivers an empty array, unlike the null of a
        // refused load.
        if (entries) {
            // Key and delegate are copied before the erase, which destroys the entry and the names
            // bound to its key. erase returns the next request, so the loop does not advance by
            // itself here.
            deliveries_.push_back({request->first, request->second, scoresFromEntries(*entries)});
            request = pendingLoads_.erase(request);
        } else {
            ++request;
        }
    }
    // Stops the timer once nothing is left to ask for; a load started from a call-back below
    // schedules it again.
    if (pendingLoads_.empty())
        scheduler()->unschedule(kScoresPollKey, this);

    // Answers are delivered after the pass, so a delegate may start loads from
    // its call-back, or cancel others that are still waiting for theirs.
    for (std::size_t i = 0; i < deliveries_.size(); ++i) {
        // Read only when its turn comes, because an earlier call-back may have cancelled this
        // delivery.
        GameKitDelegate* delegate = deliveries_[i].delegate;
        if (!delegate)
            continue;
        // Holds the array through the call-back, independently of the list.
        engine::RefPtr<engine::Array<GameScore>> scores = deliveries_[i].scores;
        const auto& [leaderboardId, playerScope, timeScope] = deliveries_[i].key;
        delegate->gameKitDidLoadScores(scores, static_cast<GameKitScoresPlayerScope>(playerScope),
                                       static_cast<GameKitScoresTimeScope>(timeScope));
    }
    deliveries_.clear();
}

bool GameKit::challengesAvailable() const
{
    return false;
}

int GameKit::incompleteChallengesRemaining(const Level& /*level*/) const
{
    return 0;
}

void GameKit::loadIncompleteChallenges(const Level& /*level*/, GameKitDelegate* delegate)
{
    // Answers at once with null, so a delegate that waits for the call-back is not left waiting.
    if (delegate)
        delegate->gameKitDidLoadChallenges(nullptr);
}

void GameKit::loadScoreChallenges(const Level& /*level*/, GameKitDelegate* delegate)
{
    if (delegate)
        delegate->gameKitDidLoadChallenges(nullptr);
}

// Ignores the request, and the delegate gets no call-back.
void GameKit::submitChallenge(const Level& /*level*/, std::int32_t /*score*/, GameKitDelegate* /*delegate*/) {}

void GameKit::submitChallenge(const Achievement& /*achievement*/, bool /*toFriends*/,
                              GameKitDelegate* /*delegate*/) {}

void GameKit::inviteFriends() {}

void GameKit::showLoginRequiredAlert() {}

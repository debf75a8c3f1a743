/*
 * Runs GameKit against a fake host whose sign-in state and score lists the tests set through the
 * fields signedIn and loaded. Time moves only through advance(), which feeds fixed frames to the
 * director's scheduler, and GameKit polls the host during those updates. Submissions and load
 * requests are read back from the host's call log, loaded scores arrive through delegates, and
 * sign-in changes through notifications. A test usually sets the host's state, advances time and
 * then checks; a delegate must outlive its request or be cancelled first.
 */
#include "PlatformTestSupport.h"

#include "platform/GameKit.h"

#include "model/Achievement.h"
#include "model/GameScore.h"

#include "engine/base/RefPtr.h"
#include "engine/io/NotificationCenter.h"
#include "engine/scene/Director.h"
#include "engine/time/Scheduler.h"

#include <cmath>
#include <map>
#include <optional>
#include <tuple>

using engine::HostValue;
using Strings = std::vector<std::string>;

namespace {

// A frame step that is exact in binary, so sums of steps meet the 0.5 s
// poll exactly.
constexpr float kFrame = 1.0f / 32; // seconds

// Records what the facade hands back.
class RecordingDelegate : public GameKitDelegate {
public:
    // Holds plain copies, so a test can look at an answer after the score array passed to the
    // call-back is gone.
    struct Answer {
        // Tells a null array (no answer could be had) from an empty one (the host answered with no
        // entries).
        bool hasScores;
        std::vector<std::pair<std::string, std::int32_t>> scores;
        GameKitScoresPlayerScope playerScope;
        GameKitScoresTimeScope timeScope;
    };

    void gameKitDidLoadScores(engine::Array<GameScore>* scores, GameKitScoresPlayerScope playerScope,
                              GameKitScoresTimeScope timeScope) override
    {
        Answer answer{scores != nullptr, {}, playerScope, timeScope};
        if (scores) {
            for (GameScore* score : *scores) {
                // Host entries carry a name and a score but no date, so the date is expected to be
                // 0.
                EXPECT_EQ(score->getDate(), 0);
                answer.scores.emplace_back(score->getPlayerName(), score->getScore());
            }
        }
        answers.push_back(answer);
    }

    void gameKitDidLoadChallenges(engine::Ref* challenges) override
    {
        challengeAnswers.push_back(challenges);
    }

    std::vector<Answer> answers;
    std::vector<engine::Ref*> challengeAnswers;
};

} // namespace

// A host whose game services sign in and load scores when the test says so.
class GameKitTest : public PlatformTest {
protected:
    using Key = std::tuple<std::string, std::int32_t, std::int32_t>;

    void SetUp() override
    {
        PlatformTest::SetUp();
        // Reads the field at each call, so flipping signedIn takes effect at the next poll without
        // registering again.
        registerHost("gameServicesLoggedInJNI", "()Z", [this](const std::vector<HostValue>&) { return signedIn; });
        registerHost("gameServicesSubmitScoreJNI", "(Ljava/lang/String;J)V",
                     [](const std::vector<HostValue>&) { return HostValue(); });
        registerHost("gameServicesSubmitAchievementJNI", "(Ljava/lang/String;D)V",
                     [](const std::vector<HostValue>&) { return HostValue(); });
        registerHost("gameServicesLoadScoresJNI", "(Ljava/lang/String;II)V",
                     [](const std::vector<HostValue>&) { return HostValue(); });
        registerHost("gameServicesPollScoresJNI", "(Ljava/lang/String;II)[Ljava/lang/String;",
                     [this](const std::vector<HostValue>& args) {
                         Key key(std::get<std::string>(args[0]), std::get<std::int32_t>(args[1]),
                                 std::get<std::int32_t>(args[2]));
                         auto found = loaded.find(key);
                         // An empty HostValue means the host is still loading. A key that is
                         // present with an empty list means the load is finished and found
                         // nothing, and the two lead to different results.
                         return found == loaded.end() ? HostValue() : HostValue(found->second);
                     });
        // Both names go into one list, so tests check the order of the notifications as well as
        // their number.
        for (const char* name : {kGameKitLoggedIn, kGameKitStateChanged})
            engine::NotificationCenter::getInstance()->addObserver(
                this, name, [this, name](engine::Ref*) { notifications.push_back(name); });

        // Created after the host methods and observers are in place, so nothing the facade asks or
        // posts is missed.
        gameKit = GameKit::create();
        level = TestLevel::create("shooting_gallery", "lb-gallery");
        otherLevel = TestLevel::create("hoofwhirl", "lb-hoofwhirl");
        achievement = Achievement::create("sg01", "ach-sg01", "t", "d", "i", 10, false);
    }

    void TearDown() override
    {
        // The observers capture this fixture and the facade is held by it, so both are let go
        // before the base class cleans up.
        engine::NotificationCenter::getInstance()->removeAllObservers(this);
        gameKit = nullptr;
        PlatformTest::TearDown();
    }

    // Steps the director's scheduler in fixed frames until at least the
    // given time has passed.
    static void advance(float seconds)
    {
        // Rounds up to whole frames: 0.5 s is exactly 16 frames, 0.4 s is 12.8 and becomes 13
        // (0.40625 s), and 0.1 s is 3.2 and becomes 4 (0.125 s).
        for (int frames = static_cast<int>(std::ceil(seconds / kFrame)); frames > 0; --frames)
            engine::Director::getInstance()->getScheduler()->update(kFrame);
    }

    // Waits one full poll interval, so wherever the interval stood, one sign-in poll sees the new
    // state before this returns.
    void signIn()
    {
        signedIn = true;
        advance(0.5f);
    }

    // What was submitted to the host so far: (leaderboard, score) and
    // (achievement, percent).
    static std::vector<std::pair<std::string, std::int64_t>> submittedScores()
    {
        // Built afresh from the call log in call order, so clearing that log also empties this
        // list.
        std::vector<std::pair<std::string, std::int64_t>> scores;
        for (const auto& call : hostCalls("gameServicesSubmitScoreJNI"))
            scores.emplace_back(std::get<std::string>(call.args[0]), std::get<std::int64_t>(call.args[1]));
        return scores;
    }
    static std::vector<std::pair<std::string, double>> submittedAchievements()
    {
        std::vector<std::pair<std::string, double>> achievements;
        for (const auto& call : hostCalls("gameServicesSubmitAchievementJNI"))
            achievements.emplace_back(std::get<std::string>(call.args[0]), std::get<double>(call.args[1]));
        return achievements;
    }

    bool signedIn = false;
    std::map<Key, Strings> loaded; // answers of the poll; absent: still loading
    // Names in the order they arrived; a test clears the list before a step it wants to check
    // alone.
    std::vector<std::string> notifications;
    engine::RefPtr<GameKit> gameKit;
    engine::RefPtr<TestLevel> level;
    engine::RefPtr<TestLevel> otherLevel;
    engine::RefPtr<Achievement> achievement;
};

TEST_F(GameKitTest, QueuedSubmissionsAreReplayedAtEverySignIn)
{
    gameKit->submitScore(*level, 1500, 0);
    gameKit->submitAchievement(*achievement, 40);
    gameKit->submitScore(*otherLevel, 7, 0);
    // Two seconds cover four sign-in polls, all answered with false, so neither a host call nor a
    // notification may result.
    advance(2);
    EXPECT_TRUE(submittedScores().empty());
    EXPECT_TRUE(notifications.empty());

    const std::vector<std::pair<std::string, std::int64_t>> queuedScores = {{"lb-gallery", 1500},
                                                                            {"lb-hoofwhirl", 7}};
    const std::vector<std::pair<std::string, double>> queuedAchievements = {{"ach-sg01", 40}};
    signIn();
    EXPECT_EQ(notifications, (Strings{kGameKitLoggedIn, kGameKitStateChanged}));
    EXPECT_EQ(submittedScores(), queuedScores);
    EXPECT_EQ(submittedAchievements(), queuedAchievements);

    // Signed in, submissions go straight to the host and are not queued.
    gameKit->submitScore(*level, 99, 0);
    EXPECT_EQ(submittedScores().back(), (std::pair<std::string, std::int64_t>("lb-gallery", 99)));
    // The queue still holds its two scores after the replay, which is why the next sign-in can
    // send them again. The 99 sent directly never joined it.
    EXPECT_EQ(gameKit->queuedScores().size(), 2u);

    // Clearing the log lets the second replay be compared with the same expected lists as the
    // first.
    engine::HostBridge::getInstance()->clearCallLog();
    notifications.clear();
    signedIn = false;
    advance(0.5f);
    // Signing out posts the state change alone; the logged-in notification belongs to signing in.
    EXPECT_EQ(notifications, (Strings{kGameKitStateChanged}));
    EXPECT_TRUE(submittedScores().empty());

    notifications.clear();
    signIn();
    EXPECT_EQ(notifications, (Strings{kGameKitLoggedIn, kGameKitStateChanged}));
    EXPECT_EQ(submittedScores(), queuedScores);
    EXPECT_EQ(submittedAchievements(), queuedAchievements);
}

TEST_F(GameKitTest, SignInIsPolledEveryHalfSecond)
{
    signedIn = true;
    advance(0.4f);
    EXPECT_TRUE(notifications.empty());
    // The 13 frames so far stop short of the poll at frame 16; these 4 more reach frame 17 and
    // pass it.
    advance(0.1f);
    EXPECT_EQ(notifications.size(), 2u);
    // About ten more polls see the same state, and a poll without a change posts nothing.
    advance(5);
    EXPECT_EQ(notifications.size(), 2u);
}

TEST_F(GameKitTest, LoadingWhileSignedOutAnswersAtOnceWithNothing)
{
    RecordingDelegate delegate;
    gameKit->loadScores(*level, GameKitScoresPlayerScopeFriends, GameKitScoresTimeScopeWeek, &delegate);
    // No time has been advanced, so the answer must have come from inside loadScores itself. It
    // repeats the requested scopes, and the host is never asked to load.
    ASSERT_EQ(delegate.answers.size(), 1u);
    EXPECT_FALSE(delegate.answers[0].hasScores);
    EXPECT_EQ(delegate.answers[0].playerScope, GameKitScoresPlayerScopeFriends);
    EXPECT_EQ(delegate.answers[0].timeScope, GameKitScoresTimeScopeWeek);
    EXPECT_TRUE(hostCalls("gameServicesLoadScoresJNI").empty());
}

TEST_F(GameKitTest, LoadingWithoutTheHostMethodAnswersAtOnceWithNothing)
{
    signIn();
    engine::HostBridge::getInstance()->unregisterAll();
    // unregisterAll removed the sign-in method too. It has to be put back, or the load would fail
    // for being signed out and not for the absent load method.
    registerHost("gameServicesLoggedInJNI", "()Z", [](const std::vector<HostValue>&) { return true; });
    RecordingDelegate delegate;
    gameKit->loadScores(*level, GameKitScoresPlayerScopeGlobal, GameKitScoresTimeScopeToday, &delegate);
    ASSERT_EQ(delegate.answers.size(), 1u);
    EXPECT_FALSE(delegate.answers[0].hasScores);
}

TEST_F(GameKitTest, EntriesSplitAtTheLastColon)
{
    signIn();
    RecordingDelegate delegate;
    gameKit->loadScores(*level, GameKitScoresPlayerScopeGlobal, GameKitScoresTimeScopeAllTime, &delegate);
    const auto& load = hostCalls("gameServicesLoadScoresJNI");
    ASSERT_EQ(load.size(), 1u);
    // The scopes travel as numbers, 0 for Global and 2 for AllTime, and the same numbers make up
    // the key used in loaded below.
    EXPECT_EQ(load[0].args, (std::vector<HostValue>{std::string("lb-gallery"), std::int32_t(0), std::int32_t(2)}));

    advance(0.5f);
    // The host has no list for this key yet, so the polls so far must leave the delegate alone.
    EXPECT_TRUE(delegate.answers.empty());
    // "Ann:Lee:1500" splits into "Ann:Lee" and 1500. "NoColon" and "Eve:12abc" are dropped, as one
    // has no score and the other has text after its number. An empty name and a negative score are
    // both kept.
    loaded[{"lb-gallery", 0, 2}] = {"Ann:Lee:1500", "NoColon", "Bob:900", ":12", "Eve:12abc", "Max:-3"};
    // A score poll falls within these 4 frames, well short of the half second between sign-in
    // polls.
    advance(0.1f);
    ASSERT_EQ(delegate.answers.size(), 1u);
    EXPECT_TRUE(delegate.answers[0].hasScores);
    using Scores = std::vector<std::pair<std::string, std::int32_t>>;
    EXPECT_EQ(delegate.answers[0].scores, (Scores{{"Ann:Lee", 1500}, {"Bob", 900}, {"", 12}, {"Max", -3}}));
    EXPECT_EQ(delegate.answers[0].playerScope, GameKitScoresPlayerScopeGlobal);
    EXPECT_EQ(delegate.answers[0].timeScope, GameKitScoresTimeScopeAllTime);

    // Nothing is pending any more, so the host is not polled again.
    std::size_t polls = hostCalls("gameServicesPollScoresJNI").size();
    advance(1);
    EXPECT_EQ(hostCalls("gameServicesPollScoresJNI").size(), polls);
    EXPECT_EQ(delegate.answers.size(), 1u);
}

TEST_F(GameKitTest, SecondLoadWithTheSameKeyReplacesTheFirstRequester)
{
    signIn();
    RecordingDelegate first;
    RecordingDelegate second;
    RecordingDelegate otherScope;
    gameKit->loadScores(*level, GameKitScoresPlayerScopeGlobal, GameKitScoresTimeScopeWeek, &first);
    gameKit->loadScores(*level, GameKitScoresPlayerScopeFriends, GameKitScoresTimeScopeWeek, &otherScope);
    advance(0.2f);
    // Level and both scopes match the first request, which is still unanswered, so the new
    // delegate takes its place. The Friends request differs in one scope and stays separate.
    gameKit->loadScores(*level, GameKitScoresPlayerScopeGlobal, GameKitScoresTimeScopeWeek, &second);

    loaded[{"lb-gallery", 0, 1}] = {"Ann:1"};
    loaded[{"lb-gallery", 1, 1}] = {"Bob:2"};
    // One second allows many polls, yet each remaining delegate gets one answer, since a load ends
    // once it is answered.
    advance(1);
    EXPECT_TRUE(first.answers.empty());
    ASSERT_EQ(second.answers.size(), 1u);
    EXPECT_EQ(second.answers[0].scores.at(0).first, "Ann");
    ASSERT_EQ(otherScope.answers.size(), 1u);
    EXPECT_EQ(otherScope.answers[0].scores.at(0).first, "Bob");
}

TEST_F(GameKitTest, CancelledRequesterIsNeverCalledBack)
{
    signIn();
    RecordingDelegate kept;
    {
        RecordingDelegate gone;
        gameKit->loadScores(*level, GameKitScoresPlayerScopeGlobal, GameKitScoresTimeScopeToday, &gone);
        gameKit->loadScores(*otherLevel, GameKitScoresPlayerScopeGlobal, GameKitScoresTimeScopeToday, &gone);
        gameKit->loadScores(*level, GameKitScoresPlayerScopeLocal, GameKitScoresTimeScopeToday, &kept);
        // One call drops both of this delegate's loads, on two different levels. It must come
        // before the closing brace, because the delegate is destroyed there and a later call-back
        // would reach a dead object. The load for kept shares a level with them and is untouched.
        gameKit->cancelRequestsForDelegate(&gone);
    }
    // Assigning an empty list still creates the key, so the host reports these loads as finished
    // with no entries.
    loaded[{"lb-gallery", 0, 0}] = {};
    loaded[{"lb-hoofwhirl", 0, 0}] = {};
    loaded[{"lb-gallery", 2, 0}] = {};
    advance(0.1f);
    ASSERT_EQ(kept.answers.size(), 1u);
    EXPECT_TRUE(kept.answers[0].hasScores);
    EXPECT_TRUE(kept.answers[0].scores.empty());
}

// A call-back that makes another requester go away: that one must not be
// called even when its answer came in the same poll.
TEST_F(GameKitTest, RequesterCancelledDuringDeliveryIsSkipped)
{
    class Canceller : public GameKitDelegate {
    public:
        Canceller(GameKit* gameKit, GameKitDelegate* victim) : gameKit_(gameKit), victim_(victim) {}
        void gameKitDidLoadScores(engine::Array<GameScore>*, GameKitScoresPlayerScope,
                                  GameKitScoresTimeScope) override
        {
            // Runs while the facade is still handing out answers, so the set of requesters changes
            // in the middle of a delivery.
            gameKit_->cancelRequestsForDelegate(victim_);
            ++calls;
        }
        int calls = 0;

    private:
        GameKit* gameKit_;
        GameKitDelegate* victim_;
    };

    signIn();
    RecordingDelegate victim;
    Canceller canceller(gameKit, &victim);
    // Answers are handed out in key order: the canceller's (scope 0) first.
    gameKit->loadScores(*level, GameKitScoresPlayerScopeGlobal, GameKitScoresTimeScopeToday, &canceller);
    gameKit->loadScores(*level, GameKitScoresPlayerScopeFriends, GameKitScoresTimeScopeToday, &victim);
    loaded[{"lb-gallery", 0, 0}] = {"Ann:1"};
    loaded[{"lb-gallery", 1, 0}] = {"Bob:2"};
    // Both lists are in place before time moves, so a single poll can find both answers, which is
    // the case this test needs.
    advance(0.1f);
    EXPECT_EQ(canceller.calls, 1);
    EXPECT_TRUE(victim.answers.empty());
}

TEST_F(GameKitTest, ChallengesAreUnavailableAndLoadsAnswerAtOnce)
{
    RecordingDelegate delegate;
    EXPECT_FALSE(gameKit->challengesAvailable());
    EXPECT_EQ(gameKit->incompleteChallengesRemaining(*level), 0);
    gameKit->loadIncompleteChallenges(*level, &delegate);
    gameKit->loadScoreChallenges(*level, &delegate);
    // One null per load, in the list without any time advanced, so each request was answered
    // inside its own call.
    EXPECT_EQ(delegate.challengeAnswers, (std::vector<engine::Ref*>{nullptr, nullptr}));
}

TEST_F(GameKitTest, HostAnswersAreAskedAfreshWithoutDefaults)
{
    EXPECT_FALSE(gameKit->loggedIn());
    signedIn = true;
    // No frame has been stepped, so the new value cannot come from the sign-in poll; loggedIn()
    // has to ask the host itself.
    EXPECT_TRUE(gameKit->loggedIn());
    // The method is not registered yet and the answer is false. It turns true as soon as the
    // method exists, so the earlier failure is not remembered.
    EXPECT_FALSE(gameKit->available());
    registerHost("gameServicesAvailableJNI", "()Z", [](const std::vector<HostValue>&) { return true; });
    EXPECT_TRUE(gameKit->available());
}

TEST_F(GameKitTest, CancelledLoadStillCompletesWithoutCallingTheCanceller)
{
    signIn();
    RecordingDelegate cancelled;
    RecordingDelegate other;
    gameKit->loadScores(*level, GameKitScoresPlayerScopeGlobal, GameKitScoresTimeScopeToday, &cancelled);
    gameKit->loadScores(*level, GameKitScoresPlayerScopeFriends, GameKitScoresTimeScopeToday, &other);
    // Only the requester of that level and those scopes is forgotten.
    gameKit->cancelLoadingScores(*level, GameKitScoresPlayerScopeFriends, GameKitScoresTimeScopeToday, &cancelled);
    gameKit->cancelLoadingScores(*otherLevel, GameKitScoresPlayerScopeGlobal, GameKitScoresTimeScopeToday, &cancelled);
    gameKit->cancelLoadingScores(*level, GameKitScoresPlayerScopeGlobal, GameKitScoresTimeScopeToday, &cancelled);
    advance(0.2f);
    // Only the cancelled load uses the Global scope, so counting polls by their second argument
    // separates it from the load that is still wanted. Each match adds 1 to the sum.
    auto pollsOfTheCancelledLoad = [this] {
        std::size_t polls = 0;
        for (const auto& call : hostCalls("gameServicesPollScoresJNI"))
            polls += std::get<std::int32_t>(call.args[1]) == GameKitScoresPlayerScopeGlobal;
        return polls;
    };
    // Cancelling forgets the delegate but not the load: the host is still polled until it has an
    // answer.
    EXPECT_GT(pollsOfTheCancelledLoad(), 0u);

    loaded[{"lb-gallery", 0, 0}] = {"Ann:1"};
    loaded[{"lb-gallery", 1, 0}] = {"Bob:2"};
    advance(0.1f);
    EXPECT_TRUE(cancelled.answers.empty());
    ASSERT_EQ(other.answers.size(), 1u);
    EXPECT_EQ(other.answers[0].scores.at(0).first, "Bob");
    // Once the host answered, the cancelled load is not polled any more.
    std::size_t polls = pollsOfTheCancelledLoad();
    advance(1);
    EXPECT_EQ(pollsOfTheCancelledLoad(), polls);
}

TEST_F(GameKitTest, SignInObserverMayReleaseTheFacade)
{
    gameKit->submitScore(*level, 1500, 0);
    gameKit->submitAchievement(*achievement, 40);
    // From here the test holds the only reference.
    engine::AutoreleasePool::instance().drain();
    // Registered under the address of the gameKit member and not under this, so it can be removed
    // below without touching the fixture's own observers.
    engine::NotificationCenter::getInstance()->addObserver(&gameKit, kGameKitLoggedIn,
                                                            [this](engine::Ref*) { gameKit = nullptr; });
    // The notification is posted during the facade's own poll, so the observer drops the last
    // reference while that poll is still running.
    signIn();
    engine::NotificationCenter::getInstance()->removeAllObservers(&gameKit);
    EXPECT_FALSE(gameKit);
    // The queued score and achievement must each reach the host exactly once, even though the
    // facade was released during the sign-in.
    EXPECT_EQ(submittedScores(), (std::vector<std::pair<std::string, std::int64_t>>{{"lb-gallery", 1500}}));
    EXPECT_EQ(submittedAchievements(), (std::vector<std::pair<std::string, double>>{{"ach-sg01", 40}}));
}

/*
 * Calls the static JavaHost functions and checks what they hand to HostBridge and how the host's
 * answers read back. Each call goes through the bridge, which logs class path, method, signature
 * and arguments even when no function is registered, and the tests compare that log. The fixture's
 * SetUp clears both the registered methods and the log, so a test that needs an answer registers
 * its own function first.
 */
#include "PlatformTestSupport.h"

#include "platform/JavaHost.h"

#include <functional>

using engine::HostValue;
using Strings = std::vector<std::string>;

TEST(JavaHostMapToArrays, KeysAndValuesInMapOrder)
{
    // The literal names Score first, yet the arrays start with End Reason because 'E' sorts before
    // 'S'. Position i of the keys must belong to position i of the values, as the host gets them
    // as two separate arrays.
    auto [keys, values] = JavaHost::mapToArrays({{"Score", "12"}, {"End Reason", "Finished"}});
    EXPECT_EQ(keys, (Strings{"End Reason", "Score"}));
    EXPECT_EQ(values, (Strings{"Finished", "12"}));

    // An empty map gives two empty arrays; the endTimedEventWithParameters case below sends
    // exactly that.
    auto [noKeys, noValues] = JavaHost::mapToArrays({});
    EXPECT_TRUE(noKeys.empty());
    EXPECT_TRUE(noValues.empty());
}

class JavaHostTest : public PlatformTest {};

// Every host method is called by class path, name and signature with its
// arguments in the host's types; without the host method each call is
// skipped and answers its default.
TEST_F(JavaHostTest, MissingMethodsAreSkippedWithTheirSignatures)
{
    struct Case {
        std::function<void()> call;
        const char* method;
        const char* signature;
        // Compared by held type as well as by value, so an int32 1 does not equal an int64 1. That
        // is why the integers and strings below are spelled with their exact types.
        std::vector<HostValue> args;
    };
    // The score 5000000000 is larger than 32 bits can hold: cut to 32 bits it would arrive as
    // 705032704 and the comparison would fail.
    const std::vector<Case> cases = {
        {[] { EXPECT_FALSE(JavaHost::gameServicesAvailable()); }, "gameServicesAvailableJNI", "()Z", {}},
        {[] { JavaHost::gameServicesLogin(); }, "gameServicesLoginJNI", "()V", {}},
        {[] { JavaHost::gameServicesLogout(); }, "gameServicesLogoutJNI", "()V", {}},
        {[] { EXPECT_FALSE(JavaHost::gameServicesLoggedIn()); }, "gameServicesLoggedInJNI", "()Z", {}},
        {[] { JavaHost::gameServicesSubmitScore("lb", 5000000000); }, "gameServicesSubmitScoreJNI",
         "(Ljava/lang/String;J)V", {std::string("lb"), std::int64_t(5000000000)}},
        {[] { JavaHost::gameServicesSubmitAchievement("ach", 12.5); }, "gameServicesSubmitAchievementJNI",
         "(Ljava/lang/String;D)V", {std::string("ach"), 12.5}},
        {[] { JavaHost::gameServicesOpenAchievementsIntent(); }, "gameServicesOpenAchievementsIntentJNI", "()V", {}},
        {[] { JavaHost::gameServicesOpenLeaderboardIntent(); }, "gameServicesOpenLeaderboardIntentJNI", "()V", {}},
        {[] { EXPECT_FALSE(JavaHost::gameServicesLoadScores("lb", 1, 2)); }, "gameServicesLoadScoresJNI",
         "(Ljava/lang/String;II)V", {std::string("lb"), std::int32_t(1), std::int32_t(2)}},
        {[] { EXPECT_FALSE(JavaHost::gameServicesPollScores("lb", 0, 1)); }, "gameServicesPollScoresJNI",
         "(Ljava/lang/String;II)[Ljava/lang/String;", {std::string("lb"), std::int32_t(0), std::int32_t(1)}},
        {[] { JavaHost::playVibration(7); }, "playVibrationJNI", "(I)V", {std::int32_t(7)}},
        {[] { EXPECT_FALSE(JavaHost::localizedString("Points")); }, "localizedStringJNI",
         "(Ljava/lang/String;)Ljava/lang/String;", {std::string("Points")}},
        {[] { EXPECT_FALSE(JavaHost::formattedNumber(-42)); }, "formattedNumberJNI", "(J)Ljava/lang/String;",
         {std::int64_t(-42)}},
        {[] { JavaHost::setOrientation(true); }, "setOrientationJNI", "(Z)V", {true}},
        {[] { JavaHost::openAppRatingDialog("t", "m", "n", "y"); }, "openAppRatingDialogJNI",
         "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
         {std::string("t"), std::string("m"), std::string("n"), std::string("y")}},
        {[] { JavaHost::facebookShare("t", "x", "p"); }, "facebookShareJNI",
         "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
         {std::string("t"), std::string("x"), std::string("p")}},
        {[] { JavaHost::share("msg"); }, "shareJNI", "(Ljava/lang/String;)V", {std::string("msg")}},
        {[] { JavaHost::logEventWithParametersTimed("e", {{"k", "v"}}, true); }, "logEventWithParametersTimedJNI",
         "(Ljava/lang/String;[Ljava/lang/String;[Ljava/lang/String;Z)V",
         {std::string("e"), Strings{"k"}, Strings{"v"}, true}},
        {[] { JavaHost::endTimedEventWithParameters("e", {}); }, "endTimedEventWithParametersJNI",
         "(Ljava/lang/String;[Ljava/lang/String;[Ljava/lang/String;)V", {std::string("e"), Strings{}, Strings{}}},
        {[] { JavaHost::openURL("https://a.b"); }, "openURLJNI", "(Ljava/lang/String;)V",
         {std::string("https://a.b")}},
        {[] { JavaHost::openFacebookPage("id", "name"); }, "openFacebookPageJNI",
         "(Ljava/lang/String;Ljava/lang/String;)V", {std::string("id"), std::string("name")}},
        {[] { JavaHost::openTwitterPage("handle"); }, "openTwitterPageJNI", "(Ljava/lang/String;)V",
         {std::string("handle")}},
        {[] { JavaHost::openGunnelby(); }, "openGunnelbyJNI", "()V", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        // Clearing before each call makes log[0] belong to this case; otherwise the size check
        // would fail from the second case on.
        engine::HostBridge::getInstance()->clearCallLog();
        c.call();
        const auto& log = engine::HostBridge::getInstance()->callLog();
        // Stops the test before log[0] is read from an empty log. It also shows that a skipped
        // call is still logged, and just once.
        ASSERT_EQ(log.size(), 1u);
        EXPECT_EQ(log[0].classPath, "io/marrowdune/tumblewick/Tumblewick");
        EXPECT_EQ(log[0].method, c.method);
        EXPECT_EQ(log[0].signature, c.signature);
        EXPECT_EQ(log[0].args, c.args);
    }
}

TEST_F(JavaHostTest, NullTextAnswerReadsAsEmptyTextAndNullArrayAsStillLoading)
{
    // Both methods are registered here but return an empty HostValue, the null answer, which must
    // be told apart from a method that is absent.
    registerHost("localizedStringJNI", "(Ljava/lang/String;)Ljava/lang/String;",
                 [](const std::vector<HostValue>&) { return HostValue(); });
    registerHost("gameServicesPollScoresJNI", "(Ljava/lang/String;II)[Ljava/lang/String;",
                 [](const std::vector<HostValue>&) { return HostValue(); });
    // An optional holding "" is not the same as an empty optional: with no host method the same
    // call gave no value at all, so callers can fall back to their own text only in that case.
    EXPECT_EQ(JavaHost::localizedString("Points"), std::optional<std::string>(""));
    // For polled scores a null array gives no value, just as an absent method does, so the caller
    // cannot tell the two apart.
    EXPECT_FALSE(JavaHost::gameServicesPollScores("lb", 0, 0));
}

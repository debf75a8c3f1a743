/*
 * Checks a bridge through which the game calls host methods named by class path, method name and
 * JNI signature, answered here by handlers registered under all three. A call without a handler,
 * or whose arguments or result do not fit the signature, gives an empty answer instead of failing,
 * and it still enters the call log. The typed calls turn that into false, 0, an empty string or no
 * value, while call() returns an optional that tells a missing method from a null result. The
 * bridge is a singleton shared by the tests, so the fixture resets handlers and log limit around
 * each one.
 */
#include "engine/host/HostBridge.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using engine::HostBridge;
using engine::HostValue;

// The class path uses slashes, as JNI writes class names.
constexpr const char* kHost = "io/marrowdune/tumblewick/Tumblewick";

class HostBridgeTest : public testing::Test {
protected:
    HostBridgeTest() { reset(); }
    ~HostBridgeTest() override { reset(); }

    static void reset()
    {
        // Handlers may refer to locals of the test that registered them, so none may stay
        // registered once that test is over.
        bridge().unregisterAll();
        bridge().setCallLogLimit(HostBridge::kDefaultCallLogLimit);
    }
    static HostBridge& bridge() { return *HostBridge::getInstance(); }
};

TEST_F(HostBridgeTest, MissingMethodsAreSkippedWithEmptyAnswers)
{
    // The order of these calls matters, because the log is checked by index further down.
    EXPECT_FALSE(bridge().callBool(kHost, "gameServicesAvailableJNI", "()Z"));
    EXPECT_EQ(bridge().callInt(kHost, "countJNI", "()I"), 0);
    EXPECT_EQ(bridge().callLong(kHost, "bigJNI", "()J"), 0);
    EXPECT_EQ(bridge().callDouble(kHost, "ratioJNI", "()D"), 0.0);
    EXPECT_EQ(bridge().callString(kHost, "localizedStringJNI", "(Ljava/lang/String;)Ljava/lang/String;",
                                  {std::string("kPlay")}),
              "");
    EXPECT_FALSE(bridge()
                     .callStringArray(kHost, "gameServicesPollScoresJNI", "(Ljava/lang/String;II)[Ljava/lang/String;",
                                      {std::string("board"), 0, 1})
                     .has_value());
    bridge().callVoid(kHost, "playVibrationJNI", "(I)V", {3});
    EXPECT_FALSE(bridge().call(kHost, "openGunnelbyJNI", "()V").has_value());

    const std::vector<HostBridge::Call>& log = bridge().callLog();
    // Ends the test on a wrong count before the entries are indexed. Entry 4 is the string call, 5
    // the array call, 6 the vibration and 7 the last one: calls are logged with their arguments
    // although no method answered.
    ASSERT_EQ(log.size(), 8u);
    EXPECT_EQ(log[0].method, "gameServicesAvailableJNI");
    EXPECT_EQ(log[4].args, std::vector<HostValue>{std::string("kPlay")});
    EXPECT_EQ(log[5].signature, "(Ljava/lang/String;II)[Ljava/lang/String;");
    EXPECT_EQ(log[6].args, std::vector<HostValue>{3});
    EXPECT_EQ(log[7].classPath, kHost);
}

TEST_F(HostBridgeTest, RegisteredMethodsGetTypedArgumentsAndAnswer)
{
    std::vector<HostValue> submitted;
    ASSERT_TRUE(bridge().registerMethod(kHost, "gameServicesSubmitScoreJNI", "(Ljava/lang/String;J)V",
                                        [&](const std::vector<HostValue>& args) {
                                            // Copies the arguments out so they can be compared
                                            // after the call has returned.
                                            submitted = args;
                                            return HostValue();
                                        }));
    ASSERT_TRUE(bridge().registerMethod(kHost, "localizedStringJNI", "(Ljava/lang/String;)Ljava/lang/String;",
                                        [](const std::vector<HostValue>& args) {
                                            // Reads a string without a check of its own, because
                                            // the bridge refuses arguments that do not match the
                                            // signature before it runs a handler.
                                            return HostValue("text of " + std::get<std::string>(args[0]));
                                        }));
    ASSERT_TRUE(bridge().registerMethod(kHost, "gameServicesLoggedInJNI", "()Z",
                                        [](const std::vector<HostValue>&) { return HostValue(true); }));
    ASSERT_TRUE(bridge().registerMethod(kHost, "formattedNumberJNI", "(J)Ljava/lang/String;",
                                        [](const std::vector<HostValue>&) { return HostValue(); }));
    // Captured by reference below, so one handler answers null first and an array later.
    bool loading = true;
    ASSERT_TRUE(bridge().registerMethod(kHost, "gameServicesPollScoresJNI",
                                        "(Ljava/lang/String;II)[Ljava/lang/String;",
                                        [&](const std::vector<HostValue>&) {
                                            if (loading)
                                                return HostValue();
                                            return HostValue(std::vector<std::string>{"Ann:30", "Bob:20"});
                                        }));

    // J stands for a 64-bit integer, so the number is given as int64_t; a plain int would make a
    // 32-bit value, which belongs to I.
    bridge().callVoid(kHost, "gameServicesSubmitScoreJNI", "(Ljava/lang/String;J)V",
                      {std::string("board"), std::int64_t(1234)});
    EXPECT_EQ(submitted, (std::vector<HostValue>{std::string("board"), std::int64_t(1234)}));
    EXPECT_EQ(bridge().callString(kHost, "localizedStringJNI", "(Ljava/lang/String;)Ljava/lang/String;",
                                  {std::string("kPlay")}),
              "text of kPlay");
    EXPECT_TRUE(bridge().callBool(kHost, "gameServicesLoggedInJNI", "()Z"));

    // A null object answer is a result, not a missing method.
    const std::optional<HostValue> number =
        bridge().call(kHost, "formattedNumberJNI", "(J)Ljava/lang/String;", {std::int64_t(5)});
    ASSERT_TRUE(number.has_value());
    EXPECT_TRUE(std::holds_alternative<std::monostate>(*number));

    const std::vector<HostValue> poll{std::string("board"), 0, 1};
    const char* pollSignature = "(Ljava/lang/String;II)[Ljava/lang/String;";
    // Here a null answer and a missing method look alike: both come back as no value. Callers that
    // must tell them apart need call().
    EXPECT_FALSE(bridge().callStringArray(kHost, "gameServicesPollScoresJNI", pollSignature, poll).has_value());
    loading = false;
    EXPECT_EQ(bridge().callStringArray(kHost, "gameServicesPollScoresJNI", pollSignature, poll),
              (std::vector<std::string>{"Ann:30", "Bob:20"}));
    // Four single calls and two polls make six; registering a method is not logged.
    EXPECT_EQ(bridge().callLog().size(), 6u);
}

TEST_F(HostBridgeTest, TheSignatureIsPartOfTheKey)
{
    bridge().registerMethod(kHost, "setOrientationJNI", "(Z)V", [](const std::vector<HostValue>&) { return HostValue(); });
    EXPECT_TRUE(bridge().isRegistered(kHost, "setOrientationJNI", "(Z)V"));
    EXPECT_FALSE(bridge().isRegistered(kHost, "setOrientationJNI", "(I)V"));
    EXPECT_FALSE(bridge().isRegistered("io/other/Activity", "setOrientationJNI", "(Z)V"));
    // A void method that ran still yields a value, so has_value() tells whether it was found. The
    // same name with (I)V counts as another method and is not.
    EXPECT_TRUE(bridge().call(kHost, "setOrientationJNI", "(Z)V", {true}).has_value());
    EXPECT_FALSE(bridge().call(kHost, "setOrientationJNI", "(I)V", {1}).has_value());
}

TEST_F(HostBridgeTest, MismatchedArgumentsAndResultsAreSkipped)
{
    int calls = 0;
    bridge().registerMethod(kHost, "playVibrationJNI", "(I)V", [&](const std::vector<HostValue>&) {
        ++calls;
        return HostValue();
    });
    // Declared to return a boolean but answers with the integer 1. The bridge does not convert it,
    // so callBool gives false and not true.
    bridge().registerMethod(kHost, "gameServicesAvailableJNI", "()Z",
                            [](const std::vector<HostValue>&) { return HostValue(std::int32_t(1)); });

    testing::internal::CaptureStderr();
    // In turn: no argument, a 64-bit value for I, one argument too many, and a string for a
    // number.
    const std::vector<HostValue> wrongArguments[] = {{}, {std::int64_t(3)}, {3, 4}, {std::string("3")}};
    for (const std::vector<HostValue>& args : wrongArguments)
        EXPECT_FALSE(bridge().call(kHost, "playVibrationJNI", "(I)V", args).has_value());
    EXPECT_FALSE(bridge().callBool(kHost, "gameServicesAvailableJNI", "()Z"));
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(calls, 0);
    // Each refusal writes one line to stderr: four for the arguments and one for the result. All
    // five calls are in the call log as well.
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 5) << log;
    EXPECT_EQ(bridge().callLog().size(), 5u);

    // A matching call still reaches the handler, so the refusals before it did not disturb the
    // registration.
    bridge().callVoid(kHost, "playVibrationJNI", "(I)V", {3});
    EXPECT_EQ(calls, 1);
}

TEST_F(HostBridgeTest, UnsupportedSignaturesAreNotRegistered)
{
    // In order: empty text, no return type, an unclosed list, no opening parenthesis, a float
    // argument, an object other than String, void as an argument, text after the return type, a
    // class name without its semicolon, and an array of integers.
    const char* signatures[] = {"", "()", "(I", "I)V", "(F)V", "(Ljava/lang/Object;)V", "(V)V", "()VV",
                                "(Ljava/lang/String)V", "([I)V"};
    testing::internal::CaptureStderr();
    for (const char* signature : signatures) {
        EXPECT_FALSE(bridge().registerMethod(kHost, "m", signature,
                                             [](const std::vector<HostValue>&) { return HostValue(); }))
            << signature;
        EXPECT_FALSE(bridge().isRegistered(kHost, "m", signature)) << signature;
    }
    // Ends the capture and drops its text, which was taken only to keep the expected complaints
    // out of the test output.
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(bridge().registerMethod(
        kHost, "logEventWithParametersTimedJNI", "(Ljava/lang/String;[Ljava/lang/String;[Ljava/lang/String;Z)V",
        [](const std::vector<HostValue>&) { return HostValue(); }));
}

TEST_F(HostBridgeTest, UnregisterAllSkipsLaterCallsButKeepsTheLog)
{
    bridge().registerMethod(kHost, "gameServicesLoggedInJNI", "()Z",
                            [](const std::vector<HostValue>&) { return HostValue(true); });
    EXPECT_TRUE(bridge().callBool(kHost, "gameServicesLoggedInJNI", "()Z"));
    bridge().unregisterAll();
    EXPECT_FALSE(bridge().callBool(kHost, "gameServicesLoggedInJNI", "()Z"));
    // The call that found its method and the one that did not are both counted; only
    // clearCallLog() empties the log here.
    EXPECT_EQ(bridge().callLog().size(), 2u);
    bridge().clearCallLog();
    EXPECT_TRUE(bridge().callLog().empty());
}

TEST_F(HostBridgeTest, TheLogKeepsTheLatestCallsWithinItsLimit)
{
    bridge().setCallLogLimit(4);
    // No method is registered under this name, which does not matter, since unanswered calls are
    // logged too.
    for (int i = 0; i < 9; ++i)
        bridge().callVoid(kHost, "vibrate", "(I)V", {HostValue(i)});
    const auto& log = bridge().callLog();
    // Fewer than four entries are allowed, so the checks below use the actual size; kept and
    // dropped calls must still add up to nine.
    ASSERT_LE(log.size(), 4u);
    EXPECT_EQ(bridge().droppedCallCount() + log.size(), 9u);
    // The kept entries must be the latest ones in calling order. With four of them the values are
    // 5 to 8, since 9 - 4 + 0 is 5.
    for (std::size_t i = 0; i < log.size(); ++i)
        EXPECT_EQ(std::get<std::int32_t>(log[i].args[0]), int(9 - log.size() + i)) << i;

    // A limit of 0 is valid and means that no call is kept.
    bridge().setCallLogLimit(0);
    bridge().callVoid(kHost, "vibrate", "(I)V", {HostValue(1)});
    EXPECT_TRUE(bridge().callLog().empty());
}

} // namespace

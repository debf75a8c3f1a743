/*
 * Exercises the desktop host through HostBridge calls that name a Java class path, a method and a
 * JNI signature, and checks the answers. The fixture gives each host a small asset tree, a data
 * directory and a clock. A test calls startHost() first, then moves time by setting clock_ and,
 * for score loads, moves frames with advanceFrame(). Link checks and command-line parsing run
 * without a host. The last tests create the whole DesktopApp, step it frame by frame and read the
 * shared Director and AudioEngine, so they reset the app before removing its data directory.
 */
#include "CommandLine.h"
#include "DesktopApp.h"
#include "DesktopHost.h"
#include "DesktopHostGameServices.h"

#include "engine/audio/AudioEngine.h"
#include "engine/audio/NullAudioEngine.h"
#include "engine/host/HostBridge.h"
#include "engine/scene/Director.h"
#include "platform/JavaHost.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using engine::HostBridge;
using engine::HostValue;

// JNI signatures: argument types in the brackets, the return type after them. The HostValue passed
// has to match, so J (a 64-bit long) goes with std::int64_t and I, further down, with
// std::int32_t.
constexpr char kString[] = "(Ljava/lang/String;)Ljava/lang/String;";
constexpr char kNumber[] = "(J)Ljava/lang/String;";

void writeFile(const fs::path& path, const std::string& text)
{
    // An ofstream creates no directories, so the parents have to exist first.
    fs::create_directories(path.parent_path());
    // The temporary stream is destroyed at the end of this statement, which flushes and closes it,
    // so the text is on file when the function returns.
    std::ofstream(path) << text;
}

// Returns the lines without their newlines. A file that cannot be opened gives an empty vector, so
// callers check the size before indexing.
std::vector<std::string> readLines(const fs::path& path)
{
    std::ifstream file(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);)
        lines.push_back(line);
    return lines;
}

// A host over a small asset tree and data directory of the test's own.
class DesktopHostTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Named after the running test, so two tests of this fixture do not meet in one directory.
        root_ = fs::temp_directory_path() /
                ("tumblewick-host-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an interrupted earlier run may have left, such as an analytics log that
        // would add lines to the count.
        fs::remove_all(root_);
        writeFile(root_ / "assets/strings/en.json", R"({"Greeting": "Howdy", "Only English": "Plain"})");
        // German lacks "Only English" on purpose: the fallback test needs a key that exists in
        // English alone.
        writeFile(root_ / "assets/strings/de.json", R"({"Greeting": "Grüß Gott"})");
        fs::create_directories(root_ / "data");
    }
    void TearDown() override
    {
        // The host goes while its asset and data directories still exist.
        host_.reset();
        fs::remove_all(root_);
    }

    // Can be called several times in one test. The data directory is left as it is, so a later
    // host finds what an earlier one stored.
    void startHost(const std::string& language, bool localGameServices = false)
    {
        // The old host unregisters every method when it goes, so it goes first.
        host_.reset();
        DesktopHost::Settings settings;
        settings.assetRoot = (root_ / "assets").string();
        settings.dataDirectory = (root_ / "data").string();
        settings.language = language;
        settings.headless = true;
        settings.localGameServices = localGameServices;
        settings.seed = 3;
        // Reads clock_ at each call, so a test moves the host's time just by assigning to it.
        settings.now = [this] { return clock_; };
        settings.setOrientation = [this](bool landscape) { orientations_.push_back(landscape); };
        host_ = std::make_unique<DesktopHost>(std::move(settings));
    }

    static std::string callString(const char* method, const char* signature, std::vector<HostValue> args)
    {
        return HostBridge::getInstance()->callString(JavaHost::kClassPath, method, signature, args);
    }

    fs::path root_;
    double clock_ = 0;
    std::vector<bool> orientations_;
    // Declared last and so destroyed first: the host's callbacks reach clock_ and orientations_
    // through this.
    std::unique_ptr<DesktopHost> host_;
};

// There is no de_AT table, so "Greeting" comes from de.json. "Only English" is missing there and
// comes from en.json; "NoSuchKey" is in neither and comes back unchanged.
TEST_F(DesktopHostTest, TextsFallBackToEnglishThenToTheKey)
{
    startHost("de_AT");
    EXPECT_EQ(callString("localizedStringJNI", kString, {std::string("Greeting")}), "Grüß Gott");
    EXPECT_EQ(callString("localizedStringJNI", kString, {std::string("Only English")}), "Plain");
    EXPECT_EQ(callString("localizedStringJNI", kString, {std::string("NoSuchKey")}), "NoSuchKey");
}

TEST_F(DesktopHostTest, UnknownLanguageUsesEnglish)
{
    startHost("xx");
    EXPECT_EQ(callString("localizedStringJNI", kString, {std::string("Greeting")}), "Howdy");
}

TEST_F(DesktopHostTest, NumbersAreFormattedForTheLanguage)
{
    const struct {
        const char* language;
        std::int64_t value;
        const char* expected;
    } cases[] = {
        {"en", 1234567, "1,234,567"}, {"en", -42, "-42"}, {"de", 1234567, "1.234.567"}, {"de", 999, "999"},
    };
    // The language is part of the host's settings, so each case starts a new host.
    for (const auto& c : cases) {
        startHost(c.language);
        EXPECT_EQ(callString("formattedNumberJNI", kNumber, {c.value}), c.expected) << c.language << " " << c.value;
    }
}

// The event starts with the clock at 2.5 and ends at 10, so the second line must carry a duration
// of 7.5. Both calls give the same event name.
TEST_F(DesktopHostTest, AnalyticsEventsAreJsonLinesWithTheTimedDuration)
{
    startHost("en");
    HostBridge* bridge = HostBridge::getInstance();
    const char* logSignature = "(Ljava/lang/String;[Ljava/lang/String;[Ljava/lang/String;Z)V";
    const char* endSignature = "(Ljava/lang/String;[Ljava/lang/String;[Ljava/lang/String;)V";
    clock_ = 2.5;
    bridge->callVoid(JavaHost::kClassPath, "logEventWithParametersTimedJNI", logSignature,
                     {std::string("Played shooting_gallery"), std::vector<std::string>{}, std::vector<std::string>{},
                      true});
    clock_ = 10;
    bridge->callVoid(JavaHost::kClassPath, "endTimedEventWithParametersJNI", endSignature,
                     {std::string("Played shooting_gallery"),
                      std::vector<std::string>{"End Reason", "Score"}, std::vector<std::string>{"Finished", "120"}});

    // The host is still running here, so each event must have reached the file by the time its
    // call returned.
    const std::vector<std::string> lines = readLines(root_ / "data/analytics.log");
    // Fatal, because the two lines are indexed next.
    ASSERT_EQ(lines.size(), 2u);
    rapidjson::Document started, ended;
    started.Parse(lines[0].c_str());
    ended.Parse(lines[1].c_str());
    ASSERT_TRUE(started.IsObject() && ended.IsObject());
    EXPECT_STREQ(started["event"].GetString(), "Played shooting_gallery");
    EXPECT_TRUE(started["timed"].GetBool());
    EXPECT_EQ(started["params"].MemberCount(), 0u);
    EXPECT_TRUE(ended["end"].GetBool());
    EXPECT_DOUBLE_EQ(ended["duration"].GetDouble(), 7.5);
    EXPECT_STREQ(ended["params"]["End Reason"].GetString(), "Finished");
    // Parameter values stay strings, even when they look like numbers.
    EXPECT_STREQ(ended["params"]["Score"].GetString(), "120");
}

TEST(DesktopHostLinks, OnlyHttpAndHttpsAreOpened)
{
    const struct {
        const char* address;
        bool opened;
    } cases[] = {
        {"http://example.com", true},  {"https://example.com/page?x=1", true}, {"HTTPS://EXAMPLE.COM", true},
        {"file:///etc/passwd", false}, {"javascript:alert(1)", false},          {"ftp://example.com", false},
        {"mailto:a@b.c", false},       {"https://", false},                    {"example.com", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DesktopHost::isOpenableLink(c.address), c.opened) << c.address;
}

TEST_F(DesktopHostTest, OrientationRequestsReachTheWindow)
{
    startHost("en");
    HostBridge::getInstance()->callVoid(JavaHost::kClassPath, "setOrientationJNI", "(Z)V", {true});
    HostBridge::getInstance()->callVoid(JavaHost::kClassPath, "setOrientationJNI", "(Z)V", {false});
    // No frame is stepped in between, so the callback has to run within each bridge call and in
    // the order of the calls.
    EXPECT_EQ(orientations_, (std::vector<bool>{true, false}));
}

TEST_F(DesktopHostTest, GameServicesAreUnavailableByDefault)
{
    startHost("en");
    HostBridge* bridge = HostBridge::getInstance();
    EXPECT_FALSE(bridge->callBool(JavaHost::kClassPath, "gameServicesAvailableJNI", "()Z"));
    bridge->callVoid(JavaHost::kClassPath, "gameServicesLoginJNI", "()V");
    // Well past the one second that a local sign-in takes, so a login that was merely slow would
    // show up here.
    clock_ = 5;
    EXPECT_FALSE(bridge->callBool(JavaHost::kClassPath, "gameServicesLoggedInJNI", "()Z"));
}

// No login is requested: the player is still signed out at 5.9 and signed in at 6. After a
// sign-out the silent sign-in must not come back, even at 60.
TEST_F(DesktopHostTest, LocalGameServicesSignInSilentlyAtStartButNotAfterSignOut)
{
    startHost("en", true);
    HostBridge* bridge = HostBridge::getInstance();
    const char* path = JavaHost::kClassPath;
    clock_ = 5;
    EXPECT_FALSE(bridge->callBool(path, "gameServicesLoggedInJNI", "()Z"));
    clock_ = 5.9;
    EXPECT_FALSE(bridge->callBool(path, "gameServicesLoggedInJNI", "()Z"));
    clock_ = 6;
    EXPECT_TRUE(bridge->callBool(path, "gameServicesLoggedInJNI", "()Z"));

    bridge->callVoid(path, "gameServicesLogoutJNI", "()V");
    clock_ = 60;
    EXPECT_FALSE(bridge->callBool(path, "gameServicesLoggedInJNI", "()Z"));
}

// Login is requested at clock 0, so 0.9 is too early and 1.0 is enough. Sign-in follows the clock,
// whereas a score load follows the count of advanced frames.
TEST_F(DesktopHostTest, LocalGameServicesSignInAfterASecondAndAnswerLoadsFramesLater)
{
    startHost("en", true);
    HostBridge* bridge = HostBridge::getInstance();
    const char* path = JavaHost::kClassPath;
    EXPECT_TRUE(bridge->callBool(path, "gameServicesAvailableJNI", "()Z"));
    bridge->callVoid(path, "gameServicesLoginJNI", "()V");
    clock_ = 0.9;
    EXPECT_FALSE(bridge->callBool(path, "gameServicesLoggedInJNI", "()Z"));
    clock_ = 1.0;
    EXPECT_TRUE(bridge->callBool(path, "gameServicesLoggedInJNI", "()Z"));

    bridge->callVoid(path, "gameServicesSubmitScoreJNI", "(Ljava/lang/String;J)V",
                     {std::string("board"), std::int64_t(9000)});
    bridge->callVoid(path, "gameServicesLoadScoresJNI", "(Ljava/lang/String;II)V",
                     {std::string("board"), std::int32_t(0), std::int32_t(2)});
    const char* poll = "(Ljava/lang/String;II)[Ljava/lang/String;";
    // The poll repeats the three values given to the load call.
    const std::vector<HostValue> key{std::string("board"), std::int32_t(0), std::int32_t(2)};
    // Polls before each advance, so every one of the kLoadFrames polls must come back empty; the
    // poll after the last advance gets the answer.
    for (int frame = 0; frame < DesktopHostGameServices::kLoadFrames; ++frame) {
        EXPECT_FALSE(bridge->callStringArray(path, "gameServicesPollScoresJNI", poll, key)) << frame;
        host_->advanceFrame();
    }
    const auto scores = bridge->callStringArray(path, "gameServicesPollScoresJNI", poll, key);
    ASSERT_TRUE(scores);
    ASSERT_EQ(scores->size(), 6u); // the player and five friends
    // Entries read "name:score", and 9000 puts the player ahead of the friends.
    EXPECT_EQ(scores->front(), "Player:9000");

    // The submitted score is kept in the data directory for the next run.
    host_.reset();
    startHost("en", true);
    // A second service over the same file, driven directly, with the seed that startHost() uses.
    DesktopHostGameServices reopened((root_ / "data/gameservices.json").string(), 3);
    // With 2 in place of the earlier 0 the answer holds the player alone, so the expected list has
    // one entry.
    reopened.loadScores("board", 2, 2);
    for (int frame = 0; frame < DesktopHostGameServices::kLoadFrames; ++frame)
        reopened.advanceFrame();
    EXPECT_EQ(reopened.pollScores("board", 2, 2), (std::vector<std::string>{"Player:9000"}));
}

// A refused command line gives no options and a non-empty error. The bad cases include a missing
// value, a zero width, a negative seed, a zero interval, and --events without --monkey, which is
// accepted further down when both are given.
TEST(DesktopCommandLine, RejectsUnknownFlagsAndBadValues)
{
    const std::vector<std::vector<const char*>> bad = {
        {"tumblewick", "--bogus"},           {"tumblewick", "--size", "100"},
        {"tumblewick", "--size", "0x10"},    {"tumblewick", "--seed", "-1"},
        {"tumblewick", "--seed"},            {"tumblewick", "--lang", "ENGLISH"},
        {"tumblewick", "--events", "5"},     {"tumblewick", "--game-services", "cloud"},
        {"tumblewick", "--draw-every", "0"}, {"tumblewick", "--draw-every", "x"},
    };
    for (const auto& argv : bad) {
        const CommandLine::Result result = CommandLine::parse(int(argv.size()), argv.data());
        EXPECT_FALSE(result.options) << argv[1];
        EXPECT_FALSE(result.error.empty()) << argv[1];
    }
    const char* good[] = {"tumblewick", "--headless", "--size", "1024x768", "--lang", "pt_BR",
                          "--monkey", "4", "--events", "20", "--game-services", "local", "--draw-every", "5"};
    const CommandLine::Result result = CommandLine::parse(int(std::size(good)), good);
    ASSERT_TRUE(result.options);
    EXPECT_EQ(result.options->width, 1024);
    EXPECT_EQ(result.options->height, 768);
    EXPECT_EQ(*result.options->monkeySeed, 4u);
    EXPECT_EQ(result.options->monkeyEvents, 20u);
    EXPECT_EQ(result.options->gameServices, CommandLine::GameServices::Local);
    EXPECT_EQ(result.options->drawEvery, 5u);

    // A script first, then the monkey from where it left the game.
    const char* scripted[] = {"tumblewick", "--script", "x.twk", "--monkey", "1"};
    const CommandLine::Result both = CommandLine::parse(int(std::size(scripted)), scripted);
    ASSERT_TRUE(both.options);
    EXPECT_EQ(both.options->scriptPath, "x.twk");
    EXPECT_EQ(*both.options->monkeySeed, 1u);
}

// The whole app, headless: the host's orientation request turns the window,
// whatever shape it starts in, and the core's surface is re-created with the
// new size.
TEST(DesktopAppOrientation, EachRequestTurnsTheWindowWhateverItsShape)
{
    struct Case {
        int width, height;
        bool landscape;
        int turnedWidth, turnedHeight;
    };
    // The first two cases swap their sides and the last already has the requested shape, so it
    // stays. The square has no sides to swap: it keeps its height of 800 and widens to 4:3, 800 ×
    // 4 / 3 = 1066.67, cut to 1066.
    const Case cases[] = {
        {768, 1024, true, 1024, 768},
        {1024, 768, false, 768, 1024},
        {800, 800, true, 1066, 800},
        {1024, 768, true, 1024, 768},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) +
                     (c.landscape ? " to landscape" : " to portrait"));
        const fs::path data = fs::temp_directory_path() / "tumblewick-orientation";
        // All cases use the same directory, so each one starts by emptying it.
        fs::remove_all(data);
        CommandLine::Options options;
        options.headless = true;
        options.width = c.width;
        options.height = c.height;
        options.dataDirectory = data.string();
        options.assetDirectory = TUMBLEWICK_TEST_ASSET_DIR;
        options.scriptPath = "unused.twk"; // fixed steps on the simulated clock
        auto app = DesktopApp::create(options);
        ASSERT_TRUE(app);
        app->stepFrames(2);
        engine::Director* director = engine::Director::getInstance();
        // Confirms the starting size, so that the later check measures the request and not the way
        // the window was created.
        ASSERT_EQ(director->getFrameSize(), engine::Size(c.width, c.height));

        HostBridge::getInstance()->callVoid(JavaHost::kClassPath, "setOrientationJNI", "(Z)V", {c.landscape});
        app->stepFrames(1);
        EXPECT_EQ(director->getFrameSize(), engine::Size(c.turnedWidth, c.turnedHeight));
        // The design size depends on the orientation alone: the 800 × 800 window gets the same
        // 2048 × 1536 as the others in landscape.
        EXPECT_EQ(director->getDesignResolutionSize(),
                  c.landscape ? engine::Size(2048, 1536) : engine::Size(1536, 2048));
        app.reset();
        fs::remove_all(data);
    }
}

// A headless run opens no audio device, so its exit waits for none, and it
// keeps no record of the sounds however long it plays.
TEST(DesktopAppAudio, HeadlessRunsPlaySilentlyWithoutADevice)
{
    const fs::path data = fs::temp_directory_path() / "tumblewick-silent";
    fs::remove_all(data);
    CommandLine::Options options;
    options.headless = true;
    options.dataDirectory = data.string();
    options.assetDirectory = TUMBLEWICK_TEST_ASSET_DIR;
    options.scriptPath = "unused.twk";
    auto app = DesktopApp::create(options);
    ASSERT_TRUE(app);
    app->stepFrames(30);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    auto* audio = dynamic_cast<engine::NullAudioEngine*>(engine::AudioEngine::shared());
    ASSERT_NE(audio, nullptr);
    // Music counts as playing although nothing is heard. This shows that the game did reach the
    // engine, so the empty call list below means that calls are not recorded, not that none were
    // made.
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    EXPECT_TRUE(audio->calls().empty());
    app.reset();
    fs::remove_all(data);
}

// A window loads its sound from the module beside the binary; beside this
// test there is none, so the game says so in one line and plays silently.
TEST(DesktopAppAudio, WindowWithoutTheSoundModulePlaysSilently)
{
    const fs::path data = fs::temp_directory_path() / "tumblewick-no-module";
    fs::remove_all(data);
    // The offscreen driver stands in for the display; the dummy audio
    // driver would open a device if the module were there.
    const char* videoDriver = std::getenv("SDL_VIDEODRIVER");
    // Copied before setenv(), which may invalidate the pointer from getenv(). After that the
    // pointer is used just to tell whether the variable was set.
    const std::string savedVideoDriver = videoDriver ? videoDriver : "";
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    CommandLine::Options options;
    options.dataDirectory = data.string();
    options.assetDirectory = TUMBLEWICK_TEST_ASSET_DIR;
    options.scriptPath = "unused.twk";
    ::testing::internal::CaptureStderr();
    auto app = DesktopApp::create(options);
    // Ends the capture before the assertion below can leave the test.
    const std::string log = ::testing::internal::GetCapturedStderr();
    ASSERT_TRUE(app);
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
    // rfind() with position 0 matches at the very start or not at all, so this is a prefix test;
    // the reason inside the bracket is left open.
    EXPECT_EQ(log.rfind("audio: no sound: cannot load the sound module (", 0), 0u) << log;
    app->stepFrames(30);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    EXPECT_NE(dynamic_cast<engine::NullAudioEngine*>(engine::AudioEngine::shared()), nullptr);
    app.reset();
    // The environment belongs to the whole process, so later tests would see the change. A
    // variable that was not set before is removed, not set to an empty string.
    if (videoDriver)
        setenv("SDL_VIDEODRIVER", savedVideoDriver.c_str(), 1);
    else
        unsetenv("SDL_VIDEODRIVER");
    unsetenv("SDL_AUDIODRIVER");
    fs::remove_all(data);
}

} // namespace

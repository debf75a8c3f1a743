/*
 * Drives the localization, sharing, rating, analytics and URL facades against a fake host and
 * checks the arguments that reach HostBridge. The host starts with no methods; a test opts in
 * through installTranslations for texts and numbers and acceptEverything for calls without an
 * answer. Translations are read from the texts map at the time of each call, so a test may change
 * the map after registering. Calls are then read back from the bridge's log, which also holds
 * those that no host method received.
 */
#include "PlatformTestSupport.h"

#include "platform/Analytics.h"
#include "platform/AppRating.h"
#include "platform/Facebook.h"
#include "platform/Localization.h"
#include "platform/Sharing.h"
#include "platform/SocialConfig.h"
#include "platform/URLOpener.h"

#include "engine/base/RefPtr.h"

#include <map>

using engine::HostValue;
using Strings = std::vector<std::string>;

// A host that translates from a table (unknown keys answer "?key") and
// formats numbers with thousands separators of its own.
class SocialTest : public PlatformTest {
protected:
    // The base SetUp goes first because it resets the host and the store. The level is created
    // autoreleased, and the RefPtr keeps it usable for the whole test.
    void SetUp() override
    {
        PlatformTest::SetUp();
        level = TestLevel::create("shooting_gallery", "lb");
    }

    // The lambda holds a pointer to the fixture and not a copy of the map. This works because
    // TearDown unregisters every host method before the fixture is destroyed.
    void installTranslations()
    {
        registerHost("localizedStringJNI", "(Ljava/lang/String;)Ljava/lang/String;",
                     [this](const std::vector<HostValue>& args) {
                         const std::string& key = std::get<std::string>(args[0]);
                         auto found = texts.find(key);
                         // The "?" separates a key the host did not know from the facade's own
                         // fallback, which returns the bare key when there is no host method.
                         return HostValue(found == texts.end() ? "?" + key : found->second);
                     });
        // The "#" marks a number that went through the host: 1500 comes back as "#1500", so a
        // number formatted anywhere else would show up in a comparison.
        registerHost("formattedNumberJNI", "(J)Ljava/lang/String;", [](const std::vector<HostValue>& args) {
            return HostValue("#" + std::to_string(std::get<std::int64_t>(args[0])));
        });
    }

    // Registers the six answerless methods these tests look at. The two text methods are not among
    // them, so this can be combined with installTranslations without registering anything twice.
    static void acceptEverything()
    {
        for (auto [method, signature] : std::vector<std::pair<const char*, const char*>>{
                 {"shareJNI", "(Ljava/lang/String;)V"},
                 {"facebookShareJNI", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"},
                 {"openURLJNI", "(Ljava/lang/String;)V"},
                 {"logEventWithParametersTimedJNI", "(Ljava/lang/String;[Ljava/lang/String;[Ljava/lang/String;Z)V"},
                 {"endTimedEventWithParametersJNI", "(Ljava/lang/String;[Ljava/lang/String;[Ljava/lang/String;)V"},
                 {"openAppRatingDialogJNI",
                  "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"}})
            registerHost(method, signature, [](const std::vector<HostValue>&) { return HostValue(); });
    }

    // The key matches the level made in SetUp, so the level's name reads as "Gallery" once
    // translations are installed.
    std::map<std::string, std::string> texts = {{"shooting_gallery", "Gallery"}};
    engine::RefPtr<TestLevel> level;
};

TEST_F(SocialTest, LocalizedStringFallbacks)
{
    // An empty or null key is answered without asking the host, which the empty call log below
    // confirms.
    EXPECT_EQ(Localization::localizedString(""), "");
    EXPECT_EQ(Localization::localizedString(static_cast<const char*>(nullptr)), "");
    EXPECT_TRUE(engine::HostBridge::getInstance()->callLog().empty());
    // Without the host method, the key is the text.
    EXPECT_EQ(Localization::localizedString("Points"), "Points");
    // Numbers and dates have no key to fall back on, so without a host they read as empty text.
    EXPECT_EQ(Localization::formattedInteger(1500), "");
    EXPECT_EQ(Localization::formattedDate(1401234567), "");

    installTranslations();
    EXPECT_EQ(Localization::localizedString("shooting_gallery"), "Gallery");
    EXPECT_EQ(Localization::localizedString("Unknown"), "?Unknown");
    EXPECT_EQ(Localization::formattedInteger(-1500), "#-1500");
}

TEST_F(SocialTest, ShareDescriptionReplacesEachPlaceholderOnce)
{
    installTranslations();
    struct Case {
        const char* message;
        const char* expected;
    };
    // %1$@ stands for the score and %2$@ for the level name, in either order. In the third case
    // only the first of each is replaced, so "%1$@ and %1$@" becomes "#1500 and %1$@".
    const Case cases[] = {
        {"I scored %1$@ in %2$@!", "I scored #1500 in Gallery!"},
        {"In %2$@ I scored %1$@", "In Gallery I scored #1500"},
        {"%1$@ and %1$@ in %2$@ %2$@", "#1500 and %1$@ in Gallery %2$@"},
        {"No placeholders", "No placeholders"},
        {"Only %2$@", "Only Gallery"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        texts["ScoreSharingMessage"] = c.message;
        // TestLevel::formattedScore would give "1500"; the expected "#1500" shows that the score
        // is formatted by the host instead.
        EXPECT_EQ(Sharing::shareDescription(1500, *level), c.expected);
    }
}

TEST_F(SocialTest, ShareSendsThePrefixAndTheDescription)
{
    installTranslations();
    acceptEverything();
    texts["ScoreSharingMessage"] = "%1$@ in %2$@";
    // The same score and level go out both ways: share joins prefix and description into one
    // string, while Facebook gets the level name, the description without prefix, and the level's
    // image address as three arguments.
    Sharing::share(7, *level);
    Facebook::shareScore(7, *level);

    auto share = hostCalls("shareJNI");
    ASSERT_EQ(share.size(), 1u);
    EXPECT_EQ(share[0].args, (std::vector<HostValue>{Sharing::sharePrefix() + "#7 in Gallery"}));
    // The prefix ends in a space because the description is appended to it directly.
    EXPECT_EQ(Sharing::sharePrefix(),
              std::string("@") + SocialConfig::kHandle + " #tumblewick " + SocialConfig::kWebAddress + " ");
    auto facebook = hostCalls("facebookShareJNI");
    ASSERT_EQ(facebook.size(), 1u);
    EXPECT_EQ(facebook[0].args, (std::vector<HostValue>{std::string("Gallery"), std::string("#7 in Gallery"),
                                                        std::string("https://example.org/shooting_gallery.png")}));
}

TEST_F(SocialTest, RatingIsMarkedAskedEvenWithoutTheHostDialog)
{
    AppRating* rating = AppRating::getInstance();
    // The store is replaced after the singleton is fetched, so the answer has to come from the
    // store now installed and not from one seen when the object was made.
    engine::KeyValueStore::install(std::make_unique<engine::MemoryKeyValueStore>());
    EXPECT_FALSE(rating->hasRatingBeenAskedFor());
    rating->askForRating();
    EXPECT_TRUE(rating->hasRatingBeenAskedFor());
    EXPECT_TRUE(engine::KeyValueStore::shared()->getBool("kRatingAskedKey"));
    // The call is logged although no dialog exists, and the mark is stored all the same.
    EXPECT_EQ(hostCalls("openAppRatingDialogJNI").size(), 1u);

    installTranslations();
    acceptEverything();
    // askForRating does not look at the mark: a second call asks again, so callers have to check
    // hasRatingBeenAskedFor themselves. The log still holds the first call, hence two entries and
    // the new one at index 1.
    rating->askForRating();
    auto dialog = hostCalls("openAppRatingDialogJNI");
    ASSERT_EQ(dialog.size(), 2u);
    EXPECT_EQ(dialog[1].args, (std::vector<HostValue>{std::string("?AppRatingTitle"), std::string("?AppRatingMessage"),
                                                      std::string("?AppRatingButtonNo"),
                                                      std::string("?AppRatingButtonYes")}));
}

TEST_F(SocialTest, RatingRequestIsAFlagThatIsNeverStored)
{
    AppRating* rating = AppRating::getInstance();
    rating->setRatingRequested(true);
    EXPECT_TRUE(rating->isRatingRequested());
    // The request lives in the object alone; an entry in the store would make it survive a
    // restart.
    EXPECT_TRUE(engine::KeyValueStore::shared()->entries().empty());
    // The singleton is shared between tests, so the flag is put back as well as checked.
    rating->setRatingRequested(false);
    EXPECT_FALSE(rating->isRatingRequested());
}

TEST_F(SocialTest, AnalyticsParametersTravelAsTwoArrays)
{
    acceptEverything();
    // Kept in a variable because both calls below use its c_str(), and the start and the end of a
    // timed event have to carry the same name.
    const std::string played = Analytics::playedEventName(level->getKey());
    Analytics::logEvent(played.c_str(), {}, true);
    Analytics::endTimedEvent(played.c_str(), {{kAnalyticsEndReasonParameter, kAnalyticsEndReasonFinished},
                                              {kAnalyticsScoreParameter, "1500"}});
    Analytics::logEvent(kAnalyticsAchievementEarnedEvent, {{kAnalyticsAchievementKeyParameter, "sg01"}});
    // Parameters and the timed flag may be left out; they arrive as two empty arrays and false.
    Analytics::logEvent(kAnalyticsCowboyDiedEvent);

    auto logged = hostCalls("logEventWithParametersTimedJNI");
    ASSERT_EQ(logged.size(), 3u);
    EXPECT_EQ(logged[0].args, (std::vector<HostValue>{std::string("Played shooting_gallery"), Strings{}, Strings{},
                                                      true}));
    EXPECT_EQ(logged[1].args,
              (std::vector<HostValue>{std::string("Achievement Earned"), Strings{"Key"}, Strings{"sg01"}, false}));
    EXPECT_EQ(logged[2].args, (std::vector<HostValue>{std::string("Cowboy Died"), Strings{}, Strings{}, false}));
    auto ended = hostCalls("endTimedEventWithParametersJNI");
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0].args, (std::vector<HostValue>{std::string("Played shooting_gallery"),
                                                     Strings{"End Reason", "Score"}, Strings{"Finished", "1500"}}));
}

TEST_F(SocialTest, OnlyWebAddressesAreOpened)
{
    acceptEverything();
    const char* openable[] = {"https://marrowdune.io/credits", "http://example.org", "HTTPS://Example.org/a?b=c"};
    const char* refused[] = {"", "javascript:alert(1)", "file:///etc/passwd", "https://", "https:///path",
                             "market://details?id=x", "https://exa mple.org", "https://example.org/\n", "ftp://a.b"};
    for (const char* address : openable)
        URLOpener::openURL(address);
    for (const char* address : refused)
        URLOpener::openURL(address);
    URLOpener::openURL(nullptr);

    Strings opened;
    for (const auto& call : hostCalls("openURLJNI"))
        opened.push_back(std::get<std::string>(call.args[0]));
    // Comparing the whole list shows three things at once: no refused address got through, the
    // order was kept, and the text was passed on unchanged, capitals included.
    EXPECT_EQ(opened, (Strings{std::begin(openable), std::end(openable)}));
}

TEST_F(SocialTest, SocialPagesUseTheConfiguredHandles)
{
    URLOpener::openFacebookPage();
    URLOpener::openTwitterPage();
    URLOpener::openGunnelby();
    // None of the three page methods is registered here, so the log alone shows what was sent, in
    // calling order.
    const auto& log = engine::HostBridge::getInstance()->callLog();
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0].args, (std::vector<HostValue>{std::string(SocialConfig::kFacebookPageId),
                                                   std::string(SocialConfig::kFacebookPageName)}));
    EXPECT_EQ(log[1].args, (std::vector<HostValue>{std::string(SocialConfig::kHandle)}));
    EXPECT_EQ(log[2].method, "openGunnelbyJNI");
}

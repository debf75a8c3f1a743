#include "DesktopHost.h"

#include "engine/host/HostBridge.h"
#include "platform/JavaHost.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace {

using engine::HostValue;
using Args = std::vector<HostValue>;

// Pages the activity links to; configuration, as on the phone.
const char* const kFacebookPage = "https://www.facebook.com/";
const char* const kTwitterPage = "https://twitter.com/";
const char* const kSiblingGameStorePage = "https://play.google.com/store/apps/details?id=io.marrowdune.gunnelby";

// A missing argument, or one of another type, reads as an empty string, so the handlers need no
// checks of their own. Otherwise the reference points into args and is good only as long as they
// are.
const std::string& text(const Args& args, std::size_t i)
{
    static const std::string empty;
    const auto* value = i < args.size() ? std::get_if<std::string>(&args[i]) : nullptr;
    return value ? *value : empty;
}

const std::vector<std::string>& texts(const Args& args, std::size_t i)
{
    static const std::vector<std::string> empty;
    const auto* value = i < args.size() ? std::get_if<std::vector<std::string>>(&args[i]) : nullptr;
    return value ? *value : empty;
}

template <typename T>
T number(const Args& args, std::size_t i)
{
    const auto* value = i < args.size() ? std::get_if<T>(&args[i]) : nullptr;
    return value ? *value : T{};
}

} // namespace

// The later members read settings_ and not the parameter, which has been moved from by then.
// Members are initialized in the order of their declaration, so settings_ has to be declared
// before them.
DesktopHost::DesktopHost(Settings settings)
    : settings_(std::move(settings)), localization_(settings_.assetRoot, settings_.language),
      analytics_(settings_.dataDirectory + "/analytics.log")
{
    if (settings_.localGameServices)
        gameServices_ = std::make_unique<DesktopHostGameServices>(settings_.dataDirectory + "/gameservices.json",
                                                                  settings_.seed);
    // This comes after the simulation is made, because registerMethods copies its pointer into the
    // lambdas; one made later would stay unknown to them.
    registerMethods();
}

DesktopHost::~DesktopHost()
{
    // The lambdas have to leave the bridge before the members they use are destroyed.
    engine::HostBridge::getInstance()->unregisterAll();
}

// DesktopApp calls this in every frame before it moves the clock and the director on.
void DesktopHost::advanceFrame()
{
    if (gameServices_)
        gameServices_->advanceFrame();
}

bool DesktopHost::isOpenableLink(const std::string& address)
{
    const std::size_t colon = address.find(':');
    // Something must follow the two slashes: with http the colon is at 4, so the address needs at
    // least 8 characters.
    if (colon == std::string::npos || address.compare(colon, 3, "://") != 0 || address.size() <= colon + 3)
        return false;
    std::string scheme = address.substr(0, colon);
    // Upper-case schemes such as HTTPS pass too. The parameter is an unsigned char because tolower
    // is undefined for negative values other than EOF.
    std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
    return scheme == "http" || scheme == "https";
}

void DesktopHost::openLink(const std::string& address)
{
    // The check comes before the headless branch, so a headless run reports a refused address just
    // as a windowed one does.
    if (!isOpenableLink(address)) {
        std::fprintf(stderr, "tumblewick: refused to open '%s': only http and https links are opened\n",
                     address.c_str());
        return;
    }
    // Headless runs are tests: they must not start a browser.
    if (settings_.headless) {
        std::printf("link: %s (not opened headless)\n", address.c_str());
        return;
    }
    if (SDL_OpenURL(address.c_str()) != 0)
        std::fprintf(stderr, "tumblewick: cannot open %s: %s\n", address.c_str(), SDL_GetError());
}

void DesktopHost::share(const std::string& message)
{
    std::printf("share: %s\n", message.c_str());
    // Output to a pipe or a file is buffered, so without the flush a reader would see the line
    // late.
    std::fflush(stdout);
    if (!settings_.headless && SDL_SetClipboardText(message.c_str()) != 0)
        std::fprintf(stderr, "tumblewick: cannot put the text on the clipboard: %s\n", SDL_GetError());
}

void DesktopHost::showRatingPrompt(const std::string& title, const std::string& message, const std::string& no,
                                   const std::string& yes)
{
    std::printf("rating prompt: %s / %s [%s] [%s]\n", title.c_str(), message.c_str(), no.c_str(), yes.c_str());
    std::fflush(stdout);
    if (settings_.headless)
        return;
    // The numbers are the ids that come back in chosen: Escape gives 0 and Return gives 1.
    const SDL_MessageBoxButtonData buttons[] = {
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, no.c_str()},
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, yes.c_str()},
    };
    const SDL_MessageBoxData box{SDL_MESSAGEBOX_INFORMATION, nullptr, title.c_str(), message.c_str(),
                                 SDL_arraysize(buttons), buttons, nullptr};
    // Only 1 counts as a yes, so a box closed without a button is a no. The call below blocks
    // until the box is closed.
    int chosen = 0;
    if (SDL_ShowMessageBox(&box, &chosen) != 0) {
        std::fprintf(stderr, "tumblewick: cannot show the rating prompt: %s\n", SDL_GetError());
        return;
    }
    // The store page stands in for the rating dialog's destination.
    if (chosen == 1)
        openLink("https://play.google.com/store/apps/details?id=io.marrowdune.tumblewick");
}

void DesktopHost::registerMethods()
{
    engine::HostBridge* bridge = engine::HostBridge::getInstance();
    auto add = [bridge](const char* method, const char* signature, engine::HostBridge::Method function) {
        bridge->registerMethod(JavaHost::kClassPath, method, signature, std::move(function));
    };
    // Copied into the lambdas that need the time. In DesktopApp it is the game's clock, which
    // grows by each frame's dt, so scripted runs pass simulated seconds here and not wall-clock
    // time.
    auto now = [this] { return settings_.now ? settings_.now() : 0.0; };

    add("localizedStringJNI", "(Ljava/lang/String;)Ljava/lang/String;",
        [this](const Args& a) { return HostValue(localization_.localizedString(text(a, 0))); });
    add("formattedNumberJNI", "(J)Ljava/lang/String;",
        [this](const Args& a) { return HostValue(localization_.formattedNumber(number<std::int64_t>(a, 0))); });

    add("logEventWithParametersTimedJNI", "(Ljava/lang/String;[Ljava/lang/String;[Ljava/lang/String;Z)V",
        [this, now](const Args& a) {
            analytics_.logEvent(text(a, 0), texts(a, 1), texts(a, 2), number<bool>(a, 3), now());
            return HostValue();
        });
    add("endTimedEventWithParametersJNI", "(Ljava/lang/String;[Ljava/lang/String;[Ljava/lang/String;)V",
        [this, now](const Args& a) {
            analytics_.endTimedEvent(text(a, 0), texts(a, 1), texts(a, 2), now());
            return HostValue();
        });

    add("shareJNI", "(Ljava/lang/String;)V", [this](const Args& a) {
        share(text(a, 0));
        return HostValue();
    });
    add("facebookShareJNI", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", [this](const Args& a) {
        // Joined into one text: A, B and C become "A: B C".
        share(text(a, 0) + ": " + text(a, 1) + " " + text(a, 2));
        return HostValue();
    });
    add("openAppRatingDialogJNI",
        "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", [this](const Args& a) {
            showRatingPrompt(text(a, 0), text(a, 1), text(a, 2), text(a, 3));
            return HostValue();
        });

    add("openURLJNI", "(Ljava/lang/String;)V", [this](const Args& a) {
        openLink(text(a, 0));
        return HostValue();
    });
    add("openFacebookPageJNI", "(Ljava/lang/String;Ljava/lang/String;)V", [this](const Args& a) {
        // The constant supplies the https scheme, so the result passes the check in openLink even
        // when the argument is empty.
        openLink(kFacebookPage + text(a, 0));
        return HostValue();
    });
    add("openTwitterPageJNI", "(Ljava/lang/String;)V", [this](const Args& a) {
        openLink(kTwitterPage + text(a, 0));
        return HostValue();
    });
    add("openGunnelbyJNI", "()V", [this](const Args&) {
        openLink(kSiblingGameStorePage);
        return HostValue();
    });

    add("setOrientationJNI", "(Z)V", [this](const Args& a) {
        // DesktopApp's callback only notes the request and turns the window in a later frame, so
        // the surface is not re-created in the middle of the game's own call.
        if (settings_.setOrientation)
            settings_.setOrientation(number<bool>(a, 0));
        return HostValue();
    });
    add("playVibrationJNI", "(I)V", [this](const Args& a) {
        if (settings_.verbose)
            std::printf("vibration: pattern %d\n", number<std::int32_t>(a, 0));
        return HostValue();
    });

    // Game services: unavailable unless simulated; then every call goes to
    // the simulation.
    DesktopHostGameServices* services = gameServices_.get();
    // The pointer is fixed at registration and null without the simulation, so the handlers below
    // test it before they use it.
    add("gameServicesAvailableJNI", "()Z", [services](const Args&) { return HostValue(services != nullptr); });
    add("gameServicesLoggedInJNI", "()Z",
        [services, now](const Args&) { return HostValue(services && services->loggedIn(now())); });
    add("gameServicesLoginJNI", "()V", [services, now](const Args&) {
        if (services)
            services->login(now());
        return HostValue();
    });
    add("gameServicesLogoutJNI", "()V", [services](const Args&) {
        if (services)
            services->logout();
        return HostValue();
    });
    add("gameServicesSubmitScoreJNI", "(Ljava/lang/String;J)V", [services](const Args& a) {
        if (services)
            services->submitScore(text(a, 0), number<std::int64_t>(a, 1));
        return HostValue();
    });
    add("gameServicesSubmitAchievementJNI", "(Ljava/lang/String;D)V", [services](const Args& a) {
        if (services)
            services->submitAchievement(text(a, 0), number<double>(a, 1));
        return HostValue();
    });
    add("gameServicesOpenAchievementsIntentJNI", "()V", [services](const Args&) {
        // This and the leaderboard call print the same description; only the heading differs.
        if (services)
            std::printf("game services achievements:\n%s", services->describe().c_str());
        return HostValue();
    });
    add("gameServicesOpenLeaderboardIntentJNI", "()V", [services](const Args&) {
        if (services)
            std::printf("game services leaderboards:\n%s", services->describe().c_str());
        return HostValue();
    });
    add("gameServicesLoadScoresJNI", "(Ljava/lang/String;II)V", [services](const Args& a) {
        if (services)
            services->loadScores(text(a, 0), number<std::int32_t>(a, 1), number<std::int32_t>(a, 2));
        return HostValue();
    });
    add("gameServicesPollScoresJNI", "(Ljava/lang/String;II)[Ljava/lang/String;", [services](const Args& a) {
        if (!services)
            return HostValue(std::vector<std::string>());
        auto scores = services->pollScores(text(a, 0), number<std::int32_t>(a, 1), number<std::int32_t>(a, 2));
        // An empty HostValue means pollScores had no result to give, which the caller can tell
        // apart from a list without entries. Without the simulation the answer is such an empty
        // list.
        return scores ? HostValue(std::move(*scores)) : HostValue();
    });
}

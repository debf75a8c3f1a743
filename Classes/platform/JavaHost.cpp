/*
 * Sends each platform request to the host activity through one helper, callHost, which names the
 * method and its JNI descriptor and packs the arguments as host values. What comes back is an
 * optional value: requests without an answer drop it, the others pass it through small readers
 * that turn a missing or unexpected value into false, empty text or nothing. No state is kept
 * here, so a caller that starts a score load has to ask for its result later with the same three
 * arguments.
 */
#include "platform/JavaHost.h"

#include "engine/host/HostBridge.h"

namespace {

using engine::HostValue;

// The descriptor lists argument types in order, then the return type: "(Ljava/lang/String;J)V"
// takes a string and a 64-bit integer and returns nothing. The args must follow that same order
// and those widths.
std::optional<HostValue> callHost(const char* method, const char* signature, std::vector<HostValue> args = {})
{
    return engine::HostBridge::getInstance()->call(JavaHost::kClassPath, method, signature, args);
}

// False covers three cases alike: no result, a result of another type, and a real false.
bool boolResult(const std::optional<HostValue>& result)
{
    const bool* value = result ? std::get_if<bool>(&*result) : nullptr;
    return value && *value;
}

// Nothing when the method is missing; a null answer reads as empty text.
std::optional<std::string> stringResult(const std::optional<HostValue>& result)
{
    // This test has to come first, since the next step dereferences the result.
    if (!result)
        return std::nullopt;
    // get_if gives null for any value that is not a string, so such an answer becomes empty text
    // instead of throwing.
    const std::string* value = std::get_if<std::string>(&*result);
    return value ? *value : std::string();
}

} // namespace

// Both arrays are filled in one pass, so equal indexes belong together: {"b":"2", "a":"1"} gives
// keys {"a", "b"} and values {"1", "2"}, as std::map iterates in key order.
std::pair<std::vector<std::string>, std::vector<std::string>>
JavaHost::mapToArrays(const std::map<std::string, std::string>& map)
{
    std::pair<std::vector<std::string>, std::vector<std::string>> arrays;
    arrays.first.reserve(map.size());
    arrays.second.reserve(map.size());
    for (const auto& [key, value] : map) {
        arrays.first.push_back(key);
        arrays.second.push_back(value);
    }
    return arrays;
}

bool JavaHost::gameServicesAvailable()
{
    return boolResult(callHost("gameServicesAvailableJNI", "()Z"));
}

// Reports no outcome; whether the player got in is read through gameServicesLoggedIn.
void JavaHost::gameServicesLogin()
{
    callHost("gameServicesLoginJNI", "()V");
}

void JavaHost::gameServicesLogout()
{
    callHost("gameServicesLogoutJNI", "()V");
}

bool JavaHost::gameServicesLoggedIn()
{
    return boolResult(callHost("gameServicesLoggedInJNI", "()Z"));
}

void JavaHost::gameServicesSubmitScore(const std::string& leaderboardId, std::int64_t score)
{
    callHost("gameServicesSubmitScoreJNI", "(Ljava/lang/String;J)V", {leaderboardId, score});
}

void JavaHost::gameServicesSubmitAchievement(const std::string& achievementId, double percent)
{
    callHost("gameServicesSubmitAchievementJNI", "(Ljava/lang/String;D)V", {achievementId, percent});
}

void JavaHost::gameServicesOpenAchievementsIntent()
{
    callHost("gameServicesOpenAchievementsIntentJNI", "()V");
}

void JavaHost::gameServicesOpenLeaderboardIntent()
{
    callHost("gameServicesOpenLeaderboardIntentJNI", "()V");
}

// The host method returns nothing, so the filled optional is itself the answer. True says that the
// load was requested, not that scores have arrived.
bool JavaHost::gameServicesLoadScores(const std::string& leaderboardId, int playerScope, int timeScope)
{
    return callHost("gameServicesLoadScoresJNI", "(Ljava/lang/String;II)V",
                    {leaderboardId, std::int32_t(playerScope), std::int32_t(timeScope)})
        .has_value();
}

std::optional<std::vector<std::string>> JavaHost::gameServicesPollScores(const std::string& leaderboardId,
                                                                         int playerScope, int timeScope)
{
    std::optional<HostValue> result = callHost("gameServicesPollScoresJNI", "(Ljava/lang/String;II)[Ljava/lang/String;",
                                               {leaderboardId, std::int32_t(playerScope), std::int32_t(timeScope)});
    const auto* entries = result ? std::get_if<std::vector<std::string>>(&*result) : nullptr;
    // A finished load with no scores is an empty array and passes this test, so callers get an
    // empty list, not nothing.
    if (!entries)
        return std::nullopt;
    // Copied out, because entries points into result, which ends with this call.
    return *entries;
}

void JavaHost::playVibration(int code)
{
    callHost("playVibrationJNI", "(I)V", {std::int32_t(code)});
}

// The nothing case must stay distinct from empty text: Localization falls back to the key for the
// first and shows the second as it is.
std::optional<std::string> JavaHost::localizedString(const std::string& key)
{
    return stringResult(callHost("localizedStringJNI", "(Ljava/lang/String;)Ljava/lang/String;", {key}));
}

std::optional<std::string> JavaHost::formattedNumber(std::int64_t value)
{
    return stringResult(callHost("formattedNumberJNI", "(J)Ljava/lang/String;", {value}));
}

void JavaHost::setOrientation(bool landscape)
{
    callHost("setOrientationJNI", "(Z)V", {landscape});
}

// All four arguments are strings, so the descriptor cannot catch a swapped order; the no button
// comes before the yes button.
void JavaHost::openAppRatingDialog(const std::string& title, const std::string& message, const std::string& noButton,
                                   const std::string& yesButton)
{
    callHost("openAppRatingDialogJNI",
             "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
             {title, message, noButton, yesButton});
}

void JavaHost::facebookShare(const std::string& title, const std::string& text, const std::string& pictureAddress)
{
    callHost("facebookShareJNI", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
             {title, text, pictureAddress});
}

void JavaHost::share(const std::string& message)
{
    callHost("shareJNI", "(Ljava/lang/String;)V", {message});
}

void JavaHost::logEventWithParametersTimed(const std::string& event,
                                           const std::map<std::string, std::string>& parameters, bool timed)
{
    // An event without parameters still sends two empty arrays, not null.
    auto [keys, values] = mapToArrays(parameters);
    callHost("logEventWithParametersTimedJNI", "(Ljava/lang/String;[Ljava/lang/String;[Ljava/lang/String;Z)V",
             {event, std::move(keys), std::move(values), timed});
}

// Uses the same paired arrays as the timed logging call, but the descriptor has no closing Z
// because there is no timed flag to send.
void JavaHost::endTimedEventWithParameters(const std::string& event,
                                           const std::map<std::string, std::string>& parameters)
{
    auto [keys, values] = mapToArrays(parameters);
    callHost("endTimedEventWithParametersJNI", "(Ljava/lang/String;[Ljava/lang/String;[Ljava/lang/String;)V",
             {event, std::move(keys), std::move(values)});
}

void JavaHost::openURL(const std::string& address)
{
    callHost("openURLJNI", "(Ljava/lang/String;)V", {address});
}

void JavaHost::openFacebookPage(const std::string& pageId, const std::string& pageName)
{
    callHost("openFacebookPageJNI", "(Ljava/lang/String;Ljava/lang/String;)V", {pageId, pageName});
}

void JavaHost::openTwitterPage(const std::string& handle)
{
    callHost("openTwitterPageJNI", "(Ljava/lang/String;)V", {handle});
}

void JavaHost::openGunnelby()
{
    callHost("openGunnelbyJNI", "()V");
}

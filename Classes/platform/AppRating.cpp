/*
 * Records in the key-value store that the rating prompt was shown and has the host open it with
 * localized texts. askForRating checks neither the request flag nor the stored one, so its caller
 * has to test both first.
 */
#include "platform/AppRating.h"

#include "platform/JavaHost.h"
#include "platform/Localization.h"

#include "engine/io/KeyValueStore.h"

namespace {

constexpr char kRatingAskedKey[] = "kRatingAskedKey";

} // namespace

AppRating* AppRating::getInstance()
{
    static AppRating instance;
    return &instance;
}

bool AppRating::hasRatingBeenAskedFor() const
{
    // The default of false covers an installation where the prompt was never shown.
    return engine::KeyValueStore::shared()->getBool(kRatingAskedKey, false);
}

void AppRating::askForRating()
{
    engine::KeyValueStore::shared()->setBool(kRatingAskedKey, true);
    JavaHost::openAppRatingDialog(Localization::localizedString("AppRatingTitle"),
                                  Localization::localizedString("AppRatingMessage"),
                                  Localization::localizedString("AppRatingButtonNo"),
                                  Localization::localizedString("AppRatingButtonYes"));
}

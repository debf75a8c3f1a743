/*
 * Composes the shared text, prefix first and then the localized message with score and game name
 * filled in, and hands it to the host.
 */
#include "platform/Sharing.h"

#include "platform/JavaHost.h"
#include "platform/Localization.h"
#include "platform/SocialConfig.h"

#include "model/Level.h"

namespace {

void replaceFirst(std::string& text, const std::string& placeholder, const std::string& replacement)
{
    std::size_t at = text.find(placeholder);
    // A translation may lack a placeholder; replacing at npos would throw.
    if (at != std::string::npos)
        text.replace(at, placeholder.size(), replacement);
}

} // namespace

std::string Sharing::shareDescription(long score, const Level& level)
{
    std::string text = Localization::localizedString("ScoreSharingMessage");
    // Translations may name the placeholders in either order; each is
    // replaced once, later occurrences stay as they are.
    replaceFirst(text, "%1$@", Localization::formattedInteger(score));
    // "%1$@ in %2$@" becomes "500 in " plus the name, or plus the level's key when the host cannot
    // translate.
    replaceFirst(text, "%2$@", Localization::localizedString(level.getKey()));
    return text;
}

void Sharing::share(long score, const Level& level)
{
    JavaHost::share(sharePrefix() + shareDescription(score, level));
}

std::string Sharing::sharePrefix()
{
    // The leading std::string makes + join text; two character arrays cannot be added.
    return std::string("@") + SocialConfig::kHandle + " " + SocialConfig::kHashtag + " " +
           SocialConfig::kWebAddress + " ";
}

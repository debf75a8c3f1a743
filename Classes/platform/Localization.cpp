#include "platform/Localization.h"

#include "platform/JavaHost.h"

std::string Localization::localizedString(const char* key)
{
    if (!key)
        return {};
    return localizedString(std::string(key));
}

std::string Localization::localizedString(const std::string& key)
{
    if (key.empty())
        return {};
    // Without a host that translates, the key is the best text there is.
    return JavaHost::localizedString(key).value_or(key);
}

std::string Localization::formattedInteger(std::int64_t value)
{
    return JavaHost::formattedNumber(value).value_or(std::string());
}

std::string Localization::formattedDate(double /*seconds*/)
{
    return {};
}

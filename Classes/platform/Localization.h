#pragma once

#include <cstdint>
#include <string>

// Localized texts and number formatting, answered by the host.
class Localization {
public:
    // Empty text for a null or empty key (the host is not asked); the key
    // itself when the host cannot translate at all.
    static std::string localizedString(const char* key);
    static std::string localizedString(const std::string& key);
    // The host's display form of the number; empty text without a host.
    static std::string formattedInteger(std::int64_t value);
    // seconds since 1970. The challenge tables, the only callers, show no
    // dates on this platform, so this is always empty text.
    static std::string formattedDate(double seconds);
};

#include "platform/URLOpener.h"

#include "platform/JavaHost.h"
#include "platform/SocialConfig.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string_view>

namespace {

bool isPrintable(char c)
{
    auto byte = static_cast<unsigned char>(c);
    return byte > 0x20 && byte != 0x7f;
}

// The length of the address's scheme and "://" when it is http or https
// (in any case), else 0.
std::size_t webSchemeLength(const std::string& address)
{
    for (std::string_view scheme : {std::string_view("http://"), std::string_view("https://")}) {
        if (address.size() <= scheme.size())
            continue;
        bool same = std::equal(scheme.begin(), scheme.end(), address.begin(), [](char expected, char c) {
            return expected == std::tolower(static_cast<unsigned char>(c));
        });
        if (same)
            return scheme.size();
    }
    return 0;
}

} // namespace

bool URLOpener::isOpenableAddress(const std::string& address)
{
    std::size_t schemeLength = webSchemeLength(address);
    if (schemeLength == 0)
        return false;
    bool printable = std::all_of(address.begin(), address.end(), isPrintable);
    // A host part must follow the scheme: "https:///path" has none.
    char first = address[schemeLength];
    return printable && first != '/' && first != '?' && first != '#';
}

void URLOpener::openURL(const char* address)
{
    std::string text = address ? address : "";
    if (!isOpenableAddress(text)) {
        // Unprintable bytes are masked so the log line stays one clean line.
        std::replace_if(text.begin(), text.end(), [](char c) { return !isPrintable(c); }, '?');
        std::fprintf(stderr, "URLOpener: refusing to open \"%s\": not an http or https address\n", text.c_str());
        return;
    }
    JavaHost::openURL(text);
}

void URLOpener::openFacebookPage()
{
    JavaHost::openFacebookPage(SocialConfig::kFacebookPageId, SocialConfig::kFacebookPageName);
}

void URLOpener::openTwitterPage()
{
    JavaHost::openTwitterPage(SocialConfig::kHandle);
}

void URLOpener::openGunnelby()
{
    JavaHost::openGunnelby();
}

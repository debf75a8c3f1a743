#pragma once

#include <string>

// Web pages and store pages opened by the host.
class URLOpener {
public:
    // Only absolute http and https addresses are handed to the host; anything
    // else is refused with a log line.
    static void openURL(const char* address);
    static void openFacebookPage();
    static void openTwitterPage();
    // The sibling game's store page.
    static void openGunnelby();

    // An absolute http or https address with a host part and no blanks or
    // control characters.
    static bool isOpenableAddress(const std::string& address);
};

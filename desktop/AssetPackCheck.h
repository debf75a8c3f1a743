#pragma once

#include <string>
#include <vector>

// The launch check of an asset pack against the manifest's essentials, the
// files without which the game cannot be shown: every resource tier (one of
// them is chosen by the window size, and a resize may choose another), the
// fonts every label uses and the English texts behind every language.
class AssetPackCheck {
public:
    // What the pack at root lacks, each named by its path in the pack
    // ("HD/", "fonts/uni05_54.ttf"); empty when it has every essential.
    static std::vector<std::string> missingEssentials(const std::string& root);
};

#pragma once

#include <string>

class Level;

// Sharing a score as one text through the host's share sheet.
class Sharing {
public:
    // The localized "ScoreSharingMessage" with its first "%1$@" replaced by
    // the formatted score and then its first "%2$@" by the game's name.
    static std::string shareDescription(long score, const Level& level);
    // "@handle #tumblewick address " followed by the description.
    static void share(long score, const Level& level);
    static std::string sharePrefix();
};

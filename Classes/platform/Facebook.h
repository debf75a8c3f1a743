#pragma once

class Level;

// Sharing a score to the social network through the host.
class Facebook {
public:
    // Sends the game's name, the share description and the game's picture
    // address.
    static void shareScore(long score, const Level& level);
};

#pragma once

#include <cstdint>
#include <string>
#include <vector>

class GameDriver;

// The soak test: a seeded stream of random events of every kind the script
// runner knows (taps, drags, swipes, back and menu keys, background and
// foreground, resizes), with random pauses between them. The same seed plays
// the same events.
class Monkey {
public:
    struct Report {
        std::uint32_t seed = 0;
        std::uint32_t eventsPlayed = 0;
        // Running scenes seen after events, in order of first visit.
        std::vector<std::string> scenesVisited;
    };

    explicit Monkey(std::uint32_t seed) : seed_(seed) {}

    // Plays up to events events; stops early when the game ends.
    Report run(GameDriver& game, std::uint32_t events);

private:
    std::uint32_t seed_;
};

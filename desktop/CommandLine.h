#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The game's command line. Parsing never exits: the caller prints the error
// and the usage and exits with code 2.
class CommandLine {
public:
    enum class GameServices { None, Local };

    struct Options {
        bool headless = false;
        // Window size in pixels (the phone's portrait screen by default).
        int width = 768;
        int height = 1024;
        bool sizeGiven = false;
        std::string dataDirectory; // empty: the default below the user's data home
        std::string assetDirectory; // empty: the pack built beside the binary
        std::string language;       // empty: from the environment's locale
        std::optional<std::uint32_t> seed;
        std::string scriptPath;
        std::optional<std::uint32_t> monkeySeed;
        std::uint32_t monkeyEvents = 1000;
        GameServices gameServices = GameServices::None;
        // Headless scripts and the monkey draw one frame in this many, and
        // every frame a screenshot takes; nothing: the default below.
        std::optional<std::uint32_t> drawEvery;
        bool verbose = false;
        bool help = false;
    };

    struct Result {
        std::optional<Options> options; // nothing when the command line is wrong
        std::string error;              // what was wrong, for the user
    };

    // Frames of a headless script or monkey run between two drawn frames
    // when --draw-every is not given: one a simulated second.
    static constexpr std::uint32_t kDefaultHeadlessDrawEvery = 60;

    static Result parse(int argc, const char* const* argv);
    static const char* usage();
};

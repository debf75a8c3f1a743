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
        bool verbose = false;
        bool help = false;
    };

    struct Result {
        std::optional<Options> options; // nothing when the command line is wrong
        std::string error;              // what was wrong, for the user
    };

    static Result parse(int argc, const char* const* argv);
    static const char* usage();
};

#pragma once

#include "ScriptCommand.h"

#include <string>
#include <vector>

class GameDriver;

// Plays a test script against the game at fixed 1/60 s steps.
class ScriptRunner {
public:
    static constexpr int kExitOk = 0;
    static constexpr int kExitExpectationFailed = 1;
    static constexpr int kExitBadScript = 2;

    // Reads and parses the whole script first; a line that cannot be parsed
    // is reported (file, line number, why) and the run never starts.
    bool load(const std::string& path);
    bool parse(const std::string& text, const std::string& name);

    // Runs every command; answers the process exit code: 0 when the run
    // completed, 1 when an expectation failed (reported with its line).
    int run(GameDriver& game) const;

    // Frames a command of this many seconds lasts (at least one).
    static int framesFor(float seconds);

private:
    bool runCommand(const ScriptCommand& command, GameDriver& game) const;

    std::string name_;
    std::vector<ScriptCommand> commands_;
};

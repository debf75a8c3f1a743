/*
 * Loads a script into a list of commands and replays them in order on a GameDriver. load reads the
 * file and passes its text to parse, which must succeed before run is called; run then hands the
 * commands one by one to runCommand. The runner moves game time only through stepFrames, and most
 * input commands end with one frame so that the game can react before the next command.
 */
#include "ScriptRunner.h"

#include "GameDriver.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// A swipe moves the finger this fraction of the screen in 0.1 s.
constexpr float kSwipeDistance = 0.3f;
// Comes to 6 frames at 60 per second.
constexpr float kSwipeSeconds = 0.1f;

// Presses for one frame, moves in equal steps with one frame each, then lifts for one more. A drag
// of 0.1 s has 6 moves, at t = 1/6 up to 1, and takes 8 frames in all.
void dragOver(GameDriver& game, float x1, float y1, float x2, float y2, float seconds)
{
    const int frames = ScriptRunner::framesFor(seconds);
    game.touchDown(x1, y1);
    game.stepFrames(1);
    for (int i = 1; i <= frames; ++i) {
        const float t = float(i) / float(frames);
        game.touchMove(x1 + (x2 - x1) * t, y1 + (y2 - y1) * t);
        game.stepFrames(1);
    }
    game.touchUp();
    game.stepFrames(1);
}

} // namespace

// Rounds to the nearest frame: 0.5 s gives 30, while 0.004 s gives 0.24, rounds to 0 and is raised
// to 1. dragOver divides by the result, so it must not be zero.
int ScriptRunner::framesFor(float seconds)
{
    return std::max(1, int(std::lround(seconds * 60)));
}

bool ScriptRunner::load(const std::string& path)
{
    // A directory opens as a stream that reads nothing.
    std::error_code error;
    // The error_code overload does not throw; for a missing path it answers false, and the open
    // below reports the problem.
    if (std::filesystem::is_directory(path, error)) {
        std::fprintf(stderr, "tumblewick: the script %s is a directory\n", path.c_str());
        return false;
    }
    std::ifstream file(path);
    if (!file) {
        std::fprintf(stderr, "tumblewick: cannot read the script %s\n", path.c_str());
        return false;
    }
    std::stringstream text;
    // An empty file leaves text empty, which parses as a script without commands.
    text << file.rdbuf();
    return parse(text.str(), path);
}

// Replaces any earlier script. It stops at the first bad line with the commands before it already
// stored, so the list is complete only when this returns true.
bool ScriptRunner::parse(const std::string& text, const std::string& name)
{
    name_ = name;
    commands_.clear();
    std::istringstream lines(text);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        // Blank and comment lines count too, so the reported numbers match the file.
        ++number;
        std::string error;
        std::optional<ScriptCommand> command = ScriptCommand::parse(line, number, error);
        if (!error.empty()) {
            std::fprintf(stderr, "%s:%d: cannot parse '%s': %s\n", name.c_str(), number, line.c_str(),
                         error.c_str());
            return false;
        }
        if (command)
            commands_.push_back(*command);
    }
    return true;
}

int ScriptRunner::run(GameDriver& game) const
{
    for (const ScriptCommand& command : commands_) {
        // Tested before each command, so an ended game counts as success and any expectations
        // still to come are not checked.
        if (game.hasEnded()) {
            std::printf("%s:%d: the game has ended; the rest of the script is skipped\n", name_.c_str(),
                        command.line);
            return kExitOk;
        }
        if (!runCommand(command, game))
            return kExitExpectationFailed;
    }
    return kExitOk;
}

// False stops the run. A failed screenshot or dump does so just like a failed expectation, with
// the same exit code.
bool ScriptRunner::runCommand(const ScriptCommand& command, GameDriver& game) const
{
    const float* v = command.values;
    using Kind = ScriptCommand::Kind;
    switch (command.kind) {
    case Kind::Wait:
        // A wait of 0 is skipped here, because framesFor would turn it into one frame.
        if (v[0] > 0)
            game.stepFrames(framesFor(v[0]));
        return true;
    case Kind::Frames:
        game.stepFrames(int(v[0]));
        return true;
    case Kind::Tap:
        game.touchDown(v[0], v[1]);
        game.stepFrames(1);
        game.touchUp();
        game.stepFrames(1);
        return true;
    // Leaves the finger down, so later move commands drag it until a release.
    case Kind::Press:
        game.touchDown(v[0], v[1]);
        game.stepFrames(1);
        return true;
    case Kind::Move:
        game.touchMove(v[0], v[1]);
        game.stepFrames(1);
        return true;
    case Kind::Release:
        game.touchUp();
        game.stepFrames(1);
        return true;
    case Kind::Drag:
        dragOver(game, v[0], v[1], v[2], v[3], v[4]);
        return true;
    case Kind::Swipe: {
        // Clamping keeps the end on the screen: from x = 0.2 a left swipe aims at -0.1 and stops
        // at 0. It still takes 6 moves, so it is shorter and slower.
        const float x2 = std::clamp(v[2] + v[0] * kSwipeDistance, 0.0f, 1.0f);
        const float y2 = std::clamp(v[3] + v[1] * kSwipeDistance, 0.0f, 1.0f);
        dragOver(game, v[2], v[3], x2, y2, kSwipeSeconds);
        return true;
    }
    case Kind::KeyBack:
        game.keyBack();
        game.stepFrames(1);
        return true;
    case Kind::KeyMenu:
        game.keyMenu();
        game.stepFrames(1);
        return true;
    // Steps no frame itself; a following wait or frames command runs while the game is in the
    // background.
    case Kind::Background:
        game.enterBackground();
        return true;
    case Kind::Foreground:
        game.enterForeground();
        game.stepFrames(1);
        return true;
    case Kind::Resize:
        game.resize(int(v[0]), int(v[1]));
        game.stepFrames(1);
        return true;
    case Kind::Screenshot:
        if (!game.screenshot(command.text)) {
            std::fprintf(stderr, "%s:%d: screenshot %s failed\n", name_.c_str(), command.line, command.text.c_str());
            return false;
        }
        return true;
    case Kind::Dump:
        if (!game.dump(command.text)) {
            std::fprintf(stderr, "%s:%d: dump %s failed\n", name_.c_str(), command.line, command.text.c_str());
            return false;
        }
        return true;
    case Kind::ExpectScene: {
        // Asks for the running scene, not the top of the stack, which during a cross-fade is
        // already the scene fading in. Scripts should wait for the fade to finish before expecting
        // the new scene.
        const std::string running = game.runningSceneName();
        if (running != command.text) {
            std::fprintf(stderr, "%s:%d: expect scene %s failed: the running scene is %s\n", name_.c_str(),
                         command.line, command.text.c_str(), running.empty() ? "(none)" : running.c_str());
            return false;
        }
        return true;
    }
    }
    return true;
}

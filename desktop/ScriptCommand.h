#pragma once

#include <optional>
#include <string>

// One line of a test script. The script format (one command a line, '#'
// starts a comment; positions are fractions of the visible screen, origin
// bottom left):
//   wait SECONDS | frames N
//   tap X Y | press X Y | move X Y | release | drag X1 Y1 X2 Y2 SECONDS
//   swipe left|right|up|down [X Y]
//   key back | key menu | background | foreground | resize W H
//   screenshot FILE.png | dump FILE.json | expect scene CLASSNAME
struct ScriptCommand {
    enum class Kind {
        Wait,
        Frames,
        Tap,
        Press,
        Move,
        Release,
        Drag,
        Swipe,
        KeyBack,
        KeyMenu,
        Background,
        Foreground,
        Resize,
        Screenshot,
        Dump,
        ExpectScene,
    };

    Kind kind = Kind::Wait;
    // Numbers in the order of the line: seconds, frames, X Y, X1 Y1 X2 Y2
    // SECONDS, swipe direction (x, y as −1, 0 or 1) then its X Y, W H.
    float values[6] = {0, 0, 0, 0, 0, 0};
    // The file or class name of the line.
    std::string text;
    int line = 0;

    // Parses one line: nothing for a line that is empty or only a comment;
    // error set (and nothing returned) for a line that cannot be read.
    static std::optional<ScriptCommand> parse(const std::string& line, int lineNumber, std::string& error);
};

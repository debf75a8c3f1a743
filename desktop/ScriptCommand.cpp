/*
 * Turns one script line into a checked ScriptCommand. The line is cut into words, the first word
 * picks a branch, and that branch checks the argument count, reads the numbers, tests their ranges
 * and sets the kind. A bad line leaves through fail with a non-empty error, while a blank one
 * returns nothing with error empty, which is how ScriptRunner::parse tells them apart. The runner
 * relies on these checks and uses the values without testing them again.
 */
#include "ScriptCommand.h"

#include <cmath>
#include <sstream>
#include <vector>

namespace {

// Bounds wait and drag directly and frames at 60 per second, that is 216000. The error texts below
// spell out 3600 and 8192, so they must change together with these constants.
constexpr float kMaxSeconds = 3600;
constexpr int kMaxWindowSide = 8192;

// The whole word must be one finite number: "1.5" is read up to its end, but "12px" stops at the
// p, so eof is not reached and it is refused.
bool readNumber(const std::string& word, float& value)
{
    std::istringstream in(word);
    in >> value;
    return !in.fail() && in.eof() && std::isfinite(value);
}

// Both edges count as on the screen.
bool isFraction(float value)
{
    return value >= 0 && value <= 1;
}

} // namespace

std::optional<ScriptCommand> ScriptCommand::parse(const std::string& line, int lineNumber, std::string& error)
{
    // Cleared first, so a message left from an earlier line is not taken for a failure of this
    // one.
    error.clear();
    std::vector<std::string> words;
    {
        // Without a '#', find gives npos and substr keeps the whole line. The cut ignores context,
        // so a file name cannot contain '#'. Reading by words also drops a trailing carriage
        // return.
        std::istringstream in(line.substr(0, line.find('#')));
        for (std::string word; in >> word;)
            words.push_back(word);
    }
    if (words.empty())
        return std::nullopt;

    ScriptCommand command;
    command.line = lineNumber;
    const std::string& verb = words[0];
    const std::size_t argumentCount = words.size() - 1;

    // Reads arguments [first, first + count) as numbers into values[at...].
    auto numbers = [&](std::size_t first, std::size_t count, int at) {
        // Does no bounds check on words, so callers test argumentCount first and rely on ||
        // stopping there. Index 0 is the verb, so arguments start at 1.
        for (std::size_t i = 0; i < count; ++i)
            if (!readNumber(words[first + i], command.values[at + int(i)]))
                return false;
        return true;
    };
    auto fail = [&](const std::string& why) -> std::optional<ScriptCommand> {
        error = why;
        return std::nullopt;
    };
    // Tests the pair at values[at] and values[at + 1], which numbers must have filled before.
    auto position = [&](int at) { return isFraction(command.values[at]) && isFraction(command.values[at + 1]); };

    if (verb == "wait" || verb == "frames") {
        if (argumentCount != 1 || !numbers(1, 1, 0))
            return fail(verb + " takes one number");
        command.kind = verb == "wait" ? Kind::Wait : Kind::Frames;
        const float value = command.values[0];
        // Zero is allowed for both verbs. A frame count must equal its own floor, so 2.5 is
        // refused.
        if (value < 0 || (verb == "wait" && value > kMaxSeconds) ||
            (verb == "frames" && (value != std::floor(value) || value > kMaxSeconds * 60)))
            return fail(verb == "wait" ? "wait takes seconds from 0 to 3600" : "frames takes a whole number");
        return command;
    }
    if (verb == "tap" || verb == "press" || verb == "move") {
        if (argumentCount != 2 || !numbers(1, 2, 0) || !position(0))
            return fail(verb + " takes X Y, fractions of the screen from 0 to 1");
        command.kind = verb == "tap" ? Kind::Tap : verb == "press" ? Kind::Press : Kind::Move;
        return command;
    }
    if (verb == "drag") {
        // The positions sit at values 0 and 2, the duration at 4.
        if (argumentCount != 5 || !numbers(1, 5, 0) || !position(0) || !position(2) || command.values[4] <= 0 ||
            command.values[4] > kMaxSeconds)
            return fail("drag takes X1 Y1 X2 Y2 (fractions from 0 to 1) and SECONDS (above 0)");
        command.kind = Kind::Drag;
        return command;
    }
    if (verb == "swipe") {
        static const struct {
            const char* name;
            float dx, dy;
        } kDirections[] = {{"left", -1, 0}, {"right", 1, 0}, {"up", 0, 1}, {"down", 0, -1}};
        if (argumentCount != 1 && argumentCount != 3)
            return fail("swipe takes left, right, up or down, and optionally X Y");
        bool known = false;
        for (const auto& direction : kDirections)
            if (words[1] == direction.name) {
                command.values[0] = direction.dx;
                command.values[1] = direction.dy;
                known = true;
            }
        // The swipe starts at the centre unless X Y follow: "swipe left 0.8 0.4" stores -1, 0,
        // 0.8, 0.4.
        command.values[2] = command.values[3] = 0.5f;
        if (!known || (argumentCount == 3 && (!numbers(2, 2, 2) || !position(2))))
            return fail("swipe takes left, right, up or down, and optionally X Y (fractions from 0 to 1)");
        command.kind = Kind::Swipe;
        return command;
    }
    if (verb == "key") {
        if (argumentCount != 1 || (words[1] != "back" && words[1] != "menu"))
            return fail("key takes back or menu");
        command.kind = words[1] == "back" ? Kind::KeyBack : Kind::KeyMenu;
        return command;
    }
    if (verb == "release" || verb == "background" || verb == "foreground") {
        if (argumentCount != 0)
            return fail(verb + " takes nothing");
        command.kind = verb == "release" ? Kind::Release : verb == "background" ? Kind::Background : Kind::Foreground;
        return command;
    }
    if (verb == "resize") {
        if (argumentCount != 2 || !numbers(1, 2, 0))
            return fail("resize takes W H in pixels");
        // Only whole numbers pass, so the runner's cast to int loses nothing.
        for (int i = 0; i < 2; ++i)
            if (command.values[i] < 1 || command.values[i] > kMaxWindowSide ||
                command.values[i] != std::floor(command.values[i]))
                return fail("resize takes W H, whole pixels from 1 to 8192");
        command.kind = Kind::Resize;
        return command;
    }
    if (verb == "screenshot" || verb == "dump") {
        const char* extension = verb == "screenshot" ? ".png" : ".json";
        const std::size_t length = std::string(extension).size();
        // The size test refuses a bare ".png" and keeps the subtraction after it from wrapping
        // below zero. The comparison is case-sensitive, so "a.PNG" is refused.
        if (argumentCount != 1 || words[1].size() <= length ||
            words[1].compare(words[1].size() - length, length, extension) != 0)
            return fail(verb + " takes one file name ending in " + extension);
        command.kind = verb == "screenshot" ? Kind::Screenshot : Kind::Dump;
        command.text = words[1];
        return command;
    }
    if (verb == "expect") {
        if (argumentCount != 2 || words[1] != "scene")
            return fail("expect takes: scene CLASSNAME");
        command.kind = Kind::ExpectScene;
        // Any word is accepted here; the name is compared only when the command runs.
        command.text = words[2];
        return command;
    }
    return fail("unknown command '" + verb + "'");
}

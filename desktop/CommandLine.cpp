/*
 * Turns the argument list into an options value or an error message. The parser walks the
 * arguments once, sets plain switches directly and hands the text after any other known flag to a
 * small strict helper. The first bad argument ends the walk with a message and no options.
 * Requirements between flags are checked after the walk, so the order of flags does not matter for
 * them.
 */
#include "CommandLine.h"

#include <cctype>
#include <charconv>
#include <cstring>

namespace {

// Applies to each side separately, and keeps the later conversion to int in range.
constexpr int kMaxWindowSide = 8192;

// Accepts decimal digits only and requires the whole text to be used: "12a" stops early, "-1" and
// "+1" do not start with a digit, and 4294967296 is out of range, so all of them give nullopt.
std::optional<std::uint32_t> parseUnsigned(const std::string& text)
{
    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

// Splits at the first lowercase x, so "800x600x2" fails because "600x2" is not a number. Width and
// height are written only on success, which leaves the caller's defaults intact after a bad value.
bool parseSize(const std::string& text, int& width, int& height)
{
    const std::size_t x = text.find('x');
    if (x == std::string::npos)
        return false;
    const auto w = parseUnsigned(text.substr(0, x));
    const auto h = parseUnsigned(text.substr(x + 1));
    if (!w || !h || *w == 0 || *h == 0 || *w > kMaxWindowSide || *h > kMaxWindowSide)
        return false;
    width = int(*w);
    height = int(*h);
    return true;
}

// Language codes as in "en", "de" or "pt_BR".
bool isLanguageCode(const std::string& text)
{
    // Counts the leading lowercase letters. For "pt_BR" that is 2, then the separator is checked
    // and "BR" must be two capitals; "english" fails with 7 letters. The casts matter because the
    // character tests are undefined for negative char values.
    std::size_t letters = 0;
    while (letters < text.size() && std::islower(static_cast<unsigned char>(text[letters])))
        ++letters;
    if (letters < 2 || letters > 3)
        return false;
    if (letters == text.size())
        return true;
    if (text[letters] != '_' && text[letters] != '-')
        return false;
    const std::string region = text.substr(letters + 1);
    if (region.size() != 2)
        return false;
    for (char c : region)
        if (!std::isupper(static_cast<unsigned char>(c)))
            return false;
    return true;
}

} // namespace

// This text is written by hand, so a flag or default changed elsewhere has to be changed here too.
const char* CommandLine::usage()
{
    return "usage: tumblewick [options]\n"
           "  --headless                 run without a window (offscreen video, silent audio)\n"
           "  --size WxH                 window size in pixels (default 768x1024)\n"
           "  --data-dir DIR             where settings.db and analytics.log live\n"
           "                             (default $XDG_DATA_HOME/tumblewick or ~/.local/share/tumblewick)\n"
           "  --assets DIR               the asset pack (default: the one built with the game)\n"
           "  --lang CODE                language of the texts, e.g. en or de (default: from the locale)\n"
           "  --seed N                   seed the game's random numbers\n"
           "  --script FILE              play a script at fixed 1/60 s steps, then exit\n"
           "  --monkey SEED --events N   play N random events (default 1000), then exit;\n"
           "                             SEED also seeds the game unless --seed is given;\n"
           "                             after a --script, from where the script left the game\n"
           "  --game-services none|local game services: unavailable (default) or a local simulation\n"
           "  --draw-every N             headless scripts and the monkey draw one frame in N (default 60)\n"
           "                             and every frame they take a screenshot of; 1 draws them all\n"
           "  --verbose                  log host calls such as vibration\n"
           "  --help                     show this text\n";
}

// Starts after the program name. A repeated flag overwrites its earlier value, and --help does not
// stop the parsing, so a bad argument after it is still reported.
CommandLine::Result CommandLine::parse(int argc, const char* const* argv)
{
    Options options;
    bool eventsGiven = false;
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        if (flag == "--headless") {
            options.headless = true;
            continue;
        }
        if (flag == "--verbose") {
            options.verbose = true;
            continue;
        }
        if (flag == "--help" || flag == "-h") {
            options.help = true;
            continue;
        }
        // Flags that consume the next argument. A flag added here also needs its own branch below,
        // or it would be handled as --game-services.
        static const char* const kWithValue[] = {"--size",   "--data-dir", "--assets", "--lang",         "--seed",
                                                 "--script", "--monkey",   "--events", "--game-services",
                                                 "--draw-every"};
        bool takesValue = false;
        for (const char* known : kWithValue)
            takesValue = takesValue || flag == known;
        if (!takesValue)
            return {std::nullopt, "unknown option '" + flag + "'"};
        if (i + 1 >= argc)
            return {std::nullopt, "option " + flag + " needs a value"};
        // Takes the next argument whatever it looks like and moves past it: in "--lang --seed",
        // the text "--seed" is the language value and is rejected as such.
        const std::string value = argv[++i];
        const std::string bad = "bad value '" + value + "' for " + flag;

        if (flag == "--size") {
            if (!parseSize(value, options.width, options.height))
                return {std::nullopt, bad + " (expected WIDTHxHEIGHT in pixels, e.g. 768x1024)"};
            // Records that a size was asked for, which the numbers alone cannot show when they
            // equal the defaults.
            options.sizeGiven = true;
        } else if (flag == "--data-dir" || flag == "--assets" || flag == "--script") {
            if (value.empty())
                return {std::nullopt, bad + " (expected a path)"};
            (flag == "--data-dir" ? options.dataDirectory
                                  : flag == "--assets" ? options.assetDirectory : options.scriptPath) = value;
        } else if (flag == "--lang") {
            if (!isLanguageCode(value))
                return {std::nullopt, bad + " (expected a language code such as en or de)"};
            options.language = value;
        } else if (flag == "--seed" || flag == "--monkey" || flag == "--events") {
            const auto number = parseUnsigned(value);
            if (!number)
                return {std::nullopt, bad + " (expected a whole number from 0 to 4294967295)"};
            if (flag == "--seed")
                options.seed = *number;
            else if (flag == "--monkey")
                options.monkeySeed = *number;
            else {
                options.monkeyEvents = *number;
                eventsGiven = true;
            }
        } else if (flag == "--draw-every") {
            // Zero parses as a number but is refused, since the value means one frame drawn in
            // that many.
            const auto number = parseUnsigned(value);
            if (!number || *number == 0)
                return {std::nullopt, bad + " (expected a whole number of frames from 1)"};
            options.drawEvery = *number;
        } else if (value == "none" || value == "local") {
            options.gameServices = value == "local" ? GameServices::Local : GameServices::None;
        } else {
            return {std::nullopt, bad + " (expected none or local)"};
        }
    }
    // Checked after the loop so that --events may come before --monkey.
    if (eventsGiven && !options.monkeySeed)
        return {std::nullopt, "--events needs --monkey SEED"};
    return {options, {}};
}

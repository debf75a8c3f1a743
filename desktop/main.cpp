// tumblewick: the game on the desktop, in a window or headless.

#include "CommandLine.h"
#include "DesktopApp.h"

#include <cstdio>

int main(int argc, char** argv)
{
    const CommandLine::Result parsed = CommandLine::parse(argc, argv);
    if (!parsed.options) {
        std::fprintf(stderr, "tumblewick: %s\n\n%s", parsed.error.c_str(), CommandLine::usage());
        return 2;
    }
    if (parsed.options->help) {
        std::printf("%s", CommandLine::usage());
        return 0;
    }
    std::unique_ptr<DesktopApp> app = DesktopApp::create(*parsed.options);
    if (!app)
        return 1;
    return app->run();
}

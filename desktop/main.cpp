// tumblewick: the game on the desktop, in a window or headless.

#include "CommandLine.h"
#include "DesktopApp.h"

#include <malloc.h>

#include <cstdio>

int main(int argc, char** argv)
{
    // Pictures are decoded through buffers of megabytes that live for a
    // frame, between textures that live for a scene. Taken from the heap,
    // the holes they leave keep its pages in memory long after; taken from
    // the system on their own, they go back to it when freed.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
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

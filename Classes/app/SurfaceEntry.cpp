/*
 * Turns the host's surface calls into a launch the first time and into a new layout after that.
 */
#include "app/SurfaceEntry.h"

#include "app/GameApplication.h"
#include "engine/scene/Director.h"

namespace {
constexpr int kBridgeVersion_1_4 = 0x00010004;
}

int surfaceLibraryLoaded()
{
    return kBridgeVersion_1_4;
}

void surfaceCreated(int width, int height)
{
    engine::Director* director = engine::Director::getInstance();
    const engine::Size size{static_cast<float>(width), static_cast<float>(height)};
    if (!GameApplication::getInstance()) {
        // Must come before the launch, which picks the resource tier from the frame width.
        director->setFrameSize(size.width, size.height);
        GameApplication::createInstance()->applicationDidFinishLaunching();
        return;
    }
    if (director->getFrameSize() == size)
        return;
    director->setFrameSize(size.width, size.height);
    // The design size is swapped with the orientation, and only then does the running scene take
    // the resulting visible size.
    if (size.width > size.height)
        director->setDesignResolutionSize(2048, 1536);
    else
        director->setDesignResolutionSize(1536, 2048);
    if (engine::Scene* running = director->getRunningScene())
        running->setContentSize(director->getVisibleSize());
}

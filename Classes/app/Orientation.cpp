/*
 * Derives the orientation from the frame size and forwards turn requests to the host, so a request
 * shows in currentOrientation only after the frame size has changed.
 */
#include "app/Orientation.h"

#include "platform/JavaHost.h"

#include "engine/scene/Director.h"

InterfaceOrientation Orientation::currentOrientation()
{
    const engine::Size& frame = engine::Director::getInstance()->getFrameSize();
    // A square frame, such as 1000 by 1000, counts as portrait.
    return frame.height >= frame.width ? InterfaceOrientationPortrait : InterfaceOrientationLandscapeRight;
}

bool Orientation::isLandscape(InterfaceOrientation orientation)
{
    return orientation == InterfaceOrientationLandscapeLeft || orientation == InterfaceOrientationLandscapeRight;
}

void Orientation::setLandscapeOrientation(bool landscape)
{
    if (landscape == isLandscape(currentOrientation()))
        return;
    requestOrientation(landscape);
}

void Orientation::requestOrientation(bool landscape)
{
    JavaHost::setOrientation(landscape);
}

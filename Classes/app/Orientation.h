#pragma once

// The screen's orientation: 0 and 1 are the portrait ones, 2 and 3 the
// landscape ones. Only InterfaceOrientationPortrait and
// InterfaceOrientationLandscapeRight are ever reported.
enum InterfaceOrientation : int {
    InterfaceOrientationPortrait = 0,
    InterfaceOrientationPortraitUpsideDown = 1,
    InterfaceOrientationLandscapeLeft = 2,
    InterfaceOrientationLandscapeRight = 3,
};

// Reads the orientation from the drawing surface and asks the host to turn
// the screen. The host turns its activity, which re-creates the surface with
// the new size; until then the old orientation is reported.
class Orientation {
public:
    // Portrait while the frame is at least as high as it is wide.
    static InterfaceOrientation currentOrientation();
    static bool isLandscape(InterfaceOrientation orientation);
    // Asks the host only when the wanted orientation differs from the
    // current one.
    static void setLandscapeOrientation(bool landscape);
    // Asks the host whatever the current orientation, which also calls off
    // a turn asked before that has not happened yet.
    static void requestOrientation(bool landscape);
};

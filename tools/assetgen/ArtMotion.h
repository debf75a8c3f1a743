#pragma once

#include <string>

// How a layer of an animation sheet moves over the frames: a pose for each
// point t of the animation (0 at the first frame, 1 after the last, so a
// looping motion joins up). Offsets are fractions of the frame, turns in
// degrees clockwise, scales about the pivot.
class ArtMotion {
public:
    struct Pose {
        float dx = 0;
        float dy = 0;
        float turn = 0;
        float scaleX = 1;
        float scaleY = 1;
        float alpha = 1;
        // The pivot as a fraction of the layer's box height: 0.5 its centre,
        // 1 its bottom edge (the feet, for falls).
        float pivotY = 0.5f;
    };

    // The pose of a motion at t with the given strength (negative mirrors
    // the direction); the resting pose for an empty name.
    static Pose at(const std::string& motion, float t, float amount);
    // Whether a name is one of the motions.
    static bool known(const std::string& motion);
};

#pragma once

namespace engine {
class ControlButton;
}

// The town's buttons drawn by one image each state: a nine-slice background
// for the normal state and, when given, another for the highlighted state;
// the preferred size is the normal image's size.
class ImageButton {
public:
    // Without the normal image the button has no background and no size.
    static engine::ControlButton* create(const char* normalImage, const char* highlightedImage = nullptr);
};

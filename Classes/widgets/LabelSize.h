#pragma once

namespace engine {
class Label;
}

// Fits labels into a width by their font size.
class LabelSize {
public:
    // Sets the font size to maximumFontSize, or, when the text is then wider
    // than maximumWidth (points), bisects the size until the text is within
    // 10 points of that width. The label keeps the last size tried. Renders
    // the text at every step: once per layout, never per frame.
    static void resizeLabel(engine::Label* label, float maximumFontSize, float maximumWidth);
};

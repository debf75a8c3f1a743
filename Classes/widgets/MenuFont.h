#pragma once

// The one TTF font of the game's labels, and the font scale that every label
// size is a multiple of: it follows the shorter side of the design
// resolution, 4 at the reference 1536 points.
class MenuFont {
public:
    static constexpr char kFile[] = "fonts/uni05_54.ttf";

    // design width ÷ 1536 × 4 in portrait, design height ÷ 2048 × 4 in landscape.
    static float scale();
};

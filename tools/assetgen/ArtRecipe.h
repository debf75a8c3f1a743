#pragma once

#include "Canvas.h"

#include <rapidjson/document.h>

#include <string>
#include <vector>

// What one image or animation sheet of the manifest depicts: layers drawn
// in order, each a glyph or a drawing in a box of the frame, with a colour
// and, for sheets, a motion over the frames. Whole-picture turns and mirrors
// let art that the game rotates or mirrors show the right way up on screen.
struct ArtRecipe {
    struct Layer {
        // "emoji", "icon", or the name of a drawing (see ArtPainter).
        std::string draw;
        // The emoji text, the icon name, or a drawing's variant.
        std::string glyph;
        Canvas::Colour colour{1, 1, 1, 1};
        Canvas::Colour colour2{0, 0, 0, 1};
        // x, y, width, height as fractions of the frame, y from the top.
        float box[4] = {0, 0, 1, 1};
        float turn = 0;
        bool flip = false;
        // When set, the layer shows only inside this box of the frame (same
        // units as box, not moved by the motion): a figure rising out of a
        // window or a hole.
        bool clipped = false;
        float clip[4] = {0, 0, 1, 1};
        // A motion of ArtMotion over the whole animation, its strength, and
        // the part of the animation (fractions 0..1) in which the layer shows.
        std::string motion;
        float amount = 1;
        float from = 0;
        float to = 1;
    };

    std::vector<Layer> layers;
    float turn = 0;
    bool flip = false;

    bool empty() const { return layers.empty(); }

    // Reads the "art" object of a manifest entry; false with a message in
    // error when a field has the wrong type or a colour cannot be read.
    static bool parse(const rapidjson::Value& art, ArtRecipe& out, std::string& error);
    // "#rrggbb" or "#rrggbbaa"; false when malformed.
    static bool parseColour(const std::string& text, Canvas::Colour& out);
};

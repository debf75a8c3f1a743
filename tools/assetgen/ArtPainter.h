#pragma once

#include "ArtRecipe.h"
#include "Canvas.h"

#include <string>

class GlyphCache;

// Draws what a manifest entry depicts onto a canvas the size of one image or
// frame: its glyph layers from the shared glyph cache and its drawn shapes
// (buildings, the revolver's cylinder, panels, rope, rock and the like),
// each posed by its motion at the animation point t.
class ArtPainter {
public:
    explicit ArtPainter(GlyphCache& glyphs) : glyphs_(glyphs) {}

    // t is 0 for a still image, frame ÷ frame count for a sheet.
    void paint(Canvas& canvas, const ArtRecipe& art, float t) const;

    // Whether a layer's "draw" names something this painter draws.
    static bool knownDrawing(const std::string& draw);

private:
    GlyphCache& glyphs_;
};

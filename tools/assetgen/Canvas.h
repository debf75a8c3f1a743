#pragma once

#include <cstdint>
#include <functional>
#include <vector>

struct SDL_Surface;

// A software drawing surface with anti-aliased shapes and images placed
// through an affine transform. Pixels are premultiplied RGBA floats; shapes
// are filled from signed distance functions, so edges stay smooth at every
// tier's scale and under any rotation or squash of a pose. Plain C++ with no
// shared state, so each painter thread draws on its own canvas freely.
class Canvas {
public:
    struct Colour {
        float r = 0, g = 0, b = 0, a = 1;
        Colour withAlpha(float alpha) const { return {r, g, b, a * alpha}; }
        Colour mixed(const Colour& other, float t) const;
    };
    // x' = a x + c y + e, y' = b x + d y + f (local units to pixels, y down).
    struct Transform {
        float a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
        Transform then(const Transform& outer) const;
        static Transform translate(float x, float y) { return {1, 0, 0, 1, x, y}; }
        static Transform scale(float x, float y) { return {x, 0, 0, y, 0, 0}; }
        static Transform rotate(float degrees);
    };
    // A picture to place on the canvas: premultiplied RGBA bytes with a
    // chain of halved copies, so a large glyph drawn small stays smooth.
    struct Bitmap {
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> rgba;
        std::vector<Bitmap> halves;
        // From straight-alpha RGBA rows of the given pitch in bytes.
        static Bitmap fromStraight(const std::uint8_t* pixels, int width, int height, int pitch);
    };
    struct Point {
        float x, y;
    };

    Canvas(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }

    // Local units map to pixels through this transform (identity at first).
    void setTransform(const Transform& transform) { transform_ = transform; }
    const Transform& transform() const { return transform_; }
    // Fades everything drawn after it (a pose's alpha); 1 by default.
    void setOpacity(float opacity) { opacity_ = opacity; }
    // Limits drawing to the pixel rectangle [x0, x1) x [y0, y1), whatever the
    // transform (a figure rising out of a window shows only inside it);
    // clearClip() draws over the whole canvas again.
    void setClip(int x0, int y0, int x1, int y1);
    void clearClip() { setClip(0, 0, width_, height_); }

    void fillRect(float x, float y, float w, float h, const Colour& colour);
    void fillRoundRect(float x, float y, float w, float h, float radius, const Colour& colour);
    // Vertical gradient from top to bottom colour inside the rounded box.
    void fillGradient(float x, float y, float w, float h, float radius, const Colour& top, const Colour& bottom);
    void fillEllipse(float cx, float cy, float rx, float ry, const Colour& colour);
    void strokeEllipse(float cx, float cy, float rx, float ry, float width, const Colour& colour);
    void fillPolygon(const std::vector<Point>& points, const Colour& colour);
    void strokeLine(float x0, float y0, float x1, float y1, float width, const Colour& colour);
    // A star of the given number of points between the two radii.
    void fillStar(float cx, float cy, float outer, float inner, int points, float degrees, const Colour& colour);
    // Clears a disc back to transparent (holes punched into a drawing).
    void punchEllipse(float cx, float cy, float rx, float ry);
    // Places the bitmap over the local rectangle, bilinearly sampled.
    void drawBitmap(const Bitmap& bitmap, float x, float y, float w, float h, const Colour& tint = {1, 1, 1, 1});

    // Whether every pixel is fully transparent.
    bool blank() const;

    // A copy at most maxSide pixels wide and high, each pixel the average of
    // the pixels it covers.
    Bitmap thumbnail(int maxSide) const;

    // Copies the pixels into an RGBA32 surface at (x, y), straight alpha for
    // PNG files or premultiplied for the sheets' PVR textures.
    void copyTo(SDL_Surface* surface, int x, int y, bool premultiplied) const;

private:
    using Distance = std::function<float(float, float)>;
    // Fills where distance < 0 (local units) over the local bounding box,
    // with a one-pixel soft edge; erase clears instead of painting.
    void fill(float minX, float minY, float maxX, float maxY, const Distance& distance,
              const std::function<Colour(float, float)>& paint, bool erase = false);

    int width_;
    int height_;
    std::vector<float> pixels_;
    Transform transform_;
    float opacity_ = 1;
    int clipX0_ = 0, clipY0_ = 0, clipX1_, clipY1_;
};

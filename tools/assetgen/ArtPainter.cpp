#include "ArtPainter.h"

#include "ArtMotion.h"
#include "GlyphCache.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

using Colour = Canvas::Colour;
using Layer = ArtRecipe::Layer;

constexpr float kPi = 3.14159265f;

struct Box {
    float x, y, w, h;
    float cx() const { return x + w / 2; }
    float cy() const { return y + h / 2; }
    float small() const { return std::min(w, h); }
};

Colour shade(const Colour& c, float factor)
{
    return {std::min(1.0f, c.r * factor), std::min(1.0f, c.g * factor), std::min(1.0f, c.b * factor), c.a};
}

const Colour kInk{0.16f, 0.1f, 0.06f, 1};
const Colour kWhite{1, 1, 1, 1};

// A deterministic pseudo-random value in [0, 1) for the n-th detail of a
// drawing, so scattered details look irregular yet repeat exactly.
float scatter(int n)
{
    std::uint32_t v = std::uint32_t(n) * 2654435761u + 12345u;
    v ^= v >> 13;
    v *= 0x5bd1e995u;
    v ^= v >> 15;
    return float(v % 10000u) / 10000.0f;
}

void fitBitmap(Canvas& c, const Canvas::Bitmap& bitmap, const Box& b, const Colour& tint)
{
    const float scale = std::min(b.w / float(bitmap.width), b.h / float(bitmap.height));
    const float w = float(bitmap.width) * scale, h = float(bitmap.height) * scale;
    c.drawBitmap(bitmap, b.cx() - w / 2, b.cy() - h / 2, w, h, tint);
}

void drawEmoji(Canvas& c, const Box& b, const Layer& l, float, GlyphCache& glyphs)
{
    if (const Canvas::Bitmap* bitmap = glyphs.emoji(l.glyph))
        fitBitmap(c, *bitmap, b, Colour{1, 1, 1, l.colour.a});
}

void drawIcon(Canvas& c, const Box& b, const Layer& l, float, GlyphCache& glyphs)
{
    if (const Canvas::Bitmap* bitmap = glyphs.icon(l.glyph))
        fitBitmap(c, *bitmap, b, l.colour);
}

// A round button face: rim, face, and a faint inner ring that leaves the
// middle clear for the icon drawn over it.
void drawDisc(Canvas& c, const Box& b, const Layer& l, float, GlyphCache&)
{
    c.fillEllipse(b.cx(), b.cy(), b.w / 2, b.h / 2, l.colour2);
    c.fillEllipse(b.cx(), b.cy(), b.w * 0.45f, b.h * 0.45f, l.colour);
    c.strokeEllipse(b.cx(), b.cy(), b.w * 0.42f, b.h * 0.42f, b.small() * 0.02f, kWhite.withAlpha(0.18f));
}

void drawTile(Canvas& c, const Box& b, const Layer& l, float, GlyphCache&)
{
    const float r = b.small() * 0.22f, rim = b.small() * 0.06f;
    c.fillRoundRect(b.x, b.y, b.w, b.h, r, l.colour2);
    c.fillGradient(b.x + rim, b.y + rim, b.w - 2 * rim, b.h - 2 * rim, r - rim, shade(l.colour, 1.15f),
                   shade(l.colour, 0.85f));
}

// A wooden or painted board with a darker frame and nails in the corners.
void drawPanel(Canvas& c, const Box& b, const Layer& l, float, GlyphCache&)
{
    const float r = b.small() * 0.08f, rim = std::max(1.0f, b.small() * 0.035f);
    c.fillRoundRect(b.x, b.y, b.w, b.h, r, l.colour2);
    c.fillGradient(b.x + rim, b.y + rim, b.w - 2 * rim, b.h - 2 * rim, r - rim, shade(l.colour, 1.1f),
                   shade(l.colour, 0.9f));
    const float nail = rim * 0.6f;
    for (const float nx : {b.x + rim * 2, b.x + b.w - rim * 2})
        for (const float ny : {b.y + rim * 2, b.y + b.h - rim * 2})
            c.fillEllipse(nx, ny, nail, nail, shade(l.colour2, 0.6f));
}

void drawRect(Canvas& c, const Box& b, const Layer& l, float, GlyphCache&)
{
    c.fillRect(b.x, b.y, b.w, b.h, l.colour);
}

void drawSky(Canvas& c, const Box& b, const Layer& l, float, GlyphCache&)
{
    c.fillGradient(b.x, b.y, b.w, b.h, 0, l.colour, l.colour2);
}

void drawRing(Canvas& c, const Box& b, const Layer& l, float, GlyphCache&)
{
    const float width = b.small() * 0.1f;
    c.strokeEllipse(b.cx(), b.cy(), b.w / 2 - width / 2, b.h / 2 - width / 2, width, l.colour);
}

void drawCrosshair(Canvas& c, const Box& b, const Layer& l, float, GlyphCache&)
{
    const float s = b.small(), width = s * 0.06f;
    const float radius = s * 0.34f;
    c.strokeEllipse(b.cx(), b.cy(), radius, radius, width, l.colour);
    for (int i = 0; i < 4; ++i) {
        const float a = float(i) * kPi / 2;
        c.strokeLine(b.cx() + std::cos(a) * s * 0.18f, b.cy() + std::sin(a) * s * 0.18f,
                     b.cx() + std::cos(a) * s * 0.48f, b.cy() + std::sin(a) * s * 0.48f, width, l.colour);
    }
    c.fillEllipse(b.cx(), b.cy(), width, width, l.colour2);
}

// The revolver's cylinder: steel with six flutes, and six chambers cut
// through at 0.28 of its width from the centre so the bullets drawn under
// it show while they are loaded.
void drawChamber(Canvas& c, const Box& b, const Layer& l, float, GlyphCache&)
{
    const float w = b.small();
    c.fillEllipse(b.cx(), b.cy(), w * 0.5f, w * 0.5f, shade(l.colour, 0.55f));
    c.fillEllipse(b.cx(), b.cy(), w * 0.47f, w * 0.47f, l.colour);
    c.fillEllipse(b.cx() - w * 0.1f, b.cy() - w * 0.12f, w * 0.3f, w * 0.25f, kWhite.withAlpha(0.18f));
    for (int i = 0; i < 6; ++i) {
        const float flute = (float(i) * 60 + 30) * kPi / 180;
        c.fillEllipse(b.cx() + std::sin(flute) * w * 0.47f, b.cy() - std::cos(flute) * w * 0.47f, w * 0.07f,
                      w * 0.07f, shade(l.colour, 0.45f));
    }
    const float holeRadius = w * 0.09f;
    for (int i = 0; i < 6; ++i) {
        const float a = float(i) * kPi / 3;
        const float hx = b.cx() + std::sin(a) * w * 0.28f, hy = b.cy() - std::cos(a) * w * 0.28f;
        c.fillEllipse(hx, hy, holeRadius * 1.3f, holeRadius * 1.3f, shade(l.colour, 0.6f));
        c.punchEllipse(hx, hy, holeRadius, holeRadius);
    }
    c.fillEllipse(b.cx(), b.cy(), w * 0.08f, w * 0.08f, shade(l.colour, 0.5f));
    c.fillEllipse(b.cx(), b.cy(), w * 0.04f, w * 0.04f, shade(l.colour, 1.3f));
}

// A cartridge seen from behind: brass rim and a silver primer.
void drawBullet(Canvas& c, const Box& b, const Layer& l, float, GlyphCache&)
{
    const float r = b.small() * 0.48f;
    c.fillEllipse(b.cx(), b.cy(), r, r, shade(l.colour, 0.6f));
    c.fillEllipse(b.cx(), b.cy(), r * 0.82f, r * 0.82f, l.colour);
    c.fillEllipse(b.cx() - r * 0.2f, b.cy() - r * 0.25f, r * 0.35f, r * 0.25f, kWhite.withAlpha(0.35f));
    c.fillEllipse(b.cx(), b.cy(), r * 0.32f, r * 0.32f, Colour{0.75f, 0.75f, 0.78f, 1});
}

// A bullet hole splintering open over the animation.
void drawHole(Canvas& c, const Box& b, const Layer& l, float t, GlyphCache&)
{
    const float grow = std::min(1.0f, 0.4f + t * 2);
    const float r = b.small() * 0.16f * grow;
    for (int i = 0; i < 6; ++i) {
        const float a = float(i) * kPi / 3 + scatter(i) * 0.8f;
        const float length = b.small() * (0.22f + 0.2f * scatter(i + 7)) * grow;
        c.strokeLine(b.cx(), b.cy(), b.cx() + std::cos(a) * length, b.cy() + std::sin(a) * length,
                     b.small() * 0.035f, l.colour2);
    }
    c.fillEllipse(b.cx(), b.cy(), r * 1.35f, r * 1.35f, l.colour2);
    c.fillEllipse(b.cx(), b.cy(), r, r, l.colour);
}

// Drops that fly out from the centre and spread.
void drawSplat(Canvas& c, const Box& b, const Layer& l, float t, GlyphCache&)
{
    const float spread = 0.15f + 0.85f * std::min(1.0f, t * 2.5f);
    c.fillEllipse(b.cx(), b.cy(), b.small() * 0.16f * spread, b.small() * 0.13f * spread, l.colour);
    for (int i = 0; i < 9; ++i) {
        const float a = scatter(i) * 2 * kPi;
        const float d = b.small() * (0.15f + 0.3f * scatter(i + 20)) * spread;
        const float r = b.small() * (0.03f + 0.05f * scatter(i + 40)) * (1.2f - 0.4f * spread);
        c.fillEllipse(b.cx() + std::cos(a) * d, b.cy() + std::sin(a) * d + t * b.h * 0.1f, r, r, l.colour);
    }
}

// A jagged explosion or hit flash: an outer and an inner star.
void drawBurst(Canvas& c, const Box& b, const Layer& l, float, GlyphCache&)
{
    const float r = b.small() / 2;
    c.fillStar(b.cx(), b.cy(), r, r * 0.55f, 10, 0, l.colour);
    c.fillStar(b.cx(), b.cy(), r * 0.6f, r * 0.3f, 8, 11, l.colour2);
}

void drawStar(Canvas& c, const Box& b, const Layer& l, float, GlyphCache&)
{
    const float r = b.small() / 2;
    c.fillStar(b.cx(), b.cy() + r * 0.06f, r, r * 0.45f, 5, 0, l.colour2);
    c.fillStar(b.cx(), b.cy() + r * 0.06f, r * 0.8f, r * 0.36f, 5, 0, l.colour);
}

// Little stars circling a stunned head.
void drawDizzy(Canvas& c, const Box& b, const Layer& l, float t, GlyphCache&)
{
    for (int i = 0; i < 3; ++i) {
        const float a = (t + float(i) / 3) * 2 * kPi;
        const float x = b.cx() + std::cos(a) * b.w * 0.4f, y = b.cy() + std::sin(a) * b.h * 0.3f;
        c.fillStar(x, y, b.small() * 0.14f, b.small() * 0.06f, 5, 0, l.colour);
    }
}

void drawCloud(Canvas& c, const Box& b, const Layer& l, float, GlyphCache&)
{
    const float puffs[][3] = {{0.3f, 0.6f, 0.22f}, {0.5f, 0.45f, 0.28f}, {0.7f, 0.58f, 0.22f}, {0.5f, 0.68f, 0.2f}};
    for (const auto& puff : puffs)
        c.fillEllipse(b.x + b.w * puff[0], b.y + b.h * puff[1], b.w * puff[2], b.h * puff[2] * 1.5f, l.colour);
    c.fillEllipse(b.x + b.w * 0.5f, b.y + b.h * 0.75f, b.w * 0.38f, b.h * 0.12f, shade(l.colour, 0.92f));
}

// Puffs that rise and spread over the animation.
void drawDust(Canvas& c, const Box& b, const Layer& l, float t, GlyphCache&)
{
    for (int i = 0; i < 5; ++i) {
        const float spread = 0.3f + t * 0.7f;
        const float x = b.cx() + (float(i) - 2) * b.w * 0.18f * spread;
        const float y = b.y + b.h * (0.75f - 0.25f * t - 0.1f * scatter(i));
        const float r = b.small() * (0.12f + 0.1f * scatter(i + 3)) * (0.6f + t);
        c.fillEllipse(x, y, r, r * 0.8f, l.colour.withAlpha(1 - t * 0.8f));
    }
}

// Glass shards flying apart from the centre.
void drawShards(Canvas& c, const Box& b, const Layer& l, float t, GlyphCache&)
{
    for (int i = 0; i < 10; ++i) {
        const float a = scatter(i) * 2 * kPi;
        const float d = b.small() * 0.45f * t;
        const float x = b.cx() + std::cos(a) * d, y = b.cy() + std::sin(a) * d + b.h * 0.3f * t * t;
        const float s = b.small() * (0.05f + 0.06f * scatter(i + 11));
        const float turn = a + t * 6;
        std::vector<Canvas::Point> shard;
        for (int k = 0; k < 3; ++k) {
            const float corner = turn + float(k) * 2.1f + scatter(i * 3 + k) * 0.6f;
            shard.push_back({x + std::cos(corner) * s, y + std::sin(corner) * s});
        }
        c.fillPolygon(shard, (i % 2 ? l.colour : l.colour2).withAlpha(1 - t * 0.6f));
    }
}

// A western false-front building: parapet, plank facade, sign board with the
// game's picture, porch roof on posts, saloon door and windows. The closed
// variant is boarded up.
void drawBuilding(Canvas& c, const Box& b, const Layer& l, float, GlyphCache& glyphs)
{
    const bool closed = l.glyph.find("closed") != std::string::npos;
    const Colour wall = closed ? shade(l.colour, 0.7f) : l.colour;
    const Colour dark = shade(wall, 0.6f);
    const float x = b.x, y = b.y, w = b.w, h = b.h;
    c.fillPolygon({{x + 0.06f * w, y + h}, {x + 0.06f * w, y + 0.16f * h}, {x + 0.2f * w, y + 0.16f * h},
                   {x + 0.2f * w, y + 0.08f * h}, {x + 0.8f * w, y + 0.08f * h}, {x + 0.8f * w, y + 0.16f * h},
                   {x + 0.94f * w, y + 0.16f * h}, {x + 0.94f * w, y + h}},
                  wall);
    for (float px = 0.1f; px < 0.92f; px += 0.07f)
        c.strokeLine(x + px * w, y + 0.17f * h, x + px * w, y + h, w * 0.006f, dark.withAlpha(0.5f));
    c.fillRect(x + 0.04f * w, y + 0.06f * h, 0.92f * w, 0.025f * h, dark);
    // Sign board
    const Box sign{x + 0.22f * w, y + 0.12f * h, 0.56f * w, 0.17f * h};
    c.fillRoundRect(sign.x, sign.y, sign.w, sign.h, sign.h * 0.15f, kInk);
    c.fillRoundRect(sign.x + w * 0.012f, sign.y + w * 0.012f, sign.w - w * 0.024f, sign.h - w * 0.024f, sign.h * 0.1f,
                    l.colour2);
    if (!l.glyph.empty() && !closed)
        if (const Canvas::Bitmap* picture = glyphs.emoji(l.glyph.substr(0, l.glyph.find(' '))))
            fitBitmap(c, *picture, Box{sign.x, sign.y + sign.h * 0.1f, sign.w, sign.h * 0.8f}, kWhite);
    // Upper windows
    for (const float wx : {0.2f, 0.62f}) {
        c.fillRect(x + wx * w - 0.01f * w, y + 0.33f * h, 0.2f * w, 0.16f * h, kInk);
        c.fillRect(x + wx * w, y + 0.34f * h, 0.18f * w, 0.14f * h,
                   closed ? shade(kInk, 1.6f) : Colour{0.98f, 0.85f, 0.45f, 1});
        c.fillRect(x + (wx + 0.085f) * w, y + 0.34f * h, 0.01f * w, 0.14f * h, kInk);
    }
    // Porch roof and posts
    c.fillPolygon({{x, y + 0.6f * h}, {x + 0.08f * w, y + 0.53f * h}, {x + 0.92f * w, y + 0.53f * h}, {x + w, y + 0.6f * h}},
                  shade(l.colour2, 0.7f));
    for (const float px : {0.1f, 0.88f})
        c.fillRect(x + px * w, y + 0.6f * h, 0.025f * w, 0.4f * h, dark);
    // Door and lower windows
    c.fillRect(x + 0.38f * w, y + 0.68f * h, 0.24f * w, 0.32f * h, kInk);
    c.fillRect(x + 0.4f * w, y + 0.74f * h, 0.095f * w, 0.16f * h, shade(l.colour2, 0.8f));
    c.fillRect(x + 0.505f * w, y + 0.74f * h, 0.095f * w, 0.16f * h, shade(l.colour2, 0.8f));
    for (const float wx : {0.16f, 0.7f}) {
        c.fillRect(x + wx * w, y + 0.68f * h, 0.15f * w, 0.18f * h, kInk);
        c.fillRect(x + (wx + 0.01f) * w, y + 0.69f * h, 0.13f * w, 0.16f * h,
                   closed ? shade(kInk, 1.6f) : Colour{0.98f, 0.85f, 0.45f, 1});
    }
    if (closed) {
        const Colour plank{0.55f, 0.38f, 0.2f, 1};
        for (const float wx : {0.16f, 0.38f, 0.7f}) {
            const float ww = wx == 0.38f ? 0.24f : 0.15f;
            c.strokeLine(x + wx * w, y + 0.7f * h, x + (wx + ww) * w, y + 0.84f * h, 0.03f * w, plank);
            c.strokeLine(x + wx * w, y + 0.84f * h, x + (wx + ww) * w, y + 0.7f * h, 0.03f * w, plank);
        }
        for (const float wx : {0.2f, 0.62f})
            c.strokeLine(x + wx * w, y + 0.36f * h, x + (wx + 0.18f) * w, y + 0.46f * h, 0.03f * w, plank);
    }
}

// One window of the gallery's shop front in a cell: lintel, frame, a near
// black interior with curtains tied back, and the sill. The opening spans
// 0.17 to 0.83 of the cell across and 0.05 to 0.85 down.
void drawShopWindow(Canvas& c, const Box& cell, const Colour& trim)
{
    const float cw = cell.w, ch = cell.h, frame = cw * 0.05f;
    const float ox = cell.x + cw * 0.17f, oy = cell.y + ch * 0.05f, ow = cw * 0.66f, oh = ch * 0.8f;
    c.fillRect(ox - frame * 1.6f, oy - frame - ch * 0.05f, ow + frame * 3.2f, ch * 0.05f, trim);
    c.fillRect(ox - frame, oy - frame, ow + frame * 2, oh + frame * 2, trim);
    c.fillGradient(ox, oy, ow, oh, 0, Colour{0.07f, 0.05f, 0.04f, 1}, Colour{0.15f, 0.1f, 0.07f, 1});
    for (const float side : {0.0f, 1.0f}) {
        const float edge = ox + side * ow, inward = side > 0 ? -1.0f : 1.0f;
        c.fillPolygon({{edge, oy}, {edge + inward * ow * 0.3f, oy}, {edge + inward * ow * 0.06f, oy + oh * 0.45f},
                       {edge, oy + oh * 0.55f}},
                      Colour{0.62f, 0.16f, 0.14f, 1});
    }
    c.fillRect(ox, oy, ow, oh * 0.05f, Colour{0.45f, 0.1f, 0.09f, 1});
    c.fillRect(ox - frame * 2, oy + oh + frame * 0.5f, ow + frame * 4, ch * 0.07f, shade(trim, 1.35f));
    c.fillRect(ox - frame * 1.6f, oy + oh + frame * 0.5f + ch * 0.07f, ow + frame * 3.2f, ch * 0.02f, shade(trim, 0.6f));
}

// A single shop-front window on a patch of its wall, as the tutorial shows
// a target in it.
void drawWindow(Canvas& c, const Box& b, const Layer& l, float, GlyphCache&)
{
    c.fillRect(b.x, b.y, b.w, b.h, l.colour);
    for (float y = b.y + b.h * 0.04f; y < b.y + b.h; y += b.h * 0.16f)
        c.strokeLine(b.x, y, b.x + b.w, y, std::max(1.0f, b.h * 0.012f), l.colour2.withAlpha(0.22f));
    drawShopWindow(c, b, l.colour2);
}

// The gallery's shop front over the whole frame: sky, a false front with a
// sign (the layer's glyph as its picture), a clapboard wall, and a 4 x 4 grid
// of windows whose cells fill the layer's box exactly, so targets drawn in the
// game's grid cells stand in the windows. Each opening spans 0.17 to 0.83 of
// its cell across and 0.05 to 0.85 down, the sill below; the gallery's figures
// are clipped at that sill. The interiors are near black and the wall pale so
// that the grey labels popping up over either stay readable.
void drawFacade(Canvas& c, const Box& b, const Layer& l, float, GlyphCache& glyphs)
{
    const float width = float(c.width()), height = float(c.height());
    const float cw = b.w / 4, ch = b.h / 4;
    const Colour trim = l.colour2;
    const float wallTop = b.y - ch * 0.55f;
    c.fillGradient(0, 0, width, wallTop, 0, Colour{0.5f, 0.72f, 0.92f, 1}, Colour{0.96f, 0.86f, 0.68f, 1});
    // False front: a raised middle over the grid, stepped down to the sides.
    const float frontTop = wallTop - ch * 0.75f, stepTop = wallTop - ch * 0.35f;
    // Rectangles rather than one outline: a polygon's distance is far
    // dearer per pixel over a picture this large.
    c.fillRect(0, wallTop, width, height - wallTop, l.colour);
    c.fillRect(b.x - cw * 0.3f, stepTop, b.w + cw * 0.6f, wallTop - stepTop + 1, l.colour);
    c.fillRect(b.x + cw * 0.6f, frontTop, b.w - cw * 1.2f, stepTop - frontTop + 1, l.colour);
    // Clapboards, then the trim: cornices along the roof lines, corner posts.
    for (float y = frontTop + ch * 0.16f; y < height; y += ch * 0.16f) {
        const float inset = y < stepTop ? cw * 0.6f : y < wallTop ? -cw * 0.3f : -b.x;
        c.strokeLine(b.x + inset, y, b.x + b.w - inset, y, std::max(1.0f, ch * 0.012f), trim.withAlpha(0.22f));
    }
    c.fillRect(b.x + cw * 0.55f, frontTop - ch * 0.05f, b.w - cw * 1.1f, ch * 0.09f, trim);
    for (const float x : {b.x - cw * 0.35f, b.x + b.w - cw * 0.25f})
        c.fillRect(x, stepTop - ch * 0.05f, cw * 0.6f, ch * 0.08f, trim);
    for (const float x : {b.x - cw * 0.22f, b.x + b.w + cw * 0.1f})
        c.fillRect(x, wallTop, cw * 0.12f, height - wallTop, trim);
    c.fillRect(0, wallTop - ch * 0.04f, width, ch * 0.07f, trim);
    c.fillRect(0, b.y - ch * 0.1f, width, ch * 0.05f, trim.withAlpha(0.8f));
    // The sign board with its picture between two stars.
    const Box sign{b.x + cw * 1.0f, frontTop + ch * 0.1f, cw * 2.0f, ch * 0.55f};
    c.fillRoundRect(sign.x, sign.y, sign.w, sign.h, sign.h * 0.12f, trim);
    c.fillRoundRect(sign.x + ch * 0.04f, sign.y + ch * 0.04f, sign.w - ch * 0.08f, sign.h - ch * 0.08f, sign.h * 0.08f,
                    Colour{0.95f, 0.84f, 0.6f, 1});
    for (const float x : {sign.x + sign.w * 0.18f, sign.x + sign.w * 0.82f})
        c.fillStar(x, sign.cy(), sign.h * 0.28f, sign.h * 0.12f, 5, 0, Colour{0.72f, 0.16f, 0.14f, 1});
    if (!l.glyph.empty())
        if (const Canvas::Bitmap* picture = glyphs.emoji(l.glyph))
            fitBitmap(c, *picture, Box{sign.x, sign.y + sign.h * 0.12f, sign.w, sign.h * 0.76f}, kWhite);
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            drawShopWindow(c, Box{b.x + cw * float(column), b.y + ch * float(row), cw, ch}, trim);
}

// A banner across the box with notched ends folded behind it and a thin
// light line along both edges: a dark backing for a heading's text.
void drawRibbon(Canvas& c, const Box& b, const Layer& l, float, GlyphCache&)
{
    const float tail = b.w * 0.07f, fold = b.h * 0.12f;
    for (const float side : {0.0f, 1.0f}) {
        const float outer = side > 0 ? b.x + b.w : b.x, inward = side > 0 ? -1.0f : 1.0f;
        c.fillPolygon({{outer, b.y + fold}, {outer + inward * tail * 1.6f, b.y + fold}, {outer + inward * tail * 1.6f, b.y + b.h},
                       {outer, b.y + b.h}, {outer + inward * tail * 0.6f, b.y + fold + (b.h - fold) / 2}},
                      l.colour2);
    }
    c.fillRect(b.x + tail, b.y, b.w - 2 * tail, b.h - fold, l.colour);
    const float line = std::max(1.0f, b.h * 0.04f);
    for (const float y : {b.y + line, b.y + b.h - fold - 2 * line})
        c.fillRect(b.x + tail * 1.2f, y, b.w - 2.4f * tail, line, shade(l.colour, 1.6f));
}

// A block of the runner's ground: a sandy crust over layered rock with
// pebbles. Every detail repeats with the box's width, so
// copies laid side by side join without a seam.
void drawLedge(Canvas& c, const Box& b, const Layer& l, float, GlyphCache&)
{
    const float crust = b.h * 0.12f;
    c.fillGradient(b.x, b.y, b.w, b.h, 0, l.colour, shade(l.colour, 0.7f));
    for (int band = 0; band < 5; ++band) {
        const float y = b.y + crust + (b.h - crust) * (0.12f + 0.18f * float(band));
        std::vector<Canvas::Point> outline{{b.x, y}};
        for (int k = 0; k <= 8; ++k)
            outline.push_back({b.x + b.w * float(k) / 8,
                               y + b.h * 0.025f * std::sin(float(k) * kPi / 2 + float(band) * 1.3f)});
        outline.push_back({b.x + b.w, y + b.h * 0.04f});
        outline.push_back({b.x, y + b.h * 0.04f});
        c.fillPolygon(outline, shade(l.colour, band % 2 ? 0.82f : 1.15f).withAlpha(0.8f));
    }
    for (int i = 0; i < 14; ++i) {
        const float x = b.x + b.w * scatter(i), y = b.y + crust + (b.h - crust) * (0.05f + 0.9f * scatter(i + 40));
        const float r = b.small() * (0.015f + 0.025f * scatter(i + 80));
        for (const float wrap : {-b.w, 0.0f, b.w})
            c.fillEllipse(x + wrap, y, r * 1.3f, r, shade(l.colour, 0.55f + 0.3f * scatter(i + 120)));
    }
    // The crust, its lower edge wavy, with darker grit along it.
    std::vector<Canvas::Point> crustEdge{{b.x, b.y}, {b.x + b.w, b.y}};
    for (int k = 16; k >= 0; --k)
        crustEdge.push_back({b.x + b.w * float(k) / 16, b.y + crust * (1 + 0.25f * std::sin(float(k) * kPi / 4))});
    c.fillPolygon(crustEdge, l.colour2);
    c.fillRect(b.x, b.y, b.w, crust * 0.18f, shade(l.colour2, 1.15f));
    for (int i = 0; i < 24; ++i)
        c.fillEllipse(b.x + b.w * (float(i) + scatter(i + 200)) / 24, b.y + crust * (0.4f + 0.4f * scatter(i + 230)),
                      crust * 0.08f, crust * 0.06f, shade(l.colour2, 0.7f));
}

// A distant row of false-front buildings, in one muted colour with lighter
// windows, along the bottom of the box: scenery behind a game's play.
void drawSkyline(Canvas& c, const Box& b, const Layer& l, float, GlyphCache&)
{
    float x = b.x;
    for (int i = 0; x < b.x + b.w; ++i) {
        const float w = b.w * (0.1f + 0.08f * scatter(i)), h = b.h * (0.45f + 0.5f * scatter(i + 30));
        const float top = b.y + b.h - h;
        c.fillRect(x, top, w, h, shade(l.colour, 0.9f + 0.2f * scatter(i + 60)));
        c.fillRect(x - w * 0.04f, top, w * 1.08f, b.h * 0.03f, shade(l.colour, 0.7f));
        for (float wy = top + h * 0.15f; wy < b.y + b.h - h * 0.3f; wy += h * 0.3f)
            for (const float wx : {0.2f, 0.6f})
                c.fillRect(x + w * wx, wy, w * 0.2f, h * 0.14f, l.colour2);
        x += w * 1.06f;
    }
}

// A dance pad: a soft disc inside a bold ring with eight ticks around it,
// the ring in the layer's colour on a darker rim so that it reads on light
// and dark floors alike.
void drawPad(Canvas& c, const Box& b, const Layer& l, float, GlyphCache&)
{
    const float r = b.small() / 2;
    c.fillEllipse(b.cx(), b.cy(), r * 0.8f, r * 0.8f, l.colour.withAlpha(0.35f));
    c.strokeEllipse(b.cx(), b.cy(), r * 0.8f, r * 0.8f, r * 0.16f, l.colour2);
    c.strokeEllipse(b.cx(), b.cy(), r * 0.8f, r * 0.8f, r * 0.09f, l.colour);
    for (int i = 0; i < 8; ++i) {
        const float a = float(i) * kPi / 4;
        c.strokeLine(b.cx() + std::cos(a) * r * 0.86f, b.cy() + std::sin(a) * r * 0.86f, b.cx() + std::cos(a) * r * 0.95f,
                     b.cy() + std::sin(a) * r * 0.95f, r * 0.06f, l.colour2);
    }
}

// A wooden signpost with three arrow boards.
void drawSignpost(Canvas& c, const Box& b, const Layer& l, float, GlyphCache&)
{
    c.fillRect(b.x + b.w * 0.46f, b.y + b.h * 0.1f, b.w * 0.08f, b.h * 0.9f, shade(l.colour, 0.7f));
    const float rows[][2] = {{0.15f, 1}, {0.38f, -1}, {0.6f, 1}};
    for (const auto& row : rows) {
        const float y = b.y + b.h * row[0], h = b.h * 0.14f;
        const float x0 = b.x + b.w * (row[1] > 0 ? 0.2f : 0.8f), x1 = b.x + b.w * (row[1] > 0 ? 0.82f : 0.18f);
        const float tip = x1 + row[1] * b.w * 0.1f;
        c.fillPolygon({{x0, y}, {x1, y}, {tip, y + h / 2}, {x1, y + h}, {x0, y + h}}, l.colour);
        c.strokeLine(x0 + row[1] * b.w * 0.05f, y + h / 2, x1 - row[1] * b.w * 0.02f, y + h / 2, h * 0.12f,
                     shade(l.colour, 0.7f));
    }
}

// A balloon with a highlight, its knot and string.
void drawBalloon(Canvas& c, const Box& b, const Layer& l, float, GlyphCache&)
{
    const float rx = b.w * 0.46f, ry = b.h * 0.3f, cy = b.y + ry + b.h * 0.02f;
    c.strokeLine(b.cx(), cy + ry, b.cx() + b.w * 0.05f, b.y + b.h, b.w * 0.02f, kInk);
    c.fillPolygon({{b.cx(), cy + ry * 0.95f}, {b.cx() - b.w * 0.05f, cy + ry + b.h * 0.04f},
                   {b.cx() + b.w * 0.05f, cy + ry + b.h * 0.04f}},
                  shade(l.colour, 0.7f));
    c.fillEllipse(b.cx(), cy, rx, ry, l.colour);
    c.fillEllipse(b.cx() - rx * 0.4f, cy - ry * 0.45f, rx * 0.2f, ry * 0.25f, kWhite.withAlpha(0.5f));
}

// A cliff face of layered rock; the variant digit shifts its strata.
void drawCanyon(Canvas& c, const Box& b, const Layer& l, float, GlyphCache&)
{
    const int variant = l.glyph.empty() ? 0 : l.glyph.back() - '0';
    c.fillGradient(b.x, b.y, b.w, b.h, 0, l.colour, l.colour2);
    for (int i = 0; i < 9; ++i) {
        const float y = b.y + b.h * (0.08f + 0.11f * float(i) + 0.03f * scatter(i + variant * 17));
        std::vector<Canvas::Point> band{{b.x, y}};
        for (int k = 0; k <= 8; ++k)
            band.push_back({b.x + b.w * float(k) / 8, y + b.h * 0.02f * (scatter(k + i * 9 + variant * 5) - 0.5f)});
        band.push_back({b.x + b.w, y + b.h * 0.035f});
        band.push_back({b.x, y + b.h * 0.035f});
        c.fillPolygon(band, shade(l.colour, i % 2 ? 0.85f : 1.12f).withAlpha(0.7f));
    }
    for (int i = 0; i < 6; ++i) {
        const float x = b.x + b.w * scatter(i + variant * 31), y = b.y + b.h * scatter(i + 50 + variant);
        c.strokeLine(x, y, x + b.w * 0.05f, y + b.h * 0.08f, b.w * 0.01f, shade(l.colour2, 0.6f));
    }
}

// Fence planks on two rails; the broken variant leans and lacks a plank.
void drawFence(Canvas& c, const Box& b, const Layer& l, float, GlyphCache&)
{
    const bool broken = l.glyph == "broken";
    const Colour dark = shade(l.colour, 0.65f);
    c.fillRect(b.x, b.y + b.h * 0.3f, b.w, b.h * 0.1f, dark);
    c.fillRect(b.x, b.y + b.h * 0.65f, b.w, b.h * 0.1f, dark);
    for (int i = 0; i < 6; ++i) {
        if (broken && i == 3)
            continue;
        const float x = b.x + b.w * (0.04f + 0.16f * float(i));
        const float lean = broken && i == 4 ? b.w * 0.08f : 0;
        c.fillPolygon({{x + lean, b.y + b.h * 0.08f}, {x + b.w * 0.11f + lean, b.y}, {x + b.w * 0.11f, b.y + b.h},
                       {x, b.y + b.h}},
                      l.colour);
    }
}

// Wooden barrels with iron bands, side by side.
void drawBarrels(Canvas& c, const Box& b, const Layer& l, float, GlyphCache&)
{
    const int count = l.glyph.empty() ? 1 : std::max(1, l.glyph[0] - '0');
    const float bw = b.w / float(count);
    for (int i = 0; i < count; ++i) {
        const float x = b.x + bw * float(i);
        c.fillRoundRect(x + bw * 0.05f, b.y, bw * 0.9f, b.h, bw * 0.2f, l.colour);
        for (const float band : {0.18f, 0.8f})
            c.fillRect(x + bw * 0.05f, b.y + b.h * band, bw * 0.9f, b.h * 0.07f, l.colour2);
        c.fillRect(x + bw * 0.2f, b.y + b.h * 0.05f, bw * 0.06f, b.h * 0.9f, kWhite.withAlpha(0.15f));
    }
}

// A ranch gate whose two wings swing open over the animation.
void drawGate(Canvas& c, const Box& b, const Layer& l, float t, GlyphCache&)
{
    const Colour dark = shade(l.colour, 0.6f);
    c.fillRect(b.x, b.y + b.h * 0.05f, b.w * 0.08f, b.h * 0.95f, dark);
    c.fillRect(b.x + b.w * 0.92f, b.y + b.h * 0.05f, b.w * 0.08f, b.h * 0.95f, dark);
    c.fillRect(b.x, b.y, b.w, b.h * 0.08f, dark);
    const float open = 1 - std::min(1.0f, t * 1.4f);
    const float wing = b.w * 0.42f * std::max(0.1f, open);
    for (const int side : {0, 1}) {
        const float x = side == 0 ? b.x + b.w * 0.08f : b.x + b.w * 0.92f - wing;
        for (const float y : {0.3f, 0.55f, 0.8f})
            c.fillRect(x, b.y + b.h * y, wing, b.h * 0.08f, l.colour);
        c.strokeLine(x, b.y + b.h * 0.88f, x + wing, b.y + b.h * 0.3f, b.w * 0.03f, l.colour);
    }
}

// A twisted rope across the box, with darker twists.
void drawRope(Canvas& c, const Box& b, const Layer& l, float, GlyphCache&)
{
    const float width = std::max(2.0f, b.h * 0.5f);
    c.strokeLine(b.x, b.cy(), b.x + b.w, b.cy(), width, l.colour);
    for (float x = b.x; x < b.x + b.w; x += width * 0.7f)
        c.strokeLine(x, b.cy() + width * 0.4f, x + width * 0.4f, b.cy() - width * 0.4f, width * 0.18f, l.colour2);
}

// A lasso loop: an open rope ring with its knot and a trailing end.
void drawLoop(Canvas& c, const Box& b, const Layer& l, float, GlyphCache&)
{
    const float width = b.small() * 0.07f;
    c.strokeEllipse(b.cx(), b.cy(), b.w * 0.42f, b.h * 0.3f, width, l.colour);
    c.strokeEllipse(b.cx(), b.cy(), b.w * 0.42f, b.h * 0.3f, width * 0.25f, l.colour2.withAlpha(0.5f));
    c.fillEllipse(b.cx() + b.w * 0.36f, b.cy() + b.h * 0.16f, width, width, l.colour2);
    c.strokeLine(b.cx() + b.w * 0.36f, b.cy() + b.h * 0.16f, b.x + b.w, b.y + b.h * 0.9f, width * 0.8f, l.colour);
}

// A direction arrow pointing right (turn it for other directions).
void drawArrow(Canvas& c, const Box& b, const Layer& l, float, GlyphCache&)
{
    const float y = b.cy(), h = b.h;
    c.fillPolygon({{b.x, y - h * 0.15f}, {b.x + b.w * 0.6f, y - h * 0.15f}, {b.x + b.w * 0.6f, y - h * 0.4f},
                   {b.x + b.w, y}, {b.x + b.w * 0.6f, y + h * 0.4f}, {b.x + b.w * 0.6f, y + h * 0.15f},
                   {b.x, y + h * 0.15f}},
                  l.colour);
}

// A yellow muzzle flash with a white-hot centre.
void drawFlash(Canvas& c, const Box& b, const Layer& l, float, GlyphCache&)
{
    const float r = b.small() / 2;
    c.fillStar(b.cx(), b.cy(), r, r * 0.4f, 7, 10, l.colour);
    c.fillEllipse(b.cx(), b.cy(), r * 0.35f, r * 0.35f, kWhite);
}

// Hills and ground of a landscape: two rolling bands over a flat floor.
void drawHills(Canvas& c, const Box& b, const Layer& l, float, GlyphCache&)
{
    for (int band = 0; band < 2; ++band) {
        std::vector<Canvas::Point> outline{{b.x, b.y + b.h}};
        for (int k = 0; k <= 12; ++k) {
            const float x = b.x + b.w * float(k) / 12;
            const float crest = 0.25f + 0.35f * float(band) + 0.12f * std::sin(float(k) * 0.9f + float(band) * 2);
            outline.push_back({x, b.y + b.h * crest});
        }
        outline.push_back({b.x + b.w, b.y + b.h});
        c.fillPolygon(outline, band == 0 ? l.colour2 : l.colour);
    }
}

using Drawing = void (*)(Canvas&, const Box&, const Layer&, float, GlyphCache&);

const std::pair<const char*, Drawing> kDrawings[] = {
    {"emoji", drawEmoji},       {"icon", drawIcon},         {"disc", drawDisc},       {"tile", drawTile},
    {"panel", drawPanel},       {"rect", drawRect},         {"sky", drawSky},         {"ring", drawRing},
    {"crosshair", drawCrosshair}, {"chamber", drawChamber}, {"bullet", drawBullet},   {"hole", drawHole},
    {"splat", drawSplat},       {"burst", drawBurst},       {"star", drawStar},       {"dizzy", drawDizzy},
    {"cloud", drawCloud},       {"dust", drawDust},         {"shards", drawShards},   {"building", drawBuilding},
    {"signpost", drawSignpost}, {"balloon", drawBalloon},   {"canyon", drawCanyon},   {"fence", drawFence},
    {"barrels", drawBarrels},   {"gate", drawGate},         {"rope", drawRope},       {"loop", drawLoop},
    {"arrow", drawArrow},       {"flash", drawFlash},       {"hills", drawHills},     {"facade", drawFacade},
    {"ribbon", drawRibbon},     {"window", drawWindow},     {"ledge", drawLedge},       {"skyline", drawSkyline}, {"pad", drawPad},
};

Drawing findDrawing(const std::string& name)
{
    for (const auto& [drawingName, drawing] : kDrawings)
        if (name == drawingName)
            return drawing;
    return nullptr;
}

} // namespace

bool ArtPainter::knownDrawing(const std::string& draw)
{
    return findDrawing(draw) != nullptr;
}

void ArtPainter::paint(Canvas& canvas, const ArtRecipe& art, float t) const
{
    const float width = float(canvas.width()), height = float(canvas.height());
    // The whole picture is turned and mirrored about the frame's centre.
    const Canvas::Transform whole = Canvas::Transform::translate(-width / 2, -height / 2)
                                        .then(Canvas::Transform::scale(art.flip ? -1.0f : 1.0f, 1))
                                        .then(Canvas::Transform::rotate(art.turn))
                                        .then(Canvas::Transform::translate(width / 2, height / 2));
    for (const ArtRecipe::Layer& layer : art.layers) {
        if (t < layer.from || t > layer.to)
            continue;
        const Drawing drawing = findDrawing(layer.draw);
        if (!drawing)
            continue;
        const Box box{layer.box[0] * width, layer.box[1] * height, layer.box[2] * width, layer.box[3] * height};
        const float span = layer.to - layer.from;
        const float local = span > 0 ? std::clamp((t - layer.from) / span, 0.0f, 1.0f) : 0;
        const ArtMotion::Pose pose = ArtMotion::at(layer.motion, local, layer.amount);
        const float pivotX = box.cx(), pivotY = box.y + box.h * pose.pivotY;
        const Canvas::Transform placed =
            Canvas::Transform::translate(-pivotX, -pivotY)
                .then(Canvas::Transform::scale(pose.scaleX * (layer.flip ? -1.0f : 1.0f), pose.scaleY))
                .then(Canvas::Transform::rotate(layer.turn + pose.turn))
                .then(Canvas::Transform::translate(pivotX + pose.dx * width, pivotY + pose.dy * height))
                .then(whole);
        canvas.setTransform(placed);
        canvas.setOpacity(std::clamp(pose.alpha, 0.0f, 1.0f));
        if (layer.clipped)
            canvas.setClip(int(std::lround(layer.clip[0] * width)), int(std::lround(layer.clip[1] * height)),
                           int(std::lround((layer.clip[0] + layer.clip[2]) * width)),
                           int(std::lround((layer.clip[1] + layer.clip[3]) * height)));
        drawing(canvas, box, layer, local, glyphs_);
        canvas.clearClip();
    }
    canvas.setTransform({});
    canvas.setOpacity(1);
}

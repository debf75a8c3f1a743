/*
 * Turns a name and a size into a labelled card whose hue is hashed from the name, as a surface of
 * its own or as one cell of a caller's sheet. The public drawing methods take the SDL lock and
 * then use paintCard, drawText and font, which take no lock and rely on the caller holding it. The
 * mutex is not recursive, so the locking methods must not call one another. Opened fonts stay in
 * fonts_ until the destructor closes them.
 */
#include "PlaceholderPainter.h"

#include "SdlLock.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

struct Rgb {
    Uint8 r, g, b;
};

// FNV-1a over the bytes of the name, in unsigned 32-bit arithmetic that wraps by definition. The
// result depends on the bytes alone, whereas std::hash may differ between standard libraries and
// would change the colours.
std::uint32_t hashName(const std::string& name)
{
    std::uint32_t hash = 2166136261u;
    for (unsigned char c : name) {
        hash ^= c;
        hash *= 16777619u;
    }
    return hash;
}

// A light, saturated colour whose hue comes from the name, so the same asset
// always looks the same and neighbours differ.
Rgb colourForName(const std::string& name)
{
    const float hue = float(hashName(name) % 360);
    const float saturation = 0.45f, value = 0.9f;
    // HSV to RGB: c goes to the strongest channel, x to the middle one, and m lifts all three. Hue
    // 90 gives c 0.405, x 0.2025 and m 0.495, and sector 1 then yields 177, 229, 126.
    const float c = value * saturation;
    const float x = c * (1 - std::fabs(std::fmod(hue / 60.0f, 2.0f) - 1));
    const float m = value - c;
    float r = 0, g = 0, b = 0;
    switch (int(hue / 60) % 6) {
    case 0: r = c, g = x; break;
    case 1: r = x, g = c; break;
    case 2: g = c, b = x; break;
    case 3: g = x, b = c; break;
    case 4: r = x, b = c; break;
    default: r = c, b = x; break;
    }
    return {Uint8((r + m) * 255), Uint8((g + m) * 255), Uint8((b + m) * 255)};
}

std::string shortName(const std::string& name)
{
    // Without a slash find_last_of returns npos, and npos + 1 wraps to 0, so the whole name is
    // kept. "ui/coin.png" becomes "coin".
    std::string base = name.substr(name.find_last_of('/') + 1);
    const std::size_t dot = base.rfind(".png");
    return dot == std::string::npos ? base : base.substr(0, dot);
}

void fill(SDL_Surface* target, int x, int y, int width, int height, Rgb colour)
{
    SDL_Rect rect{x, y, width, height};
    SDL_FillRect(target, &rect, SDL_MapRGBA(target->format, colour.r, colour.g, colour.b, 255));
}

} // namespace

PlaceholderPainter::PlaceholderPainter(std::string fontPath) : fontPath_(std::move(fontPath)) {}

PlaceholderPainter::~PlaceholderPainter()
{
    std::lock_guard guard(SdlLock::get());
    for (auto& entry : fonts_)
        if (entry.second)
            TTF_CloseFont(entry.second);
}

TTF_Font* PlaceholderPainter::font(int pointSize)
{
    // Sizes are bucketed so each thread opens only a handful of faces.
    int bucket = 8;
    // Doubles while the next bucket still fits the request, giving 8, 16, 32, 64 or 128. A request
    // for 50 gets 32, and one below 16 gets 8.
    while (bucket * 2 <= pointSize && bucket < 128)
        bucket *= 2;
    auto found = fonts_.find(bucket);
    if (found != fonts_.end())
        return found->second;
    TTF_Font* opened = TTF_OpenFont(fontPath_.c_str(), bucket);
    // A failed open is stored as null too, so the file is not tried again for this bucket and
    // drawText leaves the text out.
    fonts_[bucket] = opened;
    return opened;
}

void PlaceholderPainter::drawText(SDL_Surface* target, const std::string& text, int boxX, int boxY, int boxWidth,
                                  int boxHeight, int pointSize, bool darkText)
{
    if (text.empty() || boxWidth < 2 || boxHeight < 2)
        return;
    TTF_Font* face = font(pointSize);
    if (!face)
        return;
    const SDL_Color colour = darkText ? SDL_Color{40, 40, 40, 255} : SDL_Color{250, 250, 250, 255};
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(face, text.c_str(), colour);
    if (!rendered)
        return;
    // The tightest limit wins and applies to both sides, which keeps the proportions; the 1
    // forbids enlarging. Text of 200 by 38 in a box of 100 by 40 at point size 32 with a font
    // height of 38 is scaled by 0.5, to 100 by 19.
    const float scale = std::min({1.0f, float(boxWidth) / float(rendered->w), float(boxHeight) / float(rendered->h),
                                  float(pointSize) / float(TTF_FontHeight(face))});
    const int w = std::max(1, int(float(rendered->w) * scale));
    const int h = std::max(1, int(float(rendered->h) * scale));
    SDL_Rect destination{boxX + (boxWidth - w) / 2, boxY + (boxHeight - h) / 2, w, h};
    SDL_SetSurfaceBlendMode(rendered, SDL_BLENDMODE_BLEND);
    if (w == rendered->w && h == rendered->h)
        SDL_BlitSurface(rendered, nullptr, target, &destination);
    else
        SDL_BlitScaled(rendered, nullptr, target, &destination);
    // Freed directly, since release would take the lock that the public caller already holds.
    SDL_FreeSurface(rendered);
}

void PlaceholderPainter::paintCard(SDL_Surface* target, int x, int y, int width, int height, const std::string& name)
{
    const Rgb base = colourForName(name);
    const Rgb border{Uint8(base.r / 2), Uint8(base.g / 2), Uint8(base.b / 2)};
    // One twenty-fourth of the shorter side, so a card of 240 by 120 gets a border of 5 pixels.
    // The base colour is painted over the border colour, leaving the edge visible.
    const int thickness = std::max(1, std::min(width, height) / 24);
    fill(target, x, y, width, height, border);
    fill(target, x + thickness, y + thickness, width - 2 * thickness, height - 2 * thickness, base);
}

SDL_Surface* PlaceholderPainter::createSheet(int width, int height)
{
    std::lock_guard guard(SdlLock::get());
    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    // Pixel value 0 is transparent black, which SheetPacker reads as an empty pixel.
    if (sheet)
        SDL_FillRect(sheet, nullptr, 0);
    return sheet;
}

void PlaceholderPainter::release(SDL_Surface* surface)
{
    std::lock_guard guard(SdlLock::get());
    SDL_FreeSurface(surface);
}

SDL_Surface* PlaceholderPainter::paintImage(const std::string& name, int width, int height)
{
    std::lock_guard guard(SdlLock::get());
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface)
        return nullptr;
    paintCard(surface, 0, 0, width, height, name);
    const int margin = std::max(1, std::min(width, height) / 12);
    // The point size is a fifth of the height, held between 8 and 96: a height of 100 asks for 20,
    // and 600 asks for 96.
    drawText(surface, shortName(name), margin, margin, width - 2 * margin, height - 2 * margin,
             std::max(8, std::min(height / 5, 96)), true);
    return surface;
}

void PlaceholderPainter::paintFrame(SDL_Surface* sheet, int x, int y, int width, int height, const std::string& name,
                                    int index, int count)
{
    std::lock_guard guard(SdlLock::get());
    paintCard(sheet, x, y, width, height, name);
    const int margin = std::max(1, std::min(width, height) / 12);
    const int innerWidth = width - 2 * margin;
    // Name along the top, the frame number large in the middle.
    drawText(sheet, shortName(name), x + margin, y + margin, innerWidth, height / 6, std::max(8, height / 8), true);
    drawText(sheet, std::to_string(index), x + margin, y + height / 4, innerWidth, height / 2,
             std::max(8, std::min(height / 3, 128)), true);
    // The marker crosses the bottom edge over the animation.
    const int marker = std::max(1, std::min(width, height) / 10);
    const int travel = std::max(0, innerWidth - marker);
    // Index counts from 0, so the last frame puts the marker against the right margin. In a cell
    // of 120 by 120 the travel is 88, and index 2 of 5 frames moves it by 44. A single frame stays
    // at the left, which also avoids dividing by zero.
    const int markerX = x + margin + (count > 1 ? travel * index / (count - 1) : 0);
    fill(sheet, markerX, y + height - margin - marker, marker, marker, Rgb{200, 30, 30});
}

void PlaceholderPainter::drawCaption(SDL_Surface* target, const std::string& text, int x, int y, int width,
                                     int height)
{
    std::lock_guard guard(SdlLock::get());
    drawText(target, text, x, y, width, height, std::max(8, height), true);
}

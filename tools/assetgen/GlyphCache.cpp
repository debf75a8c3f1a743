/*
 * Turns emoji text and icon names into trimmed bitmaps and keeps them for the life of the cache.
 * Both public lookups reduce their input to a prefixed key plus either a single code point or a
 * UTF-8 string, then hand over to one shared routine that looks in the cache, opens the font on
 * first need, renders and trims. Failed keys are remembered too. The cache's own mutex is taken
 * before the SDL lock.
 */
#include "GlyphCache.h"

#include "SdlLock.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <utility>

namespace {

// The icon font's glyphs by the names the manifest uses.
const std::pair<const char*, char32_t> kIcons[] = {
    {"bars", 0xf0c9},          {"bell", 0xf0f3},       {"bolt", 0xf0e7},        {"bullseye", 0xf140},
    {"certificate", 0xf0a3},   {"chart", 0xf080},      {"check", 0xf00c},       {"clock", 0xf017},
    {"cog", 0xf013},           {"crosshairs", 0xf05b}, {"diamond", 0xf219},     {"facebook", 0xf09a},
    {"flag", 0xf11e},          {"gamepad", 0xf11b},    {"hand", 0xf25a},        {"heart", 0xf004},
    {"home", 0xf015},          {"info", 0xf129},       {"list", 0xf03a},        {"mobile", 0xf10b},
    {"music", 0xf001},         {"pause", 0xf04c},      {"play", 0xf04b},        {"question", 0xf128},
    {"refresh", 0xf021},       {"repeat", 0xf01e},     {"share", 0xf1e0},       {"shield", 0xf132},
    {"star", 0xf005},          {"times", 0xf00d},      {"trophy", 0xf091},      {"twitter", 0xf099},
    {"user", 0xf007},          {"users", 0xf0c0},      {"volume", 0xf028},      {"arrow-up", 0xf062},
    {"arrow-down", 0xf063},    {"arrow-left", 0xf060}, {"arrow-right", 0xf061}, {"undo", 0xf0e2},
};

// Decodes UTF-8 into code points, without the emoji variation selector.
std::u32string codePoints(const std::string& text)
{
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // Keeps the payload bits of the lead byte. For E2 9D A4 the length is 3 and the mask 0x0F,
        // leaving 2; the two continuation bytes then add six bits each, giving 0x2764.
        char32_t value = length == 1 ? lead : lead & (0x7F >> length);
        // The size check ends a sequence that is cut off by the end of the string instead of
        // reading past it.
        for (int k = 1; k < length && i + std::size_t(k) < text.size(); ++k)
            value = (value << 6) | (static_cast<unsigned char>(text[i + std::size_t(k)]) & 0x3F);
        i += std::size_t(length);
        if (value != 0xFE0F)
            out.push_back(value);
    }
    return out;
}

// The straight-alpha pixels of an ARGB surface, cut to its visible part.
Canvas::Bitmap trimmed(SDL_Surface* argb)
{
    // RGBA32 means the byte order R, G, B, A on any machine, so the alpha is at offset 3 of each
    // pixel.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(argb, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba)
        return {};
    const auto* pixels = static_cast<const std::uint8_t*>(rgba->pixels);
    // The box starts inverted. If no pixel has an alpha above 8, maxX stays -1 and the bitmap is
    // left empty.
    int minX = rgba->w, minY = rgba->h, maxX = -1, maxY = -1;
    for (int y = 0; y < rgba->h; ++y)
        for (int x = 0; x < rgba->w; ++x)
            if (pixels[std::size_t(y) * rgba->pitch + std::size_t(x) * 4 + 3] > 8) {
                minX = std::min(minX, x), maxX = std::max(maxX, x);
                minY = std::min(minY, y), maxY = std::max(maxY, y);
            }
    Canvas::Bitmap bitmap;
    if (maxX >= minX)
        bitmap = Canvas::Bitmap::fromStraight(pixels + std::size_t(minY) * rgba->pitch + std::size_t(minX) * 4,
                                              maxX - minX + 1, maxY - minY + 1, rgba->pitch);
    SDL_FreeSurface(rgba);
    return bitmap;
}

} // namespace

GlyphCache::GlyphCache(std::string emojiFontPath, std::string iconFontPath)
    : emojiPath_(std::move(emojiFontPath)), iconPath_(std::move(iconFontPath))
{
}

GlyphCache::~GlyphCache()
{
    // The same lock that render holds around its SDL_ttf calls.
    std::lock_guard guard(SdlLock::get());
    for (TTF_Font* font : {emojiFont_, iconFont_})
        if (font)
            TTF_CloseFont(font);
}

char32_t GlyphCache::iconCodePoint(const std::string& name)
{
    for (const auto& [iconName, codePoint] : kIcons)
        if (name == iconName)
            return codePoint;
    return 0;
}

const Canvas::Bitmap* GlyphCache::emoji(const std::string& text)
{
    const std::u32string points = codePoints(text);
    if (points.empty())
        return nullptr;
    // A single code point goes down the glyph path, where the font can be asked whether it has it.
    // Longer sequences pass 0 and are rendered as a string. The "e:" prefix keeps emoji text apart
    // from an icon of the same spelling.
    return render(emojiFont_, emojiPath_, 109, "e:" + text, text, points.size() == 1 ? points[0] : 0);
}

const Canvas::Bitmap* GlyphCache::icon(const std::string& name)
{
    const char32_t codePoint = iconCodePoint(name);
    if (codePoint == 0)
        return nullptr;
    return render(iconFont_, iconPath_, 160, "i:" + name, std::string(), codePoint);
}

const Canvas::Bitmap* GlyphCache::render(TTF_Font*& font, const std::string& path, int pointSize,
                                         const std::string& key, const std::string& utf8, char32_t codePoint)
{
    // Held through the rendering as well, so two threads asking for the same key do not both
    // render it. Code that takes both locks must keep this order, or threads can deadlock.
    std::lock_guard cacheGuard(lock_);
    auto found = bitmaps_.find(key);
    if (found != bitmaps_.end())
        return &found->second;
    if (missing_.count(key))
        return nullptr;
    std::lock_guard sdlGuard(SdlLock::get());
    // The font is a reference to the member, so the opened handle is kept for later calls. If
    // opening fails it stays null, and the next new key tries again.
    if (!font)
        font = TTF_OpenFont(path.c_str(), pointSize);
    SDL_Surface* surface = nullptr;
    if (font && codePoint != 0 && TTF_GlyphIsProvided32(font, Uint32(codePoint)))
        surface = TTF_RenderGlyph32_Blended(font, Uint32(codePoint), SDL_Color{255, 255, 255, 255});
    else if (font && codePoint == 0 && !utf8.empty())
        surface = TTF_RenderUTF8_Blended(font, utf8.c_str(), SDL_Color{255, 255, 255, 255});
    Canvas::Bitmap bitmap;
    if (surface) {
        bitmap = trimmed(surface);
        SDL_FreeSurface(surface);
    }
    // Covers a font that did not open, a glyph it lacks and a picture with nothing visible.
    // Recording the key spares later calls the same attempt.
    if (bitmap.width == 0) {
        missing_[key] = true;
        return nullptr;
    }
    return &(bitmaps_[key] = std::move(bitmap));
}

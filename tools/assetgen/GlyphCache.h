#pragma once

#include "Canvas.h"

#include <map>
#include <mutex>
#include <string>

typedef struct _TTF_Font TTF_Font;

// Pictures from the two glyph fonts, rendered once and shared by every
// painter thread: colour emoji (at the emoji font's only bitmap strike, 109
// pixels, then scaled by the canvas) and white icon-font glyphs that the
// painter tints. Each bitmap is trimmed to its visible pixels so it fills
// the box it is drawn into.
class GlyphCache {
public:
    GlyphCache(std::string emojiFontPath, std::string iconFontPath);
    ~GlyphCache();
    GlyphCache(const GlyphCache&) = delete;
    GlyphCache& operator=(const GlyphCache&) = delete;

    // The emoji for UTF-8 text (variation selectors are dropped); null when
    // the font is missing or has no such picture.
    const Canvas::Bitmap* emoji(const std::string& text);
    // The icon of a name in the icon table; null for an unknown name.
    const Canvas::Bitmap* icon(const std::string& name);

    // The code point of an icon name, 0 when unknown.
    static char32_t iconCodePoint(const std::string& name);

private:
    const Canvas::Bitmap* render(TTF_Font*& font, const std::string& path, int pointSize, const std::string& key,
                                 const std::string& utf8, char32_t codePoint);

    std::string emojiPath_;
    std::string iconPath_;
    TTF_Font* emojiFont_ = nullptr;
    TTF_Font* iconFont_ = nullptr;
    std::mutex lock_;
    std::map<std::string, Canvas::Bitmap> bitmaps_;
    std::map<std::string, bool> missing_;
};

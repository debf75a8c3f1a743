/*
 * Draws text with SDL_ttf into a CPU image and makes that image the label's texture. Creation and
 * every setter that changes a value end in render, which starts from an empty label and rebuilds
 * everything. It splits the text at newlines, wraps it to the box, draws line by line and merges
 * the glyph coverage into the alpha of a white image. Layout is done in pixels; the content scale
 * converts from points on the way in and back on the way out.
 */
#include "engine/render/Label.h"

#include "engine/io/FileUtils.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TtfFontCache.h"
#include "engine/scene/Director.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace engine {

namespace {

float contentScale()
{
    float scale = Director::getInstance()->getContentScaleFactor();
    // render multiplies and divides by this, so a zero or negative factor becomes 1.
    return scale > 0 ? scale : 1;
}

int textWidth(TTF_Font* font, const std::string& text)
{
    // A failed measurement also gives 0, so wrapping treats such text as fitting.
    int w = 0, h = 0;
    if (text.empty() || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0)
        return 0;
    return w;
}

// Byte length of the UTF-8 sequence starting at text[i].
std::size_t charLength(const std::string& text, std::size_t i)
{
    // Counts the lead byte plus the continuation bytes (10xxxxxx) after it: C3 A9 gives 2. The
    // result is at least 1 even for malformed text, so callers that advance by it always move on.
    std::size_t n = 1;
    while (i + n < text.size() && (static_cast<unsigned char>(text[i + n]) & 0xC0) == 0x80)
        ++n;
    return n;
}

// Greedy word wrap of one paragraph; a word wider than the line is broken
// between characters.
void wrapParagraph(TTF_Font* font, const std::string& paragraph, int maxWidth, std::vector<std::string>& lines)
{
    std::string line;
    std::size_t start = 0;
    // With <=, an empty paragraph still gets one pass, and a trailing space yields a last empty
    // word. After the last word start is size + 1, which ends the loop.
    while (start <= paragraph.size()) {
        std::size_t end = paragraph.find(' ', start);
        if (end == std::string::npos)
            end = paragraph.size();
        std::string word = paragraph.substr(start, end - start);
        start = end + 1;
        std::string candidate = line.empty() ? word : line + " " + word;
        if (textWidth(font, candidate) <= maxWidth) {
            line = std::move(candidate);
            continue;
        }
        if (!line.empty())
            lines.push_back(std::move(line));
        // A moved-from string has no guaranteed content, so it is emptied explicitly.
        line.clear();
        // Refills the line character by character. If three characters fit, "abcdefgh" pushes
        // "abc" and "def" and leaves "gh" in line, where the next word may join it.
        for (std::size_t i = 0; i < word.size();) {
            std::size_t n = charLength(word, i);
            std::string longer = line + word.substr(i, n);
            // The empty test lets a character wider than the whole line stand alone instead of
            // pushing an empty line before it.
            if (!line.empty() && textWidth(font, longer) > maxWidth) {
                lines.push_back(std::move(line));
                line = word.substr(i, n);
            } else {
                line = std::move(longer);
            }
            i += n;
        }
    }
    // Pushed even when empty, so a blank paragraph keeps its height.
    lines.push_back(std::move(line));
}

std::vector<std::string> layoutLines(TTF_Font* font, const std::string& text, int maxWidth)
{
    // Ends up with at least one entry: empty text gives one empty line, and "a\n" gives "a" and an
    // empty line. A maxWidth of 0 turns wrapping off.
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        std::size_t end = text.find('\n', start);
        std::string paragraph = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (maxWidth > 0)
            wrapParagraph(font, paragraph, maxWidth, lines);
        else
            lines.push_back(std::move(paragraph));
        // Must leave before the increment below, since npos + 1 wraps to 0 and would start the
        // text again.
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return lines;
}

// Copies the coverage of one rendered line into a white RGBA image at
// (x, y), clipped to the image.
void blitLine(SDL_Surface* line, Image& image, int x, int y)
{
    SDL_LockSurface(line);
    const SDL_PixelFormat* f = line->format;
    for (int row = 0; row < line->h; ++row) {
        int ty = y + row;
        if (ty < 0 || ty >= image.height)
            continue;
        // pitch counts bytes and may include padding, so the row is found on a byte pointer before
        // the cast to 32-bit pixels.
        auto* src = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(line->pixels) +
                                                            static_cast<std::size_t>(line->pitch) * row);
        for (int col = 0; col < line->w; ++col) {
            int tx = x + col;
            if (tx < 0 || tx >= image.width)
                continue;
            auto alpha = static_cast<std::uint8_t>((src[col] & f->Amask) >> f->Ashift);
            std::uint8_t& dst = image.pixels[(static_cast<std::size_t>(ty) * image.width + tx) * 4 + 3];
            // Keeps the stronger coverage, so the transparent part of a line's surface cannot
            // erase a neighbouring line it overlaps: 200 under 40 stays 200.
            dst = std::max(dst, alpha);
        }
    }
    SDL_UnlockSurface(line);
}

} // namespace

Label* Label::create()
{
    auto* label = new Label();
    if (!label->init()) {
        delete label;
        return nullptr;
    }
    label->autorelease();
    return label;
}

Label* Label::create(const std::string& text, const std::string& fontFile, float fontSize, const Size& dimensions,
                     TextHAlignment hAlignment, TextVAlignment vAlignment)
{
    auto* label = new Label();
    if (!label->initWithString(text, fontFile, fontSize, dimensions, hAlignment, vAlignment)) {
        delete label;
        return nullptr;
    }
    label->autorelease();
    return label;
}

bool Label::initWithString(const std::string& text, const std::string& fontFile, float fontSize,
                           const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment)
{
    // The fields below are assigned directly rather than through the setters, so the text is
    // rendered once. A missing font does not fail creation; it leaves a label without a texture.
    if (!init())
        return false;
    text_ = text;
    fontFile_ = fontFile;
    fontSize_ = fontSize;
    dimensions_ = dimensions;
    hAlignment_ = hAlignment;
    vAlignment_ = vAlignment;
    render();
    return true;
}

void Label::setString(const std::string& text)
{
    // An equal value skips the whole rebuild, as in the other setters.
    if (text == text_)
        return;
    text_ = text;
    render();
}

void Label::setFontName(const std::string& fontFile)
{
    if (fontFile == fontFile_)
        return;
    fontFile_ = fontFile;
    render();
}

void Label::setFontSize(float points)
{
    if (points == fontSize_)
        return;
    fontSize_ = points;
    render();
}

void Label::setDimensions(const Size& dimensions)
{
    // A width or height of zero or less means that axis takes its size from the text.
    if (dimensions == dimensions_)
        return;
    dimensions_ = dimensions;
    render();
}

void Label::setHorizontalAlignment(TextHAlignment alignment)
{
    if (alignment == hAlignment_)
        return;
    hAlignment_ = alignment;
    render();
}

void Label::setVerticalAlignment(TextVAlignment alignment)
{
    if (alignment == vAlignment_)
        return;
    vAlignment_ = alignment;
    render();
}

void Label::render()
{
    ++renderCount_;
    lineCount_ = 0;
    // Cleared first, so each early return below leaves no stale texture or line count, just a
    // rectangle of the requested box.
    setTexture(nullptr);
    setTextureRect(Rect(Point(), Size(std::max(0.0f, dimensions_.width), std::max(0.0f, dimensions_.height))));
    if (text_.empty() || fontFile_.empty())
        return;

    std::string path = fontFile_.front() == '/' ? fontFile_ : FileUtils::getInstance()->fullPathForFilename(fontFile_);
    if (path.empty()) {
        std::fprintf(stderr, "Label: font %s not found\n", fontFile_.c_str());
        return;
    }
    float scale = contentScale();
    // Rounded to whole pixels: 12.4 points at scale 2 give 25. Zero or negative sizes become 1.
    int pixelSize = std::clamp(static_cast<int>(std::lround(fontSize_ * scale)), 1, 4096);
    TTF_Font* font = TtfFontCache::getInstance()->font(path, pixelSize);
    if (!font)
        return;

    // Rounded up so the image is never smaller than the box; 0 stands for no fixed width.
    int boxWidth = dimensions_.width > 0 ? static_cast<int>(std::ceil(dimensions_.width * scale)) : 0;
    int boxHeight = dimensions_.height > 0 ? static_cast<int>(std::ceil(dimensions_.height * scale)) : 0;
    std::vector<std::string> lines = layoutLines(font, text_, boxWidth);
    int lineSkip = TTF_FontLineSkip(font);
    // The last line adds its full height instead of a skip: three lines with skip 20 and height 18
    // take 58 pixels.
    int blockHeight = static_cast<int>(lines.size() - 1) * lineSkip + TTF_FontHeight(font);
    int widest = 0;
    for (const std::string& line : lines)
        widest = std::max(widest, textWidth(font, line));
    int width = boxWidth > 0 ? boxWidth : widest;
    int height = boxHeight > 0 ? boxHeight : blockHeight;
    // Reached with no box width and nothing but line breaks in the text, for example.
    if (width <= 0 || height <= 0)
        return;
    if (width > static_cast<int>(Image::kMaxDimension) || height > static_cast<int>(Image::kMaxDimension)) {
        std::fprintf(stderr, "Label: text of %dx%d pixels is too large to render\n", width, height);
        return;
    }

    Image image;
    image.width = width;
    image.height = height;
    // White with zero alpha, so filtering at glyph edges does not darken.
    image.pixels.assign(static_cast<std::size_t>(width) * height * 4, 255);
    for (std::size_t i = 3; i < image.pixels.size(); i += 4)
        image.pixels[i] = 0;
    // Text taller than the box gives a negative top when centred or bottom-aligned: 80 pixels in
    // 50 give -15 or -30. blitLine clips what falls outside.
    int top = vAlignment_ == TextVAlignment::Top      ? 0
              : vAlignment_ == TextVAlignment::Center ? (height - blockHeight) / 2
                                                      : height - blockHeight;
    const SDL_Color white = {255, 255, 255, 255};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Nothing to draw, but the line keeps its slot because positions come from the index i.
        if (lines[i].empty())
            continue;
        SDL_Surface* surface = TTF_RenderUTF8_Blended(font, lines[i].c_str(), white);
        if (!surface)
            continue;
        int x = hAlignment_ == TextHAlignment::Left     ? 0
                : hAlignment_ == TextHAlignment::Center ? (width - surface->w) / 2
                                                        : width - surface->w;
        blitLine(surface, image, x, top + static_cast<int>(i) * lineSkip);
        SDL_FreeSurface(surface);
    }
    lineCount_ = lines.size();

    // A fixed axis keeps its exact size in points, not the rounded-up pixels. A measured axis is
    // converted back: 150 pixels at scale 2 give 75 points.
    Size size = dimensions_.width > 0 && dimensions_.height > 0
                    ? dimensions_
                    : Size(dimensions_.width > 0 ? dimensions_.width : width / scale,
                           dimensions_.height > 0 ? dimensions_.height : height / scale);
    setTexture(Texture2D::createWithImage(std::move(image)));
    setTextureRect(Rect(Point(), size));
}

} // namespace engine

#pragma once

#include "engine/base/Size.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextAlignment.h"

#include <string>

namespace engine {

// Text rendered with a TrueType font into a texture and shown as a sprite.
// Sizes are in points (the font is rasterised at points × the content scale
// factor). Without dimensions the content size is the rendered text; with
// dimensions the text is word-wrapped to their width (a zero width: no
// wrapping; a zero height: as high as the text) and aligned inside them.
// The texture is rendered again only when the text, font, size, dimensions
// or alignment change; colour and opacity only tint it. setTextureRect shows
// part of the text (reset by the next render).
class Label : public Sprite {
public:
    static Label* create();
    static Label* create(const std::string& text, const std::string& fontFile, float fontSize,
                         const Size& dimensions = Size(), TextHAlignment hAlignment = TextHAlignment::Center,
                         TextVAlignment vAlignment = TextVAlignment::Top);
    virtual bool initWithString(const std::string& text, const std::string& fontFile, float fontSize,
                                const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment);

    virtual void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    void setFontName(const std::string& fontFile);
    const std::string& getFontName() const { return fontFile_; }
    void setFontSize(float points);
    float getFontSize() const { return fontSize_; }
    void setDimensions(const Size& dimensions);
    const Size& getDimensions() const { return dimensions_; }
    void setHorizontalAlignment(TextHAlignment alignment);
    TextHAlignment getHorizontalAlignment() const { return hAlignment_; }
    void setVerticalAlignment(TextVAlignment alignment);
    TextVAlignment getVerticalAlignment() const { return vAlignment_; }

    // Lines of the current rendering after wrapping.
    std::size_t getLineCount() const { return lineCount_; }
    // How many times the text was rasterised (each a new texture).
    unsigned getRenderCount() const { return renderCount_; }

protected:
    Label() = default;

private:
    void render();

    std::string text_;
    std::string fontFile_;
    float fontSize_ = 0;
    Size dimensions_;
    TextHAlignment hAlignment_ = TextHAlignment::Center;
    TextVAlignment vAlignment_ = TextVAlignment::Top;
    std::size_t lineCount_ = 0;
    unsigned renderCount_ = 0;
};

} // namespace engine

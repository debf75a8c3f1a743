#pragma once

#include <map>
#include <string>
#include <utility>

struct _TTF_Font;

namespace engine {

// TrueType fonts opened through SDL_ttf, each (file, pixel size) once for
// the life of the process. A font that cannot be opened is remembered as
// missing, so it is reported once.
class TtfFontCache {
public:
    static TtfFontCache* getInstance();

    // fullPath: an existing font file; null when it cannot be opened.
    _TTF_Font* font(const std::string& fullPath, int pixelSize);
    void closeAll();

private:
    TtfFontCache() = default;
    ~TtfFontCache();

    bool initialised_ = false;
    std::map<std::pair<std::string, int>, _TTF_Font*> fonts_;
};

} // namespace engine

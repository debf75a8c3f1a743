/*
 * Turns sprite-sheet property lists into named frames and keeps them for lookup. Loading a sheet
 * finds its texture, reads each description into pixel measures, drops those that are malformed or
 * reach outside the texture, and stores the rest. Two maps work together: one owns the frames by
 * name, the other records which frames each sheet put in. The removal paths update both, so that a
 * sheet which lost a frame is read again on the next request.
 */
#include "engine/render/SpriteFrameCache.h"

#include "engine/io/FileUtils.h"
#include "engine/io/PlistReader.h"
#include "engine/render/TextureCache.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace engine {

namespace {

// Reads the numbers of a "{{x,y},{w,h}}" or "{x,y}" string; false unless
// exactly `count` finite numbers are found.
bool parseNumbers(const PlistValue* value, float* out, int count)
{
    if (!value || !value->isString())
        return false;
    const char* p = value->asString().c_str();
    int found = 0;
    while (*p) {
        // Separators are skipped wherever they stand and nesting is not checked: "{{2,3},{30,40}}"
        // and "2 3 30 40" both give 2, 3, 30 and 40.
        if (*p == '{' || *p == '}' || *p == ',' || *p == ' ' || *p == '\t') {
            ++p;
            continue;
        }
        char* end = nullptr;
        float number = std::strtof(p, &end);
        // end == p means no number starts here. The count test stops a surplus number before it is
        // written past the end of out, and isfinite turns away the "inf" and "nan" that strtof
        // accepts.
        if (end == p || found == count || !std::isfinite(number))
            return false;
        out[found++] = number;
        p = end;
    }
    return found == count;
}

// Parses into a local array because parseNumbers may fail after writing some numbers; rect is
// assigned only when all four were read.
bool readRect(const PlistValue* value, Rect& rect)
{
    float n[4];
    if (!parseNumbers(value, n, 4))
        return false;
    rect = Rect(n[0], n[1], n[2], n[3]);
    return true;
}

bool readPoint(const PlistValue* value, Point& point)
{
    float n[2];
    if (!parseNumbers(value, n, 2))
        return false;
    point = Point(n[0], n[1]);
    return true;
}

bool readSize(const PlistValue* value, Size& size)
{
    float n[2];
    if (!parseNumbers(value, n, 2))
        return false;
    size = Size(n[0], n[1]);
    return true;
}

// ok is cleared on failure but never set to true, so one flag can gather the result of several
// calls. A missing key yields 0.
float readNumber(const PlistValue& frame, const char* key, bool& ok)
{
    const PlistValue* value = frame.find(key);
    if (!value || !(value->isNumber() || value->isString())) {
        ok = false;
        return 0;
    }
    double number = value->asReal();
    if (!std::isfinite(number))
        ok = false;
    return static_cast<float>(number);
}

// rect holds the upright width and height even when rotated is set; fitsTexture swaps them to get
// the area covered in the texture.
struct FrameData {
    Rect rect;
    bool rotated = false;
    Point offset;
    Size originalSize;
};

// One frame description in any layout, in texture pixels.
bool readFrame(const PlistValue& frame, FrameData& data)
{
    if (!frame.isDict())
        return false;
    bool ok = true;
    // The layout is told by the key that holds the rect. Offset, rotation and source size may be
    // absent and then keep FrameData's defaults, but an offset or size that is present and
    // malformed fails the whole frame.
    if (frame.find("textureRect")) {
        ok = readRect(frame.find("textureRect"), data.rect);
        if (const PlistValue* offset = frame.find("spriteOffset"))
            ok = ok && readPoint(offset, data.offset);
        if (const PlistValue* rotated = frame.find("textureRotated"))
            data.rotated = rotated->asBool();
        if (const PlistValue* source = frame.find("spriteSourceSize"))
            ok = ok && readSize(source, data.originalSize);
    } else if (frame.find("frame")) {
        ok = readRect(frame.find("frame"), data.rect);
        if (const PlistValue* offset = frame.find("offset"))
            ok = ok && readPoint(offset, data.offset);
        if (const PlistValue* rotated = frame.find("rotated"))
            data.rotated = rotated->asBool();
        if (const PlistValue* source = frame.find("sourceSize"))
            ok = ok && readSize(source, data.originalSize);
    } else {
        data.rect = Rect(readNumber(frame, "x", ok), readNumber(frame, "y", ok), readNumber(frame, "width", ok),
                         readNumber(frame, "height", ok));
        // These pairs are optional, so they get flags of their own and leave ok alone. Half a pair
        // is dropped: offsetX = 3 without offsetY gives (0,0), not (3,0).
        bool hasOffset = true, hasOriginal = true;
        data.offset = Point(readNumber(frame, "offsetX", hasOffset), readNumber(frame, "offsetY", hasOffset));
        data.originalSize =
            Size(readNumber(frame, "originalWidth", hasOriginal), readNumber(frame, "originalHeight", hasOriginal));
        if (!hasOffset)
            data.offset = Point();
        if (!hasOriginal)
            data.originalSize = Size();
    }
    // A missing or too small source size means the frame was not trimmed.
    if (data.originalSize.width < data.rect.size.width || data.originalSize.height < data.rect.size.height)
        data.originalSize = data.rect.size;
    return ok;
}

// A 30 × 40 rect at x = 90 ends at 120 and fits a texture 128 pixels wide; rotated, it covers 40
// pixels across, ends at 130 and is refused. Empty rects are refused too.
bool fitsTexture(const FrameData& data, const Texture2D& texture)
{
    const Rect& r = data.rect;
    float w = data.rotated ? r.size.height : r.size.width;
    float h = data.rotated ? r.size.width : r.size.height;
    return r.origin.x >= 0 && r.origin.y >= 0 && r.size.width > 0 && r.size.height > 0 &&
           r.origin.x + w <= static_cast<float>(texture.getPixelsWide()) &&
           r.origin.y + h <= static_cast<float>(texture.getPixelsHigh());
}

// Keeps the trailing slash so that a file name can be appended directly: "ui/menu.plist" gives
// "ui/", and "menu.plist" gives "".
std::string directoryOf(const std::string& path)
{
    auto slash = path.rfind('/');
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

// The texture file a sheet names, or the plist's own name with a texture
// extension; "" when none is found.
std::string textureNameFor(const std::string& plistName, const PlistValue& sheet)
{
    const PlistValue* metadata = sheet.find("metadata");
    // The order matters: the first key with a non-empty string wins. The name is taken relative to
    // the plist's directory.
    for (const char* key : {"realTextureFileName", "textureFileName"}) {
        const PlistValue* name = metadata ? metadata->find(key) : nullptr;
        if (name && name->isString() && !name->asString().empty())
            return directoryOf(plistName) + name->asString();
    }
    std::string stem = plistName;
    if (stem.size() > 6 && stem.compare(stem.size() - 6, 6, ".plist") == 0)
        stem.resize(stem.size() - 6);
    for (const char* extension : {".png", ".pvr.ccz"}) {
        std::string candidate = stem + extension;
        if (!FileUtils::getInstance()->fullPathForFilename(candidate).empty())
            return candidate;
    }
    // With neither file found the ".png" name is still returned, which gives the caller a name to
    // put in its log line if loading fails.
    return stem + ".png";
}

} // namespace

SpriteFrameCache* SpriteFrameCache::getInstance()
{
    static SpriteFrameCache instance;
    return &instance;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plistName)
{
    // Tested before anything is read, so asking again for a loaded sheet costs one lookup and
    // leaves its frames as they are.
    if (isSheetLoaded(plistName))
        return true;
    auto sheet = PlistReader::readFile(plistName);
    if (!sheet)
        return false;
    std::string textureName = textureNameFor(plistName, *sheet);
    Texture2D* texture = TextureCache::getInstance()->addImage(textureName);
    if (!texture) {
        std::fprintf(stderr, "SpriteFrameCache: %s: texture %s cannot be loaded\n", plistName.c_str(),
                     textureName.c_str());
        return false;
    }
    return addSpriteFramesWithDictionary(*sheet, texture, plistName);
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plistName, const std::string& textureName)
{
    if (isSheetLoaded(plistName))
        return true;
    Texture2D* texture = TextureCache::getInstance()->addImage(textureName);
    return texture && addSpriteFramesWithFile(plistName, texture);
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plistName, Texture2D* texture)
{
    if (isSheetLoaded(plistName))
        return true;
    auto sheet = PlistReader::readFile(plistName);
    return sheet && addSpriteFramesWithDictionary(*sheet, texture, plistName);
}

bool SpriteFrameCache::addSpriteFramesWithDictionary(const PlistValue& sheet, Texture2D* texture,
                                                     const std::string& sheetKey)
{
    const PlistValue* frames = sheet.find("frames");
    if (!texture || !frames || !frames->isDict()) {
        std::fprintf(stderr, "SpriteFrameCache: %s: no \"frames\" dictionary or no texture\n", sheetKey.c_str());
        return false;
    }
    // Done only after the checks above, so an unusable sheet leaves the frames of an earlier load
    // under this key in place. There is no early return for a loaded key here: calling this
    // directly replaces the sheet.
    removeSpriteFramesFromFile(sheetKey);
    // The entry is made even if every frame ends up skipped, so such a sheet still counts as
    // loaded.
    auto& added = sheets_[sheetKey];
    std::size_t skipped = 0;
    for (const auto& [name, description] : frames->asDict()) {
        FrameData data;
        if (!readFrame(description, data) || !fitsTexture(data, *texture)) {
            ++skipped;
            continue;
        }
        SpriteFrame* frame =
            SpriteFrame::createWithPixels(texture, data.rect, data.rotated, data.offset, data.originalSize);
        // frames_ holds the owning reference and replaces an earlier frame of that name. The
        // sheet's list gets a bare pointer that keeps nothing alive: use it for comparison, do not
        // dereference it.
        frames_[name] = frame;
        added.emplace_back(name, frame);
    }
    if (skipped > 0)
        std::fprintf(stderr, "SpriteFrameCache: %s: %zu damaged or out-of-texture frames skipped\n", sheetKey.c_str(),
                     skipped);
    return true;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name)
{
    // A null frame is ignored, which keeps the entries of frames_ non-null; the removal code
    // dereferences them unchecked. The frame joins no sheet's list.
    if (frame)
        frames_[name] = frame;
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const
{
    auto it = frames_.find(name);
    // The pointer is borrowed from the cache: a caller that keeps it across removals must hold its
    // own reference.
    return it == frames_.end() ? nullptr : it->second.get();
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name)
{
    frames_.erase(name);
    forgetIncompleteSheets();
}

void SpriteFrameCache::forgetIncompleteSheets()
{
    // A sheet is complete while each name in its list still maps to the very frame it added. A
    // name that is gone or now maps to another frame drops the sheet's record, but its remaining
    // frames stay available by name.
    std::erase_if(sheets_, [this](const auto& sheet) {
        for (const auto& [name, frame] : sheet.second) {
            auto it = frames_.find(name);
            if (it == frames_.end() || it->second.get() != frame)
                return true;
        }
        return false;
    });
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plistName)
{
    auto sheet = sheets_.find(plistName);
    if (sheet == sheets_.end())
        return;
    // A later sheet may have replaced a frame of the same name; that one stays.
    for (const auto& [name, frame] : sheet->second)
        if (auto it = frames_.find(name); it != frames_.end() && it->second.get() == frame)
            frames_.erase(it);
    sheets_.erase(sheet);
}

void SpriteFrameCache::removeSpriteFramesFromTexture(Texture2D* texture)
{
    std::erase_if(frames_, [texture](const auto& entry) { return entry.second->getTexture() == texture; });
    forgetIncompleteSheets();
}

void SpriteFrameCache::removeSpriteFrames()
{
    // Both maps go together: with sheets_ left filled, isSheetLoaded would still answer true and
    // the frames would not be read again.
    frames_.clear();
    sheets_.clear();
}

void SpriteFrameCache::removeUnusedSpriteFrames()
{
    // A count of 1 is the cache's own reference. A frame stored under two names counts at least 2
    // and therefore stays.
    std::erase_if(frames_, [](const auto& entry) { return entry.second->referenceCount() == 1; });
    forgetIncompleteSheets();
}

} // namespace engine

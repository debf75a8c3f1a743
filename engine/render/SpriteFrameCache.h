#pragma once

#include "engine/base/RefPtr.h"
#include "engine/render/SpriteFrame.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class PlistValue;

// Sprite frames by name, most of them read from sprite-sheet property
// lists: a "frames" dictionary from frame name to frame description in any
// of the usual layouts (formats 0 to 3), and an optional "metadata"
// dictionary naming the texture file. Frames that do not fit their texture
// are skipped with a log line; a sheet whose plist or texture cannot be read
// adds nothing.
class SpriteFrameCache {
public:
    static SpriteFrameCache* getInstance();

    // The texture is "metadata"."textureFileName" next to the plist or, without
    // one, the plist's name with ".png" (then ".pvr.ccz") for ".plist".
    bool addSpriteFramesWithFile(const std::string& plistName);
    bool addSpriteFramesWithFile(const std::string& plistName, const std::string& textureName);
    bool addSpriteFramesWithFile(const std::string& plistName, Texture2D* texture);
    // A sheet already read; sheetKey is what removeSpriteFramesFromFile takes.
    bool addSpriteFramesWithDictionary(const PlistValue& sheet, Texture2D* texture, const std::string& sheetKey);

    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    bool isSheetLoaded(const std::string& plistName) const { return sheets_.contains(plistName); }

    void removeSpriteFrameByName(const std::string& name);
    // Removes the frames the sheet added (and that still come from it).
    void removeSpriteFramesFromFile(const std::string& plistName);
    void removeSpriteFramesFromTexture(Texture2D* texture);
    void removeSpriteFrames();
    // Drops frames nothing else holds.
    void removeUnusedSpriteFrames();
    std::size_t frameCount() const { return frames_.size(); }

private:
    SpriteFrameCache() = default;
    // A sheet that lost a frame counts as not loaded, so adding it again
    // reads it again.
    void forgetIncompleteSheets();

    std::unordered_map<std::string, RefPtr<SpriteFrame>> frames_;
    // Sheet key → the frames it added, by name and frame.
    std::unordered_map<std::string, std::vector<std::pair<std::string, SpriteFrame*>>> sheets_;
};

} // namespace engine

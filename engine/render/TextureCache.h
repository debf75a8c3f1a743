#pragma once

#include "engine/base/RefPtr.h"
#include "engine/render/Texture2D.h"

#include <string>
#include <unordered_map>

namespace engine {

// Textures loaded from files, keyed by their full path, so the same file
// found under two names is loaded once. A file that cannot be found or
// decoded caches nothing and yields null.
class TextureCache {
public:
    static TextureCache* getInstance();

    // An asset name (looked up through FileUtils) or a full path of an
    // existing file.
    Texture2D* addImage(const std::string& nameOrFullPath);
    // The cached texture for a name or full path, without loading.
    Texture2D* getTextureForKey(const std::string& nameOrFullPath) const;
    void removeTextureForKey(const std::string& nameOrFullPath);
    void removeTexture(Texture2D* texture);
    void removeAllTextures();
    // Drops textures nothing else holds.
    void removeUnusedTextures();
    std::size_t textureCount() const { return textures_.size(); }

private:
    TextureCache() = default;
    // The key a name is cached under, or "" when it resolves to no file.
    std::string keyFor(const std::string& nameOrFullPath) const;

    std::unordered_map<std::string, RefPtr<Texture2D>> textures_;
};

} // namespace engine

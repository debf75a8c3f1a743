#pragma once

#include "engine/base/RefPtr.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"

#include <future>
#include <optional>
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
    // Reads the file now and decodes it on a worker thread, so that the
    // addImage that follows finds the pixels ready, or waits only for the
    // rest of the decode; only the upload is then left to it. For a big
    // picture needed a frame or two later, while this one still draws.
    // Nothing happens for a file that is cached, being decoded or missing.
    void prefetchImage(const std::string& nameOrFullPath);
    // The cached texture for a name or full path, without loading.
    Texture2D* getTextureForKey(const std::string& nameOrFullPath) const;
    // The removals also drop decodes started for the same files, waiting
    // for those still running.
    void removeTextureForKey(const std::string& nameOrFullPath);
    void removeTexture(Texture2D* texture);
    void removeAllTextures();
    // Drops textures nothing else holds, and decodes not yet claimed.
    void removeUnusedTextures();
    std::size_t textureCount() const { return textures_.size(); }

private:
    TextureCache() = default;
    // The key a name is cached under, or "" when it resolves to no file.
    std::string keyFor(const std::string& nameOrFullPath) const;

    std::unordered_map<std::string, RefPtr<Texture2D>> textures_;
    // Decodes started by prefetchImage and not yet claimed, by key.
    std::unordered_map<std::string, std::future<std::optional<Image>>> prefetches_;
};

} // namespace engine

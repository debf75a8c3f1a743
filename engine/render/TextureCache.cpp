/*
 * Loads image files into textures and shares each one by its resolved path, with an optional head
 * start on the decoding. keyFor turns a name into the path that indexes both maps, finished
 * textures and decodes in flight. prefetchImage starts a decode on a worker; addImage claims it or
 * decodes on the spot, then creates the texture on the calling thread. The maps have no lock, so
 * calls belong on one thread.
 */
#include "engine/render/TextureCache.h"

#include "engine/io/FileUtils.h"

#include <cstdio>
#include <span>
#include <utility>
#include <vector>

namespace engine {

TextureCache* TextureCache::getInstance()
{
    static TextureCache instance;
    return &instance;
}

std::string TextureCache::keyFor(const std::string& nameOrFullPath) const
{
    if (nameOrFullPath.empty())
        return "";
    if (nameOrFullPath.front() == '/')
        return nameOrFullPath;
    return FileUtils::getInstance()->fullPathForFilename(nameOrFullPath);
}

Texture2D* TextureCache::addImage(const std::string& nameOrFullPath)
{
    std::string key = keyFor(nameOrFullPath);
    if (key.empty()) {
        std::fprintf(stderr, "TextureCache: %s not found\n", nameOrFullPath.c_str());
        return nullptr;
    }
    if (auto it = textures_.find(key); it != textures_.end())
        return it->second.get();
    std::optional<Image> image;
    // get() waits for the worker if it is still decoding and works once per future, so the entry
    // is erased here whether or not the decode succeeded.
    if (auto prefetch = prefetches_.find(key); prefetch != prefetches_.end()) {
        image = prefetch->second.get();
        prefetches_.erase(prefetch);
    } else {
        auto bytes = FileUtils::getInstance()->getDataFromFile(key);
        if (!bytes)
            return nullptr;
        image = Image::decode(std::span<const std::uint8_t>(*bytes), key);
    }
    if (!image)
        return nullptr;
    Texture2D* texture = Texture2D::createWithImage(std::move(*image));
    if (texture)
        textures_[key] = texture;
    return texture;
}

void TextureCache::prefetchImage(const std::string& nameOrFullPath)
{
    const std::string key = keyFor(nameOrFullPath);
    if (key.empty() || textures_.contains(key) || prefetches_.contains(key))
        return;
    // The file is read here: only the decoding, which touches nothing
    // shared, runs on the worker.
    std::optional<std::vector<std::uint8_t>> bytes = FileUtils::getInstance()->getDataFromFile(key);
    if (!bytes)
        return;
    // The lambda owns the key and the bytes, since it outlives this call. Destroying a future from
    // std::async blocks until its task ends, which is why erasing an entry waits.
    prefetches_.emplace(key, std::async(std::launch::async, [key, bytes = std::move(*bytes)] {
                            return Image::decode(std::span<const std::uint8_t>(bytes), key);
                        }));
}

Texture2D* TextureCache::getTextureForKey(const std::string& nameOrFullPath) const
{
    // The text as given is tried first, which spares the file lookup when it is already a key.
    if (auto it = textures_.find(nameOrFullPath); it != textures_.end())
        return it->second.get();
    auto it = textures_.find(keyFor(nameOrFullPath));
    return it == textures_.end() ? nullptr : it->second.get();
}

void TextureCache::removeTextureForKey(const std::string& nameOrFullPath)
{
    // A file is either cached or being decoded, never both.
    auto remove = [this](const std::string& key) { return textures_.erase(key) + prefetches_.erase(key) > 0; };
    if (!remove(nameOrFullPath))
        remove(keyFor(nameOrFullPath));
}

void TextureCache::removeTexture(Texture2D* texture)
{
    std::erase_if(textures_, [texture](const auto& entry) { return entry.second.get() == texture; });
}

void TextureCache::removeAllTextures()
{
    textures_.clear();
    prefetches_.clear();
}

void TextureCache::removeUnusedTextures()
{
    // A count of 1 is the cache's own reference. Entries are never null, because addImage stores
    // only textures that were created.
    std::erase_if(textures_, [](const auto& entry) { return entry.second->referenceCount() == 1; });
    prefetches_.clear();
}

} // namespace engine

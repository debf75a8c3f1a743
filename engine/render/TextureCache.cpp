#include "engine/render/TextureCache.h"

#include "engine/io/FileUtils.h"

#include <cstdio>
#include <span>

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
    auto bytes = FileUtils::getInstance()->getDataFromFile(key);
    if (!bytes)
        return nullptr;
    auto image = Image::decode(std::span<const std::uint8_t>(*bytes), key);
    if (!image)
        return nullptr;
    Texture2D* texture = Texture2D::createWithImage(std::move(*image));
    if (texture)
        textures_[key] = texture;
    return texture;
}

Texture2D* TextureCache::getTextureForKey(const std::string& nameOrFullPath) const
{
    if (auto it = textures_.find(nameOrFullPath); it != textures_.end())
        return it->second.get();
    auto it = textures_.find(keyFor(nameOrFullPath));
    return it == textures_.end() ? nullptr : it->second.get();
}

void TextureCache::removeTextureForKey(const std::string& nameOrFullPath)
{
    if (textures_.erase(nameOrFullPath) == 0)
        textures_.erase(keyFor(nameOrFullPath));
}

void TextureCache::removeTexture(Texture2D* texture)
{
    std::erase_if(textures_, [texture](const auto& entry) { return entry.second.get() == texture; });
}

void TextureCache::removeAllTextures() { textures_.clear(); }

void TextureCache::removeUnusedTextures()
{
    std::erase_if(textures_, [](const auto& entry) { return entry.second->referenceCount() == 1; });
}

} // namespace engine

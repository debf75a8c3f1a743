/*
 * Loads the picture that belongs to a symbol type and keeps the sprite's type and tag in step.
 * Both creation and a later change of image find the file through baseName and record the type
 * through setType. changeToTarget is the callback that empties a segment once its fade is over.
 */
#include "dancing/DancingSymbolSprite.h"

#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

#include <array>
#include <string>

namespace {

// By type; the missed type has no picture.
constexpr std::array<const char*, 7> kBaseNames = {
    "Rhythm/left", "Rhythm/middle", "Rhythm/right", "Rhythm/hat", "Gun Chamber/GunChamber", "Rhythm/clear", nullptr,
};

} // namespace

const char* DancingSymbolSprite::baseName(SymbolType type)
{
    // A negative type becomes a huge index, so the single comparison below refuses both ends.
    const auto index = static_cast<std::size_t>(type);
    return index < kBaseNames.size() ? kBaseNames[index] : nullptr;
}

DancingSymbolSprite* DancingSymbolSprite::create(SymbolType type, bool pad)
{
    const char* base = baseName(type);
    if (!base)
        return nullptr;
    auto* sprite = new DancingSymbolSprite();
    if (!sprite->initWithFile(std::string(base) + (pad ? "Pad.png" : ".png"))) {
        delete sprite;
        return nullptr;
    }
    sprite->autorelease();
    sprite->setType(type);
    return sprite;
}

void DancingSymbolSprite::changeToTarget(engine::Ref* object)
{
    if (auto* sprite = dynamic_cast<DancingSymbolSprite*>(object))
        sprite->changeSymbolImage(SymbolTypeClear);
}

void DancingSymbolSprite::setType(SymbolType type)
{
    type_ = type;
    setTag(type);
}

void DancingSymbolSprite::changeSymbolImage(SymbolType type)
{
    const char* base = baseName(type);
    // A type without a picture changes neither the image nor the type.
    if (!base)
        return;
    if (engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(std::string(base) + ".png")) {
        setTexture(texture);
        const engine::Size size = texture->getContentSize();
        setTextureRect(engine::Rect(0, 0, size.width, size.height));
    }
    // Taken even when the image failed to load, since the spinner judges by type and not by
    // picture.
    setType(type);
}

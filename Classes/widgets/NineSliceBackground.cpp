/*
 * Loads the texture first, because its size decides where the stretching middle lies.
 */
#include "widgets/NineSliceBackground.h"

#include "engine/render/NineSliceSprite.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

engine::NineSliceSprite* NineSliceBackground::create(const std::string& file)
{
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(file);
    if (!texture)
        return nullptr;
    const engine::Size size = texture->getContentSize();
    // For a 100 × 60 image the rectangle starts at (49, 29).
    return engine::NineSliceSprite::create(file, engine::Rect(size.width / 2 - 1, size.height / 2 - 1, 2, 2));
}

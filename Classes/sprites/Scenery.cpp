/*
 * Places a picture as a child sprite and stretches it over a given area.
 */
#include "sprites/Scenery.h"

#include "engine/render/Sprite.h"

engine::Sprite* Scenery::add(engine::Node* parent, const char* image, const engine::Point& origin,
                             const engine::Size& area)
{
    engine::Sprite* sprite = parent ? engine::Sprite::create(image) : nullptr;
    if (!sprite)
        return nullptr;
    // With the anchor at the bottom left, scaling grows the picture up and right from origin.
    sprite->setAnchorPoint({0, 0});
    sprite->setPosition(origin);
    stretch(sprite, sprite->getContentSize(), area);
    parent->addChild(sprite);
    return sprite;
}

void Scenery::stretch(engine::Sprite* sprite, const engine::Size& picture, const engine::Size& area)
{
    if (!sprite || picture.width <= 0 || picture.height <= 0)
        return;
    // The axes scale separately: a 200 × 100 picture over 400 × 300 gets 2 and 3, so proportions
    // may change.
    sprite->setScaleX(area.width / picture.width);
    sprite->setScaleY(area.height / picture.height);
}

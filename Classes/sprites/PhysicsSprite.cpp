/*
 * Creates autoreleased image sprites; a null file name is refused before initWithFile runs.
 */
#include "sprites/PhysicsSprite.h"

PhysicsSprite* PhysicsSprite::create(const char* fileName)
{
    auto* sprite = new PhysicsSprite();
    if (!fileName || !sprite->initWithFile(fileName)) {
        delete sprite;
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
}

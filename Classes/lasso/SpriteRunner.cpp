/*
 * Pairs an animal with a duration in an autoreleased object, whose RefPtr keeps the animal alive
 * while it is passed on.
 */
#include "lasso/SpriteRunner.h"

#include "lasso/LassoSprite.h"

SpriteRunner* SpriteRunner::create(LassoSprite* sprite, float duration)
{
    auto* runner = new SpriteRunner(sprite, duration);
    runner->autorelease();
    return runner;
}

SpriteRunner::SpriteRunner(LassoSprite* sprite, float duration) : sprite_(sprite), duration_(duration) {}

void SpriteRunner::setSprite(LassoSprite* sprite)
{
    sprite_ = sprite;
}

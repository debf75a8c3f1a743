/*
 * Makes an autoreleased lasso loop, or returns null when init fails.
 */
#include "lasso/LassoLoopSprite.h"

LassoLoopSprite* LassoLoopSprite::create(bool big)
{
    auto* loop = new LassoLoopSprite();
    if (!loop->init()) {
        delete loop;
        return nullptr;
    }
    loop->setBig(big);
    loop->autorelease();
    return loop;
}

/*
 * Draws one building of the town's strip from two sprites stacked at the cell's centre. setLevel
 * picks the pictures for an open or a locked level and hands them to setSpriteAndAnimation, which
 * sizes the cell to the picture; setContentSize then puts both sprites back in the middle.
 */
#include "menus/LevelsMenuCell.h"

#include "model/Level.h"
#include "sprites/AnimatedSprite.h"
#include "sprites/Animation.h"

#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

LevelsMenuCell* LevelsMenuCell::create()
{
    auto* cell = new LevelsMenuCell();
    if (!cell->init()) {
        delete cell;
        return nullptr;
    }
    cell->autorelease();
    return cell;
}

bool LevelsMenuCell::init()
{
    if (!CollectionLayerCell::init())
        return false;
    animatedSprite_ = AnimatedSprite::create();
    staticSprite_ = engine::Sprite::create();
    if (!animatedSprite_ || !staticSprite_)
        return false;
    addChild(animatedSprite_);
    addChild(staticSprite_);
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

void LevelsMenuCell::setSpriteAndAnimation(const std::string& image, const std::string& animation,
                                           bool animatedOnTop, bool loop)
{
    if (engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(image)) {
        const engine::Size size = texture->getContentSize();
        staticSprite_->setTexture(texture);
        // The sprite may still carry the rectangle of the picture before, so it is set to the
        // whole new texture.
        staticSprite_->setTextureRect(engine::Rect(engine::Point(), size));
        setContentSize(size);
    }
    if (!animation.empty())
        animatedSprite_->playAnimation(animation, loop, false, kAnimationDefaultFPS);
    // The orders are 1 and 0, so a later call with the other flag swaps the two sprites.
    reorderChild(animatedSprite_, animatedOnTop ? 1 : 0);
    reorderChild(staticSprite_, animatedOnTop ? 0 : 1);
}

void LevelsMenuCell::setLevel(const Level& level, bool locked)
{
    if (locked)
        setSpriteAndAnimation(level.getClosedBuildingImage(), "", false, true);
    else
        setSpriteAndAnimation(level.getBuildingImage(), level.getBuildingAnimation(),
                              level.getShowsBuildingAnimation(), true);
}

void LevelsMenuCell::setContentSize(const engine::Size& size)
{
    CollectionLayerCell::setContentSize(size);
    const engine::Point centre(size.width / 2, size.height / 2);
    // The sprites are null until init makes them; a size set before that reaches only the base
    // class.
    if (animatedSprite_)
        animatedSprite_->setPosition(centre);
    if (staticSprite_)
        staticSprite_->setPosition(centre);
}

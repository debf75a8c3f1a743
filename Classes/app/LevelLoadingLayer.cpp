/*
 * Shows the centred loading label and passes the back key to the parent scene.
 */
#include "app/LevelLoadingLayer.h"

#include "app/LevelLoadingScene.h"

#include "widgets/LocalizedLabel.h"
#include "widgets/MenuFont.h"

LevelLoadingLayer* LevelLoadingLayer::create(const engine::Color4B& color)
{
    auto* layer = new LevelLoadingLayer();
    if (!layer->initWithColor(color)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool LevelLoadingLayer::initWithColor(const engine::Color4B& color)
{
    if (!engine::ColorLayer::initWithColor(color))
        return false;
    loadingLabel_ = LocalizedLabel::create("Loading", MenuFont::kFile, 30 * MenuFont::scale());
    if (loadingLabel_) {
        loadingLabel_->setColor(kTextColor);
        addChild(loadingLabel_);
    }
    // The label did not exist when the base class was initialised. Setting the same size again
    // runs the override below, which centres it: a size of 1536 by 2048 puts it at (768, 1024).
    setContentSize(getContentSize());
    setKeypadEnabled(true);
    return true;
}

void LevelLoadingLayer::setContentSize(const engine::Size& size)
{
    engine::ColorLayer::setContentSize(size);
    if (loadingLabel_)
        loadingLabel_->setPosition({size.width / 2, size.height / 2});
}

void LevelLoadingLayer::keyBackClicked()
{
    // Under a parent of another type, or none, the key does nothing.
    if (auto* scene = dynamic_cast<LevelLoadingScene*>(getParent()))
        scene->backButtonTapped();
}

/*
 * Builds the splash picture; a missing image leaves the plain colour and does not fail the layer.
 */
#include "app/SplashScreenLayer.h"

#include "engine/render/Sprite.h"

SplashScreenLayer* SplashScreenLayer::create(const engine::Color4B& color)
{
    auto* layer = new SplashScreenLayer();
    if (!layer->initWithColor(color)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool SplashScreenLayer::initWithColor(const engine::Color4B& color)
{
    if (!engine::ColorLayer::initWithColor(color))
        return false;
    const engine::Size size = getContentSize();
    if (engine::Sprite* cowboy = engine::Sprite::create("UI/BUILDINGS/CowboyWithBalloon.png")) {
        // For a layer of 1536 by 2048 this is x = 768 and y = 853.3 + 26, about 879.3.
        cowboy->setPosition({0.5f * size.width, 0.41666666f * size.height + 26});
        addChild(cowboy);
    }
    return true;
}

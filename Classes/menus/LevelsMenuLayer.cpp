#include "menus/LevelsMenuLayer.h"

LevelsMenuLayer* LevelsMenuLayer::create(const engine::Color4B& color)
{
    auto* layer = new LevelsMenuLayer();
    if (!layer->initWithColor(color)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

#pragma once

#include "engine/render/ColorLayer.h"

// The splash: a plain colour with the cowboy and his balloon, visible only
// while the town menu is being built.
class SplashScreenLayer : public engine::ColorLayer {
public:
    static SplashScreenLayer* create(const engine::Color4B& color);
    bool initWithColor(const engine::Color4B& color) override;
};

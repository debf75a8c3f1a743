#pragma once

#include "engine/render/ColorLayer.h"

// The town menu's main layer.
class LevelsMenuLayer : public engine::ColorLayer {
public:
    static LevelsMenuLayer* create(const engine::Color4B& color);
};

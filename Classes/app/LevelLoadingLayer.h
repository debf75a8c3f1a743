#pragma once

#include "engine/base/RefPtr.h"
#include "engine/render/ColorLayer.h"

class LocalizedLabel;

// What the player sees while a level's play scene is built and the screen
// turns: a grey "Loading" text centred on the layer's colour.
class LevelLoadingLayer : public engine::ColorLayer {
public:
    static constexpr engine::Color3B kTextColor{96, 96, 96};

    static LevelLoadingLayer* create(const engine::Color4B& color);
    bool initWithColor(const engine::Color4B& color) override;
    using engine::ColorLayer::initWithColor;
    // Keeps the label centred when the screen turns.
    void setContentSize(const engine::Size& size) override;
    // Hands the back key to the loading scene it is the main layer of.
    void keyBackClicked() override;

    LocalizedLabel* getLoadingLabel() const { return loadingLabel_; }

protected:
    LevelLoadingLayer() = default;

private:
    engine::RefPtr<LocalizedLabel> loadingLabel_;
};

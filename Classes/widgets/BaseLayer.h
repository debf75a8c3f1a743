#pragma once

#include "engine/base/Color4B.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Size.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/DrawNode.h"

// The background of the menus and overlays: a colour layer with two thin
// light-grey bands across it, 10 points high, centred at a sixth and at five
// sixths of its height, drawn again whenever its size is set.
class BaseLayer : public engine::ColorLayer {
public:
    // Transparent over the visible size.
    static BaseLayer* create();
    static BaseLayer* create(const engine::Color4B& color);
    static BaseLayer* create(const engine::Color4B& color, float width, float height);

    void setContentSize(const engine::Size& size) override;

    engine::DrawNode* getBands() const { return bands_; }

protected:
    BaseLayer();

private:
    engine::RefPtr<engine::DrawNode> bands_;
};

#pragma once

#include "engine/base/Color4B.h"
#include "engine/render/BlendFunc.h"
#include "engine/scene/Layer.h"

namespace engine {

// A layer that fills its content rectangle with one colour; the colour's
// alpha is the layer's opacity (so fades act on it).
class ColorLayer : public Layer {
public:
    // Transparent black over the visible size.
    static ColorLayer* create();
    // Over the visible size.
    static ColorLayer* create(const Color4B& color);
    // Width and height in design points.
    static ColorLayer* create(const Color4B& color, float width, float height);

    bool init() override;
    virtual bool initWithColor(const Color4B& color);
    virtual bool initWithColor(const Color4B& color, float width, float height);

    void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
    const BlendFunc& getBlendFunc() const { return blend_; }

    void draw(Renderer& renderer, const AffineTransform& worldTransform) override;

protected:
    ColorLayer() = default;

private:
    BlendFunc blend_ = BlendFunc::alphaNonPremultiplied();
};

} // namespace engine

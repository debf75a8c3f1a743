/*
 * Provides a colour layer crossed by two horizontal grey bands, a sixth of the height from the
 * bottom and from the top. The create overloads differ only in which initialiser they run. The
 * bands are a child node whose polygons are rebuilt whenever the content size is set.
 */
#include "widgets/BaseLayer.h"

#include "engine/base/Point.h"

namespace {

// 242/255 grey, opaque.
constexpr engine::Color4F kBandColor{242 / 255.0f, 242 / 255.0f, 242 / 255.0f, 1.0f};
// Points from the band's centre line to either edge.
constexpr float kBandHalfHeight = 5;

// Takes over the new layer: deleted with a null result when initialisation failed, autoreleased
// otherwise.
template <class Layer>
Layer* finish(Layer* layer, bool ok)
{
    if (!ok) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

} // namespace

BaseLayer* BaseLayer::create()
{
    auto* layer = new BaseLayer();
    return finish(layer, layer->init());
}

BaseLayer* BaseLayer::create(const engine::Color4B& color)
{
    auto* layer = new BaseLayer();
    return finish(layer, layer->initWithColor(color));
}

BaseLayer* BaseLayer::create(const engine::Color4B& color, float width, float height)
{
    auto* layer = new BaseLayer();
    return finish(layer, layer->initWithColor(color, width, height));
}

// The bands exist before the colour layer's initialisation sets the size.
BaseLayer::BaseLayer() : bands_(engine::DrawNode::create())
{
    addChild(bands_);
}

void BaseLayer::setContentSize(const engine::Size& size)
{
    engine::ColorLayer::setContentSize(size);
    const float w = size.width;
    const float h = size.height;
    // Without clearing, bands for the previous size would remain beside the new ones.
    bands_->clear();
    // For a height of 600 the centres are 100 and 500, giving bands from 95 to 105 and from 495 to
    // 505.
    for (float centre : {h / 6, h - h / 6}) {
        const float b = centre - kBandHalfHeight;
        const engine::Point band[] = {{0, b}, {w, b}, {w, b + 2 * kBandHalfHeight}, {0, b + 2 * kBandHalfHeight}};
        bands_->drawPolygon(band, 4, kBandColor, 0, engine::Color4F{0, 0, 0, 0});
    }
}

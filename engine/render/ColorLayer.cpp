/*
 * Builds solid-colour layers and draws each as one untextured quad. The create and init variants
 * all end in the three-argument initWithColor, which splits the colour into the node's colour and
 * opacity. Drawing reads the displayed values of both, so the quad follows what the node shows at
 * that moment.
 */
#include "engine/render/ColorLayer.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace engine {

namespace {

// Settles ownership after init: a failed layer is deleted here and becomes null, a good one is
// handed to the autorelease pool.
ColorLayer* finish(ColorLayer* layer, bool ok)
{
    if (!ok) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

} // namespace

ColorLayer* ColorLayer::create()
{
    auto* layer = new ColorLayer();
    return finish(layer, layer->init());
}

ColorLayer* ColorLayer::create(const Color4B& color)
{
    auto* layer = new ColorLayer();
    return finish(layer, layer->initWithColor(color));
}

ColorLayer* ColorLayer::create(const Color4B& color, float width, float height)
{
    auto* layer = new ColorLayer();
    return finish(layer, layer->initWithColor(color, width, height));
}

bool ColorLayer::init() { return initWithColor(Color4B{0, 0, 0, 0}); }

bool ColorLayer::initWithColor(const Color4B& color)
{
    Size visible = Director::getInstance()->getVisibleSize();
    return initWithColor(color, visible.width, visible.height);
}

bool ColorLayer::initWithColor(const Color4B& color, float width, float height)
{
    // The base must be initialised before the setters below act on the node.
    if (!Layer::init())
        return false;
    setColor(color.rgb());
    setOpacity(color.a);
    setContentSize(Size(width, height));
    return true;
}

void ColorLayer::draw(Renderer& renderer, const AffineTransform& worldTransform)
{
    const Size& size = getContentSize();
    std::uint8_t opacity = getDisplayedOpacity();
    if (size.width <= 0 || size.height <= 0 || opacity == 0)
        return;
    Color3B c = getDisplayedColor();
    Color4B color = {c.r, c.g, c.b, opacity};
    if (blend_.premultipliesColor()) {
        // Adding 127 makes the integer division round to nearest: 101 at opacity 100 is 39.6 and
        // gives 40.
        auto mul = [opacity](std::uint8_t v) { return static_cast<std::uint8_t>((v * opacity + 127) / 255); };
        color = {mul(c.r), mul(c.g), mul(c.b), opacity};
    }
    // Corners run row by row, not around the outline. Texture coordinates stay 0, as texture 0 is
    // passed below.
    Vertex quad[4] = {
        {worldTransform.apply(Point(0, 0)), color, 0, 0},
        {worldTransform.apply(Point(size.width, 0)), color, 0, 0},
        {worldTransform.apply(Point(0, size.height)), color, 0, 0},
        {worldTransform.apply(Point(size.width, size.height)), color, 0, 0},
    };
    renderer.drawQuad(quad, 0, renderer.blendFor(blend_, opacity == 255));
}

} // namespace engine

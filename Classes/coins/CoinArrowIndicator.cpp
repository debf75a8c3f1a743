/*
 * Draws a triangle in the node's colour and lets a tween fade it through the colour's alpha. The
 * corners are worked out when the size is set, and draw only transforms them.
 */
#include "coins/CoinArrowIndicator.h"

#include "engine/base/AffineTransform.h"
#include "engine/render/BlendFunc.h"
#include "engine/render/Renderer.h"
#include "engine/render/Vertex.h"

#include <cstdint>

CoinArrowIndicator* CoinArrowIndicator::create(const engine::Color4F& color)
{
    auto* arrow = new CoinArrowIndicator();
    if (!arrow->initWithColor(color)) {
        delete arrow;
        return nullptr;
    }
    arrow->autorelease();
    return arrow;
}

void CoinArrowIndicator::setOpacity(float opacity)
{
    engine::Color4F color = getColor();
    color.a = opacity;
    setColor(color);
}

void CoinArrowIndicator::setContentSize(const engine::Size& size)
{
    ColouredNode::setContentSize(size);
    // A size of 100 by 50 gives (0, 0), (100, 0) and (50, 50).
    corners_ = {engine::Point(0, 0), engine::Point(size.width, 0), engine::Point(size.width / 2, size.height)};
}

void CoinArrowIndicator::draw(engine::Renderer& renderer, const engine::AffineTransform& worldTransform)
{
    // The node's own drawing, not the rectangle of the coloured node.
    Node::draw(renderer, worldTransform);
    engine::Color4B fill;
    // When fillColour answers false, nothing is drawn.
    if (!fillColour(fill))
        return;
    const engine::Vertex triangle[3] = {
        {worldTransform.apply(corners_[0]), fill, 0, 0},
        {worldTransform.apply(corners_[1]), fill, 0, 0},
        {worldTransform.apply(corners_[2]), fill, 0, 0},
    };
    static constexpr std::uint16_t kIndices[3] = {0, 1, 2};
    renderer.drawTriangles(triangle, 3, kIndices, 3, 0, engine::BlendFunc::alphaNonPremultiplied());
}

void CoinArrowIndicator::updateTweenAction(float value, const std::string& key)
{
    // The key check lets tweens with other keys run on the same node without touching its opacity.
    if (key == kCoinArrowFadeKey)
        setOpacity(value);
}

#include "coins/CoinArrowIndicator.h"

#include "engine/base/AffineTransform.h"
#include "engine/render/BlendFunc.h"
#include "engine/render/Renderer.h"
#include "engine/render/Vertex.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

std::uint8_t toByte(float channel)
{
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

} // namespace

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

bool CoinArrowIndicator::initWithColor(const engine::Color4F& color)
{
    if (!Node::init())
        return false;
    color_ = color;
    return true;
}

void CoinArrowIndicator::setContentSize(const engine::Size& size)
{
    Node::setContentSize(size);
    corners_ = {engine::Point(0, 0), engine::Point(size.width, 0), engine::Point(size.width / 2, size.height)};
}

void CoinArrowIndicator::draw(engine::Renderer& renderer, const engine::AffineTransform& worldTransform)
{
    Node::draw(renderer, worldTransform);
    const engine::Size& size = getContentSize();
    const float alpha = color_.a * static_cast<float>(getDisplayedOpacity()) / 255.0f;
    if (size.width <= 0 || size.height <= 0 || alpha <= 0)
        return;
    const engine::Color4B fill = {toByte(color_.r), toByte(color_.g), toByte(color_.b), toByte(alpha)};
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
    if (key == kCoinArrowFadeKey)
        setOpacity(value);
}

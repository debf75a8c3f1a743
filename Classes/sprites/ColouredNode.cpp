/*
 * Fills a rectangle of the node's content size with one colour. setContentSize keeps the corners
 * in node space; each draw folds the displayed opacity into the alpha, converts the colour to
 * bytes, takes the corners through the world transform and submits a single quad.
 */
#include "sprites/ColouredNode.h"

#include "engine/base/AffineTransform.h"
#include "engine/render/BlendFunc.h"
#include "engine/render/Renderer.h"
#include "engine/render/Vertex.h"

#include <algorithm>
#include <cmath>

namespace {

std::uint8_t toByte(float channel)
{
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

} // namespace

ColouredNode* ColouredNode::create(const engine::Color4F& color)
{
    auto* node = new ColouredNode();
    if (!node->initWithColor(color)) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

bool ColouredNode::initWithColor(const engine::Color4F& color)
{
    if (!Node::init())
        return false;
    color_ = color;
    return true;
}

void ColouredNode::setContentSize(const engine::Size& size)
{
    Node::setContentSize(size);
    corners_ = {engine::Point(0, 0), engine::Point(0, size.height), engine::Point(size.width, size.height),
                engine::Point(size.width, 0)};
}

bool ColouredNode::fillColour(engine::Color4B& fill) const
{
    const engine::Size& size = getContentSize();
    // A colour alpha of 0.5 at displayed opacity 128 gives about 0.251, stored as byte 64.
    const float alpha = color_.a * static_cast<float>(getDisplayedOpacity()) / 255.0f;
    // Returns before fill is written, so callers must not read it after false.
    if (size.width <= 0 || size.height <= 0 || alpha <= 0)
        return false;
    fill = {toByte(color_.r), toByte(color_.g), toByte(color_.b), toByte(alpha)};
    return true;
}

void ColouredNode::draw(engine::Renderer& renderer, const engine::AffineTransform& worldTransform)
{
    Node::draw(renderer, worldTransform);
    engine::Color4B fill;
    if (!fillColour(fill))
        return;
    // The renderer takes the corners bottom-left, bottom-right, top-left, top-right.
    const engine::Vertex quad[4] = {
        {worldTransform.apply(corners_[0]), fill, 0, 0},
        {worldTransform.apply(corners_[3]), fill, 0, 0},
        {worldTransform.apply(corners_[1]), fill, 0, 0},
        {worldTransform.apply(corners_[2]), fill, 0, 0},
    };
    // The colour channels were not multiplied by alpha, so the blend function has to do it.
    renderer.drawQuad(quad, 0, engine::BlendFunc::alphaNonPremultiplied());
}

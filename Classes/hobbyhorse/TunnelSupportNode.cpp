/*
 * Builds a post with two braces from the node's size and draws the three quadrilaterals in one
 * draw node. create sets the size after init, because the shape must exist before setContentSize
 * can draw into it.
 */
#include "hobbyhorse/TunnelSupportNode.h"

#include "engine/base/Color4F.h"
#include "engine/render/DrawNode.h"

namespace {

const engine::Color4F kSupportColor{1, 1, 1, 0.2f};
constexpr float kPostWidth = 40;
// How far a brace reaches down the post and out along the roof.
constexpr float kBraceReach = 200;
// The brace's thickness measured along the post: 40 × √2.
constexpr float kBraceThickness = 56.5685f;

} // namespace

TunnelSupportNode* TunnelSupportNode::create(const engine::Size& size)
{
    auto* node = new TunnelSupportNode();
    if (!node->init()) {
        delete node;
        return nullptr;
    }
    node->setContentSize(size);
    node->setAnchorPoint({0.5f, 0});
    node->autorelease();
    return node;
}

bool TunnelSupportNode::init()
{
    if (!engine::Node::init())
        return false;
    shape_ = engine::DrawNode::create();
    if (!shape_)
        return false;
    addChild(shape_);
    return true;
}

void TunnelSupportNode::setContentSize(const engine::Size& size)
{
    engine::Node::setContentSize(size);
    // For a size of 240 by 400 the post runs from x = 100 to 140, and the right brace leaves it
    // between heights 200 and 256.6 and meets the roof between x = 283.4 and 340.
    const float a = (size.width - kPostWidth) / 2;
    const float b = a + kPostWidth;
    const float h = size.height;
    const float k = kBraceThickness;
    const float r = kBraceReach;
    post_ = {engine::Point(a, 0), engine::Point(b, 0), engine::Point(b, h), engine::Point(a, h)};
    rightBrace_ = {engine::Point(b, h - r), engine::Point(b, h - r + k), engine::Point(b + r - k, h),
                   engine::Point(b + r, h)};
    leftBrace_ = {engine::Point(a, h - r), engine::Point(a, h - r + k), engine::Point(a - r + k, h),
                  engine::Point(a - r, h)};
    if (!shape_)
        return;
    // Without this, translucent layers would pile up with each resize.
    shape_->clear();
    for (const Quad* quad : {&post_, &rightBrace_, &leftBrace_})
        shape_->drawPolygon(quad->data(), quad->size(), kSupportColor, 0, kSupportColor);
}

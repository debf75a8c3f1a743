/*
 * Keeps the corners of a sloped quadrilateral in step with the node's size and redraws it as one
 * translucent black polygon. The corners are worked out before the drawing, which reads them.
 */
#include "hobbyhorse/TunnelNode.h"

#include "engine/base/Color4F.h"
#include "engine/render/DrawNode.h"

namespace {

const engine::Color4F kShadeColor{0, 0, 0, 0.1f};

} // namespace

TunnelNode* TunnelNode::create()
{
    auto* node = new TunnelNode();
    if (!node->init()) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

bool TunnelNode::init()
{
    if (!PhysicsNode::init())
        return false;
    shade_ = engine::DrawNode::create();
    if (!shade_)
        return false;
    addChild(shade_);
    return true;
}

float TunnelNode::shaftLength() const
{
    return getContentSize().width - getContentSize().height;
}

void TunnelNode::setContentSize(const engine::Size& size)
{
    PhysicsNode::setContentSize(size);
    corners_ = {engine::Point(0, 0), engine::Point(0, size.height), engine::Point(size.width, size.height),
                engine::Point(size.width - size.height, 0)};
    // The shade is null until init has made it; the corners are stored either way.
    if (shade_) {
        shade_->clear();
        shade_->drawPolygon(corners_.data(), corners_.size(), kShadeColor, 0, kShadeColor);
    }
}

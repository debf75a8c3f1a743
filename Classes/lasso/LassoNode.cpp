/*
 * Turns a finger drag into a landing point for the lasso and draws the aim towards it.
 * setTargetPosition scales the drag into loopPosition_, moves the crosshair node there and has
 * updateRope recompute ropePath_ and redraw the rope. The ring of segments hangs from the same
 * crosshair node, so it follows the aim while setCurrentModifierIndex resizes and recolours it on
 * its own. init must succeed before either, since both use the nodes it makes.
 */
#include "lasso/LassoNode.h"

#include "engine/base/Color3B.h"
#include "engine/base/Color4F.h"
#include "engine/render/DrawNode.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr float kReferenceWidth = 2048; // design points
constexpr float kPointsPerInchOfDrag = 1450;

constexpr engine::Color3B kGoldColor{223, 194, 0};
constexpr engine::Color3B kSegmentColor{232, 232, 232};

const engine::Color4F kRopeColor{0.55f, 0.36f, 0.17f, 1};
constexpr float kRopeRadius = 5; // design points
constexpr int kRopeSteps = 24;

// Cubic Bézier point for t from 0 to 1. The curve starts at the origin, so the start point's term
// is zero and left out. At t = 0.5 the weights are 0.375, 0.375 and 0.125.
engine::Point bezierPoint(const engine::BezierConfig& path, float t)
{
    const float u = 1 - t;
    const float a = 3 * u * u * t, b = 3 * u * t * t, c = t * t * t;
    return {a * path.controlPoint1.x + b * path.controlPoint2.x + c * path.endPosition.x,
            a * path.controlPoint1.y + b * path.controlPoint2.y + c * path.endPosition.y};
}

} // namespace

float dragScale()
{
    const engine::Director* director = engine::Director::getInstance();
    const float visibleWidth = director->getVisibleSize().width;
    const float scale = director->getFrameScale();
    float dpi = director->getScreenDPI();
    // Written as a negated test so that NaN takes the fallback as well as 0 and negatives. At 160
    // dpi, frame scale 1 and a width of 2048 the result is 1450 ÷ 160, about 9.06.
    if (!(dpi > 0))
        dpi = kFallbackScreenDPI;
    return std::max(visibleWidth / kReferenceWidth, 1.0f) * kPointsPerInchOfDrag * (scale + scale) / (2 * dpi);
}

LassoNode* LassoNode::create()
{
    auto* node = new LassoNode();
    if (!node->init()) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

bool LassoNode::init()
{
    if (!Node::init())
        return false;
    rope_ = engine::DrawNode::create();
    target_ = engine::Node::create();
    if (!rope_ || !target_)
        return false;
    addChild(rope_);
    addChild(target_);
    return true;
}

void LassoNode::setTargetPosition(const engine::Point& drag)
{
    // Zero means the scale has not been taken yet.
    if (dragScale_ <= 0)
        dragScale_ = dragScale();
    loopPosition_ = {drag.x * dragScale_, drag.y * dragScale_};
    target_->setPosition(loopPosition_);
    updateRope();
}

engine::Point LassoNode::getTargetPosition() const
{
    return target_->getPosition();
}

void LassoNode::updateRope()
{
    const engine::Point end = loopPosition_;
    const float angle = std::atan2(end.y, end.x);
    const float distance = std::hypot(end.x, end.y);
    constexpr float kHalfPi = std::numbers::pi_v<float> / 2;
    constexpr float kQuarterPi = std::numbers::pi_v<float> / 4;
    // No bend for a vertical aim, where both control points fall on the rope's ends and it is
    // straight; full bend from one radian off vertical.
    const float bend = std::clamp(std::fabs(kHalfPi - std::fabs(angle)), 0.0f, 1.0f);
    const float length = 0.4f * distance * bend;
    float a1 = 0, a2 = 0;
    // The two cases mirror each other, so the rope arches upwards on either side. An end of (100,
    // 0) gives length 40 and control points near (28, 28) and (72, 28); (-100, 0) gives (-28, 28)
    // and (-72, 28).
    if (std::fabs(angle) > kHalfPi) {
        a1 = angle - kQuarterPi;
        a2 = -kQuarterPi - angle;
    } else {
        a1 = angle + kQuarterPi;
        a2 = kQuarterPi - angle;
    }
    ropePath_.controlPoint1 = {length * std::cos(a1), length * std::sin(a1)};
    ropePath_.controlPoint2 = {end.x - length * std::cos(a2), end.y + length * std::sin(a2)};
    ropePath_.endPosition = end;

    // Without this the ropes of earlier aims would stay drawn under the new one.
    rope_->clear();
    engine::Point from(0, 0);
    for (int i = 1; i <= kRopeSteps; ++i) {
        const engine::Point to = bezierPoint(ropePath_, static_cast<float>(i) / kRopeSteps);
        rope_->drawSegment(from, to, kRopeRadius, kRopeColor);
        from = to;
    }
}

void LassoNode::setCurrentModifierIndex(unsigned index, unsigned count)
{
    // The test keeps the unsigned subtraction from wrapping when count is 0.
    const std::size_t segmentCount = count > 1 ? count - 1 : 0;
    while (segments_.size() > segmentCount) {
        // The parent holds the segment too, so dropping it from the vector alone would leave it on
        // screen.
        segments_.back()->removeFromParent();
        segments_.pop_back();
    }
    const bool top = segmentCount > 0 && index >= segmentCount;
    engine::Texture2D* texture =
        engine::TextureCache::getInstance()->addImage(top ? kBigCrosshairImage : kSmallCrosshairImage);
    while (segments_.size() < segmentCount) {
        engine::Sprite* segment = engine::Sprite::create();
        if (!segment)
            return;
        // Each segment stands out from the crosshair's centre, turned about it.
        segment->setAnchorPoint({0.5f, -0.5f});
        target_->addChild(segment);
        segments_.emplace_back(segment);
    }
    for (std::size_t i = 0; i < segments_.size(); ++i) {
        engine::Sprite* segment = segments_[i];
        segment->setTexture(texture);
        if (texture) {
            const engine::Size size = texture->getContentSize();
            // The two images may differ in size, so the rectangle is set again with the texture.
            segment->setTextureRect({0, 0, size.width, size.height});
        }
        segment->setColor(i < index ? kGoldColor : kSegmentColor);
        // Spreads the ring evenly: with count 5 the four segments stand at 0, 90, 180 and 270
        // degrees, and index 2 makes the first two gold.
        segment->setRotation(static_cast<float>(i) * 360.0f / static_cast<float>(segmentCount));
    }
}

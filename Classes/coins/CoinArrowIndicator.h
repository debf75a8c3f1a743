#pragma once

#include "sprites/ColouredNode.h"

#include "engine/base/Color4F.h"
#include "engine/base/Point.h"
#include "engine/base/Size.h"
#include "engine/time/ActionTweenDelegate.h"

#include <array>
#include <string>

namespace engine {
class Renderer;
struct AffineTransform;
} // namespace engine

// The key of the tween that fades an arrow: a fade is an ActionTween with
// this key driving the arrow's opacity.
inline constexpr const char* kCoinArrowFadeKey = "kCoinArrowFadeKey";

// A solid triangle pointing up, filling its content size: the off-screen
// marker of a coin above the top edge (and of an animal beyond the side in
// the lasso game). A coloured node whose fill is that triangle; its colour's
// alpha is its opacity.
class CoinArrowIndicator : public ColouredNode, public engine::ActionTweenDelegate {
public:
    static CoinArrowIndicator* create(const engine::Color4F& color);

    // The colour's alpha alone, 0 to 1 (this hides the node's byte opacity
    // getter; its byte setter stays reachable and still fades the fill as
    // for any node).
    void setOpacity(float opacity);
    float getOpacity() const { return getColor().a; }
    using engine::Node::setOpacity;

    // Bottom left, bottom right and apex in node space, for the size (w, h):
    // (0, 0), (w, 0), (w / 2, h).
    const std::array<engine::Point, 3>& getCorners() const { return corners_; }

    void setContentSize(const engine::Size& size) override;
    void draw(engine::Renderer& renderer, const engine::AffineTransform& worldTransform) override;
    // A tween of key kCoinArrowFadeKey sets the opacity; other keys are ignored.
    void updateTweenAction(float value, const std::string& key) override;

protected:
    CoinArrowIndicator() = default;

private:
    std::array<engine::Point, 3> corners_{};
};

#pragma once

#include "engine/base/Point.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/time/BezierConfig.h"

#include <vector>

namespace engine {
class DrawNode;
class Sprite;
} // namespace engine

// Screen dots per inch used when the platform reports none (0 or less).
inline constexpr float kFallbackScreenDPI = 160;

// Design points that one design point of finger drag throws the loop:
// max(v ÷ 2048, 1) × 1450 × (sx + sy) ÷ (2 × dpi), with v the visible width
// (design points), sx and sy the view's scales from design points to pixels
// and dpi the screen's dots per inch. A one-inch drag throws 1450 points.
float dragScale();

// The aim of the lasso, standing at the cowboy's hand: a rope along a cubic
// Bézier curve from the hand to where the loop will land, and a crosshair
// there whose ring of segments fills with gold as the multiplier rises.
class LassoNode : public engine::Node {
public:
    static constexpr char kSmallCrosshairImage[] = "Steerstorm/crosshair_small.png";
    static constexpr char kBigCrosshairImage[] = "Steerstorm/crosshair_big.png";

    static LassoNode* create();
    bool init() override;

    // Where the loop will land, relative to this node.
    virtual engine::Point getLoopPosition() const { return loopPosition_; }
    // The rope's curve from this node's origin to the loop position.
    virtual engine::BezierConfig getRopePath() const { return ropePath_; }

    // The aim for a drag (design points): the loop lands at drag ×
    // dragScale(), the crosshair moves there and the rope follows.
    void setTargetPosition(const engine::Point& drag);
    engine::Point getTargetPosition() const;
    // Rebuilds the crosshair for modifier index of count modifiers: count − 1
    // segments, the first index of them gold, the big image at the top index.
    void setCurrentModifierIndex(unsigned index, unsigned count);

    engine::Node* getTarget() const { return target_; }
    const std::vector<engine::RefPtr<engine::Sprite>>& getSegments() const { return segments_; }
    engine::DrawNode* getRope() const { return rope_; }

protected:
    LassoNode() = default;

private:
    // The rope path for the loop position, and the rope drawn along it.
    void updateRope();

    engine::Point loopPosition_;
    engine::BezierConfig ropePath_;
    engine::RefPtr<engine::Node> target_;
    std::vector<engine::RefPtr<engine::Sprite>> segments_;
    engine::RefPtr<engine::DrawNode> rope_;
    // dragScale() taken at the first aim, so a game keeps one feel.
    float dragScale_ = 0;
};

#pragma once

#include "sprites/PhysicsNode.h"

#include "engine/base/RefPtr.h"

#include <array>

namespace engine {
class DrawNode;
}

// The translucent shade over a tunnel's inside: a quadrilateral whose right
// side slopes at 45 degrees (the exit). It moves with the course and is drawn
// over the rider.
class TunnelNode : public PhysicsNode {
public:
    static TunnelNode* create();

    // The length of the flat part of the roof: width − height.
    float shaftLength() const;
    // (0, 0), (0, h), (w, h), (w − h, 0) for the size (w, h).
    const std::array<engine::Point, 4>& getCorners() const { return corners_; }

    engine::Rect colliderBox() const override { return worldBoxOf(*this); }
    void setContentSize(const engine::Size& size) override;

protected:
    TunnelNode() = default;
    bool init() override;

private:
    std::array<engine::Point, 4> corners_{};
    engine::RefPtr<engine::DrawNode> shade_;
};

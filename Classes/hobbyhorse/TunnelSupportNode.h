#pragma once

#include "engine/base/Point.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Size.h"
#include "engine/scene/Node.h"

#include <array>

namespace engine {
class DrawNode;
}

// A wooden prop inside a tunnel: an upright post with a 45-degree brace on
// each side up to the roof, in translucent white.
class TunnelSupportNode : public engine::Node {
public:
    using Quad = std::array<engine::Point, 4>;

    // Anchored at the middle of its foot.
    static TunnelSupportNode* create(const engine::Size& size);

    const Quad& getPost() const { return post_; }
    const Quad& getRightBrace() const { return rightBrace_; }
    const Quad& getLeftBrace() const { return leftBrace_; }

    void setContentSize(const engine::Size& size) override;

protected:
    TunnelSupportNode() = default;
    bool init() override;

private:
    Quad post_{};
    Quad rightBrace_{};
    Quad leftBrace_{};
    engine::RefPtr<engine::DrawNode> shape_;
};

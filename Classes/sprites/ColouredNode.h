#pragma once

#include "engine/base/Color4B.h"
#include "engine/base/Color4F.h"
#include "engine/base/Point.h"
#include "engine/base/Size.h"
#include "engine/scene/Node.h"

#include <array>

namespace engine {
class Renderer;
struct AffineTransform;
} // namespace engine

// A plain node that fills its content rectangle with one colour, the
// colour's alpha being the fill's opacity (straight alpha, blended over what
// lies below). The fill is also faded by the node's displayed opacity, so
// fades of the node or of a cascading parent apply to it. Like any plain
// node its anchor point and size start at (0, 0); callers set both.
class ColouredNode : public engine::Node {
public:
    static ColouredNode* create(const engine::Color4F& color);
    virtual bool initWithColor(const engine::Color4F& color);

    // The fill colour, channels 0 to 1 (this hides the node's 3-byte tint,
    // which a coloured node does not use).
    virtual engine::Color4F getColor() const { return color_; }
    // Shows from the next frame on.
    virtual void setColor(const engine::Color4F& color) { color_ = color; }
    // The node's own 3-byte colour setter stays visible beside the fill's.
    using engine::Node::setColor;

    // The filled quadrilateral in node space: (0, 0), (0, h), (w, h), (w, 0)
    // for the size (w, h).
    const std::array<engine::Point, 4>& getCorners() const { return corners_; }

    void setContentSize(const engine::Size& size) override;
    void draw(engine::Renderer& renderer, const engine::AffineTransform& worldTransform) override;

protected:
    ColouredNode() = default;
    // The fill's colour with the node's displayed opacity applied; false
    // when nothing is to be drawn (an empty size or a fully clear fill).
    bool fillColour(engine::Color4B& fill) const;

private:
    engine::Color4F color_;
    std::array<engine::Point, 4> corners_{};
};

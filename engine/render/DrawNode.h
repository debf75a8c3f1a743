#pragma once

#include "engine/base/Color4F.h"
#include "engine/base/Point.h"
#include "engine/render/BlendFunc.h"
#include "engine/render/Vertex.h"
#include "engine/scene/Node.h"

#include <cstdint>
#include <vector>

namespace engine {

// Accumulates filled shapes in node space (design points) and draws them
// all as one untextured batch with straight-alpha blending, tinted by the
// node's displayed opacity. Shapes stay until clear().
class DrawNode : public Node {
public:
    static DrawNode* create();

    // A filled polygon (convex or not, given in either winding) with a
    // border of borderWidth points centred on its outline; a border width of
    // 0 or a transparent border colour draws no border.
    void drawPolygon(const Point* vertices, std::size_t count, const Color4F& fill, float borderWidth,
                     const Color4F& border);
    void drawPolygon(const std::vector<Point>& vertices, const Color4F& fill, float borderWidth,
                     const Color4F& border)
    {
        drawPolygon(vertices.data(), vertices.size(), fill, borderWidth, border);
    }
    // A line from `from` to `to`, `radius` points either side, with round ends.
    void drawSegment(const Point& from, const Point& to, float radius, const Color4F& color);
    // A filled circle.
    void drawDot(const Point& center, float radius, const Color4F& color);
    void clear();

    void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
    const BlendFunc& getBlendFunc() const { return blend_; }
    // Triangles accumulated so far (three indices each), in node space.
    const std::vector<Vertex>& getVertices() const { return vertices_; }
    const std::vector<std::uint16_t>& getIndices() const { return indices_; }

    void draw(Renderer& renderer, const AffineTransform& worldTransform) override;

protected:
    DrawNode() = default;

private:
    bool reserve(std::size_t vertexCount);
    std::uint16_t addVertex(const Point& position, const Color4B& color);
    void addTriangle(std::uint16_t a, std::uint16_t b, std::uint16_t c);
    void fillPolygon(const std::vector<Point>& points, const Color4B& color);
    void addBorder(const std::vector<Point>& points, float width, const Color4B& color);

    std::vector<Vertex> vertices_;
    std::vector<std::uint16_t> indices_;
    std::vector<Vertex> scratch_;
    BlendFunc blend_ = BlendFunc::alphaNonPremultiplied();
};

} // namespace engine

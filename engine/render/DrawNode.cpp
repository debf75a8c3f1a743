/*
 * Turns polygons, dots and segments into triangles kept in node space, and submits them in one
 * call per draw. A shape first asks reserve for room, then appends vertices and indices that refer
 * to them, so both arrays grow and are cleared together. Polygons are brought to counter-clockwise
 * order before filling and bordering, because both steps rely on it. Drawing works on a copy,
 * leaving the stored shapes as they were added.
 */
#include "engine/render/DrawNode.h"

#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace engine {

namespace {

Color4B toBytes(const Color4F& c)
{
    // Clamping comes first so that values outside 0 to 1 cannot wrap in the byte; 0.5 becomes
    // 127.5 and rounds to 128.
    auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

// Twice the signed area of triangle o, a, b: positive for a counter-clockwise turn, 0 when the
// points are in line. For (0,0), (1,0), (0,1) it is 1.
float cross(Point o, Point a, Point b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Shoelace sum in which j trails i by one corner and starts at the last, closing the outline. A
// counter-clockwise unit square gives 1, a clockwise one -1.
float signedArea(const std::vector<Point>& p)
{
    float area = 0;
    for (std::size_t i = 0, j = p.size() - 1; i < p.size(); j = i++)
        area += p[j].x * p[i].y - p[i].x * p[j].y;
    return area / 2;
}

// Needs a, b, c counter-clockwise. Points on an edge count as inside, so a corner touching a
// candidate ear blocks it.
bool insideTriangle(Point p, Point a, Point b, Point c)
{
    return cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0;
}

// Segments for a circle of radius r points: finer for bigger circles.
int circleSegments(float radius) { return std::clamp(static_cast<int>(radius * 0.5f) + 12, 12, 64); }

} // namespace

DrawNode* DrawNode::create()
{
    auto* node = new DrawNode();
    if (!node->init()) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

// Only checks the limit and allocates nothing. Callers ask before adding, so a refusal leaves no
// half-built fan or band behind.
bool DrawNode::reserve(std::size_t vertexCount)
{
    if (vertices_.size() + vertexCount > Renderer::kMaxBatchVertices) {
        std::fprintf(stderr, "DrawNode: more than %zu vertices; shape dropped\n", Renderer::kMaxBatchVertices);
        return false;
    }
    return true;
}

std::uint16_t DrawNode::addVertex(const Point& position, const Color4B& color)
{
    vertices_.push_back(Vertex{position, color, 0, 0});
    return static_cast<std::uint16_t>(vertices_.size() - 1);
}

void DrawNode::addTriangle(std::uint16_t a, std::uint16_t b, std::uint16_t c)
{
    indices_.insert(indices_.end(), {a, b, c});
}

// Ear clipping over a counter-clockwise outline, so concave shapes (an
// arrow with a notch) fill correctly; a degenerate rest is fanned.
void DrawNode::fillPolygon(const std::vector<Point>& points, const Color4B& color)
{
    // Corner i of points becomes vertex first + i, which is how the indices below are formed; the
    // corners must therefore be added in order and without gaps.
    auto first = static_cast<std::uint16_t>(vertices_.size());
    for (const Point& p : points)
        addVertex(p, color);
    std::vector<std::size_t> left(points.size());
    for (std::size_t i = 0; i < left.size(); ++i)
        left[i] = i;
    // Each round cuts off one ear, the triangle of corner b and its remaining neighbours a and c,
    // and removes b from the outline. A pentagon takes two rounds and leaves three corners.
    while (left.size() > 3) {
        bool clipped = false;
        for (std::size_t i = 0; i < left.size(); ++i) {
            std::size_t a = left[(i + left.size() - 1) % left.size()], b = left[i], c = left[(i + 1) % left.size()];
            // A reflex or straight corner cannot be an ear.
            if (cross(points[a], points[b], points[c]) <= 0)
                continue;
            bool empty = true;
            for (std::size_t k : left)
                if (k != a && k != b && k != c && insideTriangle(points[k], points[a], points[b], points[c])) {
                    empty = false;
                    break;
                }
            if (!empty)
                continue;
            addTriangle(static_cast<std::uint16_t>(first + a), static_cast<std::uint16_t>(first + b),
                        static_cast<std::uint16_t>(first + c));
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
            break;
        }
        // A full pass without an ear would repeat forever, as nothing in left has changed.
        if (!clipped)
            break;
    }
    // Three corners left give one triangle; five, after an early stop, give three around left[0].
    for (std::size_t i = 1; i + 1 < left.size(); ++i)
        addTriangle(static_cast<std::uint16_t>(first + left[0]), static_cast<std::uint16_t>(first + left[i]),
                    static_cast<std::uint16_t>(first + left[i + 1]));
}

// A band of `width` centred on the outline; corners are mitred (the miter
// is capped so sharp tips do not spike).
void DrawNode::addBorder(const std::vector<Point>& points, float width, const Color4B& color)
{
    std::size_t n = points.size();
    float half = width / 2;
    auto first = static_cast<std::uint16_t>(vertices_.size());
    for (std::size_t i = 0; i < n; ++i) {
        Point prev = points[(i + n - 1) % n], here = points[i], next = points[(i + 1) % n];
        auto normal = [](Point a, Point b) {
            Point d = b - a;
            float len = d.length();
            // Coincident points have no direction, so their normal is zero rather than a division
            // by zero.
            return len > 0 ? Point(d.y / len, -d.x / len) : Point();
        };
        // Outward normals of a counter-clockwise outline.
        Point n1 = normal(prev, here), n2 = normal(here, next);
        Point miter = n1 + n2;
        float len = miter.length();
        // Opposite normals, as at a hairpin, cancel out; the first edge's normal then stands in.
        miter = len > 0 ? miter / len : n1;
        // The cosine of half the turn. Dividing by it keeps the band's width along both edges: at
        // a square's corner with width 2 it is 0.707, so the corner moves 1.414 out. The floor of
        // 0.25 limits the shift to 4 × half.
        float cosHalf = miter.x * n1.x + miter.y * n1.y;
        float scale = half / std::max(cosHalf, 0.25f);
        addVertex(here - miter * scale, color);
        addVertex(here + miter * scale, color);
    }
    for (std::size_t i = 0; i < n; ++i) {
        // Each corner owns two vertices, inner then outer; the modulo below joins the last corner
        // to the first.
        auto inner = static_cast<std::uint16_t>(first + 2 * i), outer = static_cast<std::uint16_t>(inner + 1);
        auto nextInner = static_cast<std::uint16_t>(first + 2 * ((i + 1) % n));
        auto nextOuter = static_cast<std::uint16_t>(nextInner + 1);
        addTriangle(inner, outer, nextOuter);
        addTriangle(inner, nextOuter, nextInner);
    }
}

void DrawNode::drawPolygon(const Point* vertices, std::size_t count, const Color4F& fill, float borderWidth,
                           const Color4F& border)
{
    if (!vertices || count < 3)
        return;
    std::vector<Point> points(vertices, vertices + count);
    if (signedArea(points) < 0)
        std::reverse(points.begin(), points.end());
    bool withBorder = borderWidth > 0 && border.a > 0;
    // One vertex per corner for the fill and two for the border: a bordered pentagon asks for 15.
    if (!reserve(count * (withBorder ? 3 : 1)))
        return;
    Color4B fillColor = toBytes(fill);
    if (fillColor.a > 0)
        fillPolygon(points, fillColor);
    // Added after the fill so that it is drawn over the fill's edge, which the inner half of the
    // band covers.
    if (withBorder)
        addBorder(points, borderWidth, toBytes(border));
}

void DrawNode::drawDot(const Point& center, float radius, const Color4F& color)
{
    if (radius <= 0)
        return;
    // A radius of 20 gives 22 segments; from 104 on the cap of 64 holds.
    int segments = circleSegments(radius);
    if (!reserve(static_cast<std::size_t>(segments) + 1))
        return;
    Color4B c = toBytes(color);
    std::uint16_t middle = addVertex(center, c);
    for (int i = 0; i < segments; ++i) {
        float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(segments);
        addVertex(center + Point(std::cos(angle), std::sin(angle)) * radius, c);
    }
    // The ring follows the middle vertex directly, and the modulo closes the fan: the last
    // triangle ends on middle + 1.
    for (int i = 0; i < segments; ++i)
        addTriangle(middle, static_cast<std::uint16_t>(middle + 1 + i),
                    static_cast<std::uint16_t>(middle + 1 + (i + 1) % segments));
}

void DrawNode::drawSegment(const Point& from, const Point& to, float radius, const Color4F& color)
{
    if (radius <= 0)
        return;
    Point d = to - from;
    float len = d.length();
    // A segment of zero length has no direction, so it gets no body and appears as a dot.
    if (len > 0) {
        // Perpendicular to the line and radius long; a and b lie on one side, e and f on the
        // other.
        Point n = Point(-d.y / len, d.x / len) * radius;
        if (!reserve(4))
            return;
        Color4B c = toBytes(color);
        std::uint16_t a = addVertex(from - n, c), b = addVertex(to - n, c), e = addVertex(from + n, c),
                      f = addVertex(to + n, c);
        addTriangle(a, b, e);
        addTriangle(e, b, f);
    }
    drawDot(from, radius, color);
    drawDot(to, radius, color);
}

void DrawNode::clear()
{
    vertices_.clear();
    indices_.clear();
}

void DrawNode::draw(Renderer& renderer, const AffineTransform& worldTransform)
{
    if (indices_.empty())
        return;
    // Transformed into a scratch copy kept between frames, so drawing does
    // not allocate.
    scratch_.resize(vertices_.size());
    float opacity = getDisplayedOpacity() / 255.0f;
    bool premultiply = blend_.premultipliesColor();
    for (std::size_t i = 0; i < vertices_.size(); ++i) {
        // A copy, so that transform and opacity do not pile up from frame to frame.
        Vertex v = vertices_[i];
        v.position = worldTransform.apply(v.position);
        // Vertex alpha 128 at node opacity 128 gives about 0.252, stored as 64. When
        // premultiplying, a red of 200 becomes 50. Adding 0.5 before the cast rounds to nearest.
        float alpha = v.color.a / 255.0f * opacity;
        float rgbScale = premultiply ? alpha : 1;
        v.color = {static_cast<std::uint8_t>(v.color.r * rgbScale + 0.5f),
                   static_cast<std::uint8_t>(v.color.g * rgbScale + 0.5f),
                   static_cast<std::uint8_t>(v.color.b * rgbScale + 0.5f),
                   static_cast<std::uint8_t>(alpha * 255 + 0.5f)};
        scratch_[i] = v;
    }
    renderer.drawTriangles(scratch_.data(), scratch_.size(), indices_.data(), indices_.size(), 0, blend_);
}

} // namespace engine

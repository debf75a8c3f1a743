/*
 * Draws shapes and pictures into a float pixel buffer. The shape methods describe themselves as a
 * signed distance function, a paint function and a local bounding box, and hand these to fill(),
 * which maps pixels back through the inverse transform and blends by coverage. drawBitmap() uses
 * the same inverse mapping but samples a picture instead. Transform, opacity and clip are read at
 * the moment of drawing, so they must be set before the call they should affect. Finished pixels
 * leave as bytes through thumbnail() or copyTo().
 */
#include "Canvas.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr float kPi = 3.14159265f;

float clamp01(float v)
{
    return std::min(1.0f, std::max(0.0f, v));
}

// A channel of 0..1 as the nearest byte (adding a half and truncating rounds,
// as the value is never negative, and costs far less than lround per pixel).
std::uint8_t toByte(float v)
{
    return std::uint8_t(clamp01(v) * 255 + 0.5f);
}

float length(float x, float y)
{
    return std::sqrt(x * x + y * y);
}

// Folds the point into one quadrant around the box's centre and measures from the corner circle's
// centre; the result is negative inside. For a 10 by 10 box at the origin with radius 2, the point
// (12, 5) gives qx = 7 - 3 = 4 and qy = -3, so the distance is 4 - 2 = 2.
float roundRectDistance(float px, float py, float x, float y, float w, float h, float radius)
{
    // A radius above half the shorter side would make the corner circles overlap, so it is capped
    // there.
    radius = std::min(radius, std::min(w, h) / 2);
    const float qx = std::fabs(px - (x + w / 2)) - (w / 2 - radius);
    const float qy = std::fabs(py - (y + h / 2)) - (h / 2 - radius);
    return length(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - radius;
}

// Measures in a space where the ellipse is a unit circle, then scales by the smaller radius. This
// is exact for circles and an estimate otherwise, though the sign is still right: with radii 10
// and 5, the point (12, 0) gives 0.2 * 5 = 1. Both radii must be non-zero.
float ellipseDistance(float px, float py, float cx, float cy, float rx, float ry)
{
    const float nx = (px - cx) / rx, ny = (py - cy) / ry;
    return (length(nx, ny) - 1) * std::min(rx, ry);
}

float segmentDistance(float px, float py, float x0, float y0, float x1, float y1)
{
    const float ex = x1 - x0, ey = y1 - y0;
    const float wx = px - x0, wy = py - y0;
    const float lengthSquared = ex * ex + ey * ey;
    // Clamping t to the segment's ends gives strokes round caps. A segment of no length is treated
    // as its start point, so it draws as a dot.
    const float t = lengthSquared > 0 ? clamp01((wx * ex + wy * ey) / lengthSquared) : 0;
    return length(wx - ex * t, wy - ey * t);
}

// Finds the nearest edge for the size of the distance and counts edge crossings for its sign,
// negative after an odd number. Regions that an outline covers twice therefore count as outside.
// The list must not be empty, as v[0] is read at once.
float polygonDistance(const std::vector<Canvas::Point>& v, float px, float py)
{
    float best = (px - v[0].x) * (px - v[0].x) + (py - v[0].y) * (py - v[0].y);
    float sign = 1;
    for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
        const float ex = v[j].x - v[i].x, ey = v[j].y - v[i].y;
        const float wx = px - v[i].x, wy = py - v[i].y;
        // The lower bound on the divisor keeps repeated points, which form an edge of no length,
        // from dividing by zero.
        const float t = clamp01((wx * ex + wy * ey) / std::max(1e-9f, ex * ex + ey * ey));
        const float bx = wx - ex * t, by = wy - ey * t;
        best = std::min(best, bx * bx + by * by);
        // One comparison includes equality and the other does not, so a vertex level with the
        // point counts for one of its edges and not twice.
        const bool a = py >= v[i].y, b = py < v[j].y, c = ex * wy > ey * wx;
        if ((a && b && c) || (!a && !b && !c))
            sign = -sign;
    }
    return sign * std::sqrt(best);
}

// Averages blocks of 2 by 2 pixels; adding 2 before dividing by 4 rounds to nearest. An odd last
// row or column is dropped, so 5 pixels become 2 made from the first 4. A side of one pixel stays
// at one, with the clamped index reading that pixel twice.
Canvas::Bitmap halved(const Canvas::Bitmap& source)
{
    Canvas::Bitmap out;
    out.width = std::max(1, source.width / 2);
    out.height = std::max(1, source.height / 2);
    out.rgba.resize(std::size_t(out.width) * out.height * 4);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x)
            for (int channel = 0; channel < 4; ++channel) {
                int sum = 0;
                for (int dy = 0; dy < 2; ++dy)
                    for (int dx = 0; dx < 2; ++dx) {
                        const int sx = std::min(source.width - 1, 2 * x + dx);
                        const int sy = std::min(source.height - 1, 2 * y + dy);
                        sum += source.rgba[(std::size_t(sy) * source.width + sx) * 4 + channel];
                    }
                out.rgba[(std::size_t(y) * out.width + x) * 4 + channel] = std::uint8_t((sum + 2) / 4);
            }
    return out;
}

} // namespace

Canvas::Colour Canvas::Colour::mixed(const Colour& other, float t) const
{
    return {r + (other.r - r) * t, g + (other.g - g) * t, b + (other.b - b) * t, a + (other.a - a) * t};
}

// Applies this transform first and the outer one second, so order matters: scale(2,
// 2).then(translate(10, 0)) takes x = 3 to 16, while the reverse order takes it to 26.
Canvas::Transform Canvas::Transform::then(const Transform& o) const
{
    return {o.a * a + o.c * b, o.b * a + o.d * b, o.a * c + o.c * d, o.b * c + o.d * d, o.a * e + o.c * f + o.e,
            o.b * e + o.d * f + o.f};
}

// Since y points down, positive degrees turn clockwise on screen: 90 takes (1, 0) to (0, 1).
Canvas::Transform Canvas::Transform::rotate(float degrees)
{
    const float radians = degrees * kPi / 180;
    const float cosine = std::cos(radians), sine = std::sin(radians);
    return {cosine, sine, -sine, cosine, 0, 0};
}

Canvas::Bitmap Canvas::Bitmap::fromStraight(const std::uint8_t* pixels, int width, int height, int pitch)
{
    Bitmap bitmap;
    bitmap.width = width;
    bitmap.height = height;
    bitmap.rgba.resize(std::size_t(width) * height * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const std::uint8_t* in = pixels + std::size_t(y) * pitch + std::size_t(x) * 4;
            std::uint8_t* out = &bitmap.rgba[(std::size_t(y) * width + x) * 4];
            // Adding 127 rounds the premultiplied value to nearest: 200 at alpha 128 gives 25727 /
            // 255 = 100.
            for (int channel = 0; channel < 3; ++channel)
                out[channel] = std::uint8_t((in[channel] * in[3] + 127) / 255);
            out[3] = in[3];
        }
    // Stops once either side is 8 or less, so a 64 by 64 picture gets copies of 32, 16 and 8. The
    // pointer is renewed after push_back because the vector may have moved its elements.
    for (const Bitmap* level = &bitmap; level->width > 8 && level->height > 8;) {
        bitmap.halves.push_back(halved(*level));
        level = &bitmap.halves.back();
    }
    return bitmap;
}

Canvas::Canvas(int width, int height)
    : width_(width), height_(height), pixels_(std::size_t(width) * std::size_t(height) * 4, 0.0f),
      clipX1_(width), clipY1_(height)
{
}

void Canvas::setClip(int x0, int y0, int x1, int y1)
{
    clipX0_ = std::clamp(x0, 0, width_);
    clipY0_ = std::clamp(y0, 0, height_);
    // The far edges are clamped against the near ones already stored, so a reversed rectangle
    // becomes an empty clip and nothing is drawn.
    clipX1_ = std::clamp(x1, clipX0_, width_);
    clipY1_ = std::clamp(y1, clipY0_, height_);
}

void Canvas::fill(float minX, float minY, float maxX, float maxY, const Distance& distance,
                  const std::function<Colour(float, float)>& paint, bool erase)
{
    const Transform& t = transform_;
    // A transform that flattens the plane to a line or point has no inverse, so nothing is drawn.
    const float determinant = t.a * t.d - t.b * t.c;
    if (std::fabs(determinant) < 1e-9f || width_ <= 0 || height_ <= 0)
        return;
    // Pixel bounds of the transformed box, one pixel wider for the soft edge.
    float pixelMinX = 1e9f, pixelMinY = 1e9f, pixelMaxX = -1e9f, pixelMaxY = -1e9f;
    // After a rotation any of the four corners may be the outermost one, so two opposite corners
    // would not be enough.
    for (const Point& corner : {Point{minX, minY}, Point{maxX, minY}, Point{minX, maxY}, Point{maxX, maxY}}) {
        const float x = t.a * corner.x + t.c * corner.y + t.e;
        const float y = t.b * corner.x + t.d * corner.y + t.f;
        pixelMinX = std::min(pixelMinX, x), pixelMaxX = std::max(pixelMaxX, x);
        pixelMinY = std::min(pixelMinY, y), pixelMaxY = std::max(pixelMaxY, y);
    }
    const int x0 = std::max(clipX0_, int(std::floor(pixelMinX)) - 1);
    const int y0 = std::max(clipY0_, int(std::floor(pixelMinY)) - 1);
    const int x1 = std::min(clipX1_ - 1, int(std::ceil(pixelMaxX)) + 1);
    const int y1 = std::min(clipY1_ - 1, int(std::ceil(pixelMaxY)) + 1);
    // Inverse transform: pixel centres back to local units.
    const float ia = t.d / determinant, ib = -t.b / determinant, ic = -t.c / determinant, id = t.a / determinant;
    // The square root of the area scale turns local distances into pixels. It is exact for even
    // scaling and a compromise for a squash: 4 by 1 gives 2.
    const float pixelsPerUnit = std::sqrt(std::fabs(determinant));
    for (int py = y0; py <= y1; ++py) {
        float* row = &pixels_[std::size_t(py) * width_ * 4];
        for (int px = x0; px <= x1; ++px) {
            const float dx = float(px) + 0.5f - t.e, dy = float(py) + 0.5f - t.f;
            const float lx = ia * dx + ic * dy, ly = ib * dx + id * dy;
            // An edge through the pixel's centre gives half coverage, and half a pixel to either
            // side gives 0 or 1. At 2 pixels per unit, a distance of -0.1 gives 0.5 + 0.2 = 0.7.
            const float coverage = clamp01(0.5f - distance(lx, ly) * pixelsPerUnit) * opacity_;
            if (coverage <= 0)
                continue;
            float* pixel = row + px * 4;
            if (erase) {
                // Colour and alpha shrink together because the stored colour is premultiplied.
                for (int channel = 0; channel < 4; ++channel)
                    pixel[channel] *= 1 - coverage;
                continue;
            }
            const Colour colour = paint(lx, ly);
            const float alpha = colour.a * coverage;
            pixel[0] = colour.r * alpha + pixel[0] * (1 - alpha);
            pixel[1] = colour.g * alpha + pixel[1] * (1 - alpha);
            pixel[2] = colour.b * alpha + pixel[2] * (1 - alpha);
            pixel[3] = alpha + pixel[3] * (1 - alpha);
        }
    }
}

void Canvas::fillRect(float x, float y, float w, float h, const Colour& colour)
{
    fillRoundRect(x, y, w, h, 0, colour);
}

void Canvas::fillRoundRect(float x, float y, float w, float h, float radius, const Colour& colour)
{
    fill(x, y, x + w, y + h, [=](float px, float py) { return roundRectDistance(px, py, x, y, w, h, radius); },
         [&](float, float) { return colour; });
}

void Canvas::fillGradient(float x, float y, float w, float h, float radius, const Colour& top, const Colour& bottom)
{
    // The blend follows local y, so the gradient turns with the shape. The clamp covers soft-edge
    // pixels whose centres lie just outside the box.
    fill(x, y, x + w, y + h, [=](float px, float py) { return roundRectDistance(px, py, x, y, w, h, radius); },
         [&](float, float py) { return top.mixed(bottom, clamp01((py - y) / h)); });
}

void Canvas::fillEllipse(float cx, float cy, float rx, float ry, const Colour& colour)
{
    fill(cx - rx, cy - ry, cx + rx, cy + ry, [=](float px, float py) { return ellipseDistance(px, py, cx, cy, rx, ry); },
         [&](float, float) { return colour; });
}

void Canvas::strokeEllipse(float cx, float cy, float rx, float ry, float width, const Colour& colour)
{
    const float half = width / 2;
    // The absolute distance less half the width leaves a band centred on the outline, so the box
    // must grow by half the width too.
    fill(cx - rx - half, cy - ry - half, cx + rx + half, cy + ry + half,
         [=](float px, float py) { return std::fabs(ellipseDistance(px, py, cx, cy, rx, ry)) - half; },
         [&](float, float) { return colour; });
}

void Canvas::fillPolygon(const std::vector<Point>& points, const Colour& colour)
{
    // Also protects the reads of points[0] here and in polygonDistance.
    if (points.size() < 3)
        return;
    float minX = points[0].x, maxX = minX, minY = points[0].y, maxY = minY;
    for (const Point& p : points) {
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    fill(minX, minY, maxX, maxY, [&](float px, float py) { return polygonDistance(points, px, py); },
         [&](float, float) { return colour; });
}

void Canvas::strokeLine(float x0, float y0, float x1, float y1, float width, const Colour& colour)
{
    const float half = width / 2;
    fill(std::min(x0, x1) - half, std::min(y0, y1) - half, std::max(x0, x1) + half, std::max(y0, y1) + half,
         [=](float px, float py) { return segmentDistance(px, py, x0, y0, x1, y1) - half; },
         [&](float, float) { return colour; });
}

void Canvas::fillStar(float cx, float cy, float outer, float inner, int points, float degrees, const Colour& colour)
{
    std::vector<Point> outline;
    for (int i = 0; i < 2 * points; ++i) {
        // Vertices alternate between the outer and inner radius, 180 / points degrees apart, which
        // is 36 for five points. The quarter turn back puts the first tip straight up when degrees
        // is 0.
        const float angle = (degrees + float(i) * 180.0f / float(points)) * kPi / 180 - kPi / 2;
        const float radius = i % 2 == 0 ? outer : inner;
        outline.push_back({cx + radius * std::cos(angle), cy + radius * std::sin(angle)});
    }
    fillPolygon(outline, colour);
}

void Canvas::punchEllipse(float cx, float cy, float rx, float ry)
{
    // With erase set the paint function is not called. Opacity still applies, so at 0.5 a punch
    // removes only half of what is there.
    fill(cx - rx, cy - ry, cx + rx, cy + ry, [=](float px, float py) { return ellipseDistance(px, py, cx, cy, rx, ry); },
         [](float, float) { return Colour{}; }, true);
}

void Canvas::drawBitmap(const Bitmap& bitmap, float x, float y, float w, float h, const Colour& tint)
{
    if (bitmap.width <= 0 || bitmap.height <= 0 || w <= 0 || h <= 0)
        return;
    // The halved copy nearest to the drawn size keeps small glyphs smooth.
    const float pixelsPerUnit = std::sqrt(std::fabs(transform_.a * transform_.d - transform_.b * transform_.c));
    const Bitmap* level = &bitmap;
    // Copies run from large to small, so the last one still at least as wide as the drawn size
    // wins: a 256-pixel square drawn 50 pixels wide uses the 64-pixel copy.
    for (const Bitmap& half : bitmap.halves)
        if (float(half.width) >= w * pixelsPerUnit)
            level = &half;
    const Bitmap& source = *level;
    const float sx = float(source.width) / w, sy = float(source.height) / h;
    auto texel = [&](int tx, int ty, int channel) -> float {
        // Texels beyond the picture count as transparent, so its borders fade out instead of
        // repeating the edge colour.
        if (tx < 0 || ty < 0 || tx >= source.width || ty >= source.height)
            return 0;
        return float(source.rgba[(std::size_t(ty) * source.width + tx) * 4 + channel]) / 255.0f;
    };
    const Transform& t = transform_;
    const float determinant = t.a * t.d - t.b * t.c;
    if (std::fabs(determinant) < 1e-9f)
        return;
    const float ia = t.d / determinant, ib = -t.b / determinant, ic = -t.c / determinant, id = t.a / determinant;
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    for (const Point& corner : {Point{x, y}, Point{x + w, y}, Point{x, y + h}, Point{x + w, y + h}}) {
        const float cx = t.a * corner.x + t.c * corner.y + t.e, cy = t.b * corner.x + t.d * corner.y + t.f;
        minX = std::min(minX, cx), maxX = std::max(maxX, cx), minY = std::min(minY, cy), maxY = std::max(maxY, cy);
    }
    const int x0 = std::max(clipX0_, int(std::floor(minX))), x1 = std::min(clipX1_ - 1, int(std::ceil(maxX)));
    const int y0 = std::max(clipY0_, int(std::floor(minY))), y1 = std::min(clipY1_ - 1, int(std::ceil(maxY)));
    for (int py = y0; py <= y1; ++py)
        for (int px = x0; px <= x1; ++px) {
            const float dx = float(px) + 0.5f - t.e, dy = float(py) + 0.5f - t.f;
            // Texel centres lie at half positions, so subtracting 0.5 makes whole values of u and
            // v fall exactly on a texel.
            const float u = (ia * dx + ic * dy - x) * sx - 0.5f, v = (ib * dx + id * dy - y) * sy - 0.5f;
            if (u < -1 || v < -1 || u > float(source.width) || v > float(source.height))
                continue;
            const int tx = int(std::floor(u)), ty = int(std::floor(v));
            const float fx = u - float(tx), fy = v - float(ty);
            float sample[4];
            for (int channel = 0; channel < 4; ++channel)
                sample[channel] = (texel(tx, ty, channel) * (1 - fx) + texel(tx + 1, ty, channel) * fx) * (1 - fy) +
                                  (texel(tx, ty + 1, channel) * (1 - fx) + texel(tx + 1, ty + 1, channel) * fx) * fy;
            const float alpha = sample[3] * tint.a * opacity_;
            if (alpha <= 0)
                continue;
            float* pixel = &pixels_[(std::size_t(py) * width_ + px) * 4];
            // The sample's colour already includes its own alpha, so it is scaled by tint alpha
            // and opacity alone; using the full alpha would apply the picture's alpha twice.
            const float scale = tint.a * opacity_;
            pixel[0] = sample[0] * tint.r * scale + pixel[0] * (1 - alpha);
            pixel[1] = sample[1] * tint.g * scale + pixel[1] * (1 - alpha);
            pixel[2] = sample[2] * tint.b * scale + pixel[2] * (1 - alpha);
            pixel[3] = alpha + pixel[3] * (1 - alpha);
        }
}

bool Canvas::blank() const
{
    for (std::size_t i = 3; i < pixels_.size(); i += 4)
        if (pixels_[i] > 0)
            return false;
    return true;
}

Canvas::Bitmap Canvas::thumbnail(int maxSide) const
{
    // The factor is never below 1, so a small canvas is not enlarged. At 300 by 100 with maxSide
    // 64 it is 4.6875, which gives 64 by 21.
    const float factor = std::max(1.0f, float(std::max(width_, height_)) / float(std::max(1, maxSide)));
    Bitmap out;
    out.width = std::max(1, int(float(width_) / factor));
    out.height = std::max(1, int(float(height_) / factor));
    out.rgba.resize(std::size_t(out.width) * out.height * 4);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            // Neighbouring blocks share their boundary, so no source pixel is skipped or counted
            // twice: 5 columns into 2 gives 0 to 1 and 2 to 4.
            const int x0 = x * width_ / out.width, x1 = std::max(x0 + 1, (x + 1) * width_ / out.width);
            const int y0 = y * height_ / out.height, y1 = std::max(y0 + 1, (y + 1) * height_ / out.height);
            float sum[4] = {0, 0, 0, 0};
            for (int sy = y0; sy < y1; ++sy)
                for (int sx = x0; sx < x1; ++sx)
                    for (int channel = 0; channel < 4; ++channel)
                        sum[channel] += pixels_[(std::size_t(sy) * width_ + sx) * 4 + channel];
            const float count = float((x1 - x0) * (y1 - y0));
            for (int channel = 0; channel < 4; ++channel)
                out.rgba[(std::size_t(y) * out.width + x) * 4 + channel] =
                    toByte(sum[channel] / count);
        }
    return out;
}

// Overwrites the surface's pixels without blending, four bytes per pixel in RGBA order.
void Canvas::copyTo(SDL_Surface* surface, int x, int y, bool premultiplied) const
{
    // Only the rows and columns that land on the surface are visited.
    const int firstRow = std::max(0, -y), lastRow = std::min(height_, surface->h - y);
    // With x = -3 the first three canvas columns are skipped and the fourth lands in surface
    // column 0.
    const int firstColumn = std::max(0, -x), lastColumn = std::min(width_, surface->w - x);
    for (int row = firstRow; row < lastRow; ++row) {
        auto* out = static_cast<std::uint8_t*>(surface->pixels) + std::size_t(y + row) * std::size_t(surface->pitch);
        const float* pixel = &pixels_[(std::size_t(row) * width_ + firstColumn) * 4];
        std::uint8_t* target = out + std::size_t(x + firstColumn) * 4;
        for (int column = firstColumn; column < lastColumn; ++column, pixel += 4, target += 4) {
            const float alpha = clamp01(pixel[3]);
            // Straight alpha needs the colour divided by alpha again: a stored red of 0.3 at alpha
            // 0.5 becomes 0.6, or byte 153. Transparent pixels keep a factor of 1 to avoid
            // dividing by zero.
            const float factor = premultiplied || alpha <= 0 ? 1 : 1 / alpha;
            for (int channel = 0; channel < 3; ++channel)
                target[channel] = toByte(pixel[channel] * factor);
            target[3] = toByte(alpha);
        }
    }
}

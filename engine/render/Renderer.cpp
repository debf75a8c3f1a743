/*
 * Collects triangles in one vertex buffer and hands them to the backend through submitBatch when
 * something that affects the pending ones is about to change. A draw passes through startBatch,
 * which flushes if the texture, the blend or the room left does not suit it, and then appends
 * vertices with the current transform and alpha already applied, so pushing either of those needs
 * no flush. Target and clip are backend state instead: changing them flushes first, then calls
 * applyTarget or applyClip. beginFrame resets the stacks and drops pending geometry, and endFrame
 * submits what is left.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cstdio>

namespace engine {

namespace {

Renderer* gCurrent = nullptr;
std::vector<Renderer*> gLive;
// Starts at 1, so a serial of 0 matches no renderer in findBySerial.
std::uint64_t gNextSerial = 1;

Color4B scaled(Color4B c, float alpha, bool premultiplied)
{
    // Adding 0.5 rounds to nearest: 255 at alpha 0.5 gives 127.5, stored as 128.
    auto mul = [alpha](std::uint8_t v) { return static_cast<std::uint8_t>(v * alpha + 0.5f); };
    if (premultiplied)
        return {mul(c.r), mul(c.g), mul(c.b), mul(c.a)};
    // With straight alpha the blend itself multiplies the colour by alpha, so scaling it here too
    // would darken it twice.
    return {c.r, c.g, c.b, mul(c.a)};
}

// The overlap of a and b; zero-sized when they do not meet.
Rect intersection(const Rect& a, const Rect& b)
{
    float x0 = std::max(a.minX(), b.minX()), y0 = std::max(a.minY(), b.minY());
    float x1 = std::min(a.maxX(), b.maxX()), y1 = std::min(a.maxY(), b.maxY());
    // Spans 0..10 and 20..30 give x0 = 20 and x1 = 10; the negative width becomes 0.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

} // namespace

// Both buffers get their full size once, so batches are written in place without reallocation. The
// transform and target stacks start with one entry that the pops refuse to remove, which keeps
// back() valid.
Renderer::Renderer()
    : serial_(gNextSerial++),
      vertices_(kMaxBatchVertices),
      indices_(kMaxBatchIndices),
      transforms_{AffineTransform::identity()},
      targets_{Target{}}
{
    gLive.push_back(this);
}

Renderer::~Renderer()
{
    if (gCurrent == this)
        gCurrent = nullptr;
    gLive.erase(std::remove(gLive.begin(), gLive.end(), this), gLive.end());
}

Renderer* Renderer::current() { return gCurrent; }

void Renderer::setCurrent(Renderer* renderer) { gCurrent = renderer; }

Renderer* Renderer::findBySerial(std::uint64_t serial)
{
    for (Renderer* r : gLive)
        if (r->serial_ == serial)
            return r;
    return nullptr;
}

void Renderer::beginFrame(const AffineTransform& worldToClip, const Size& framePixels)
{
    vertexCount_ = indexCount_ = 0;
    batchIsQuads_ = true;
    drawCalls_ = 0;
    alphas_.clear();
    alpha_ = 1;
    transforms_.assign(1, AffineTransform::identity());
    transformIsIdentity_ = true;
    targets_.assign(1, Target{0, worldToClip, framePixels});
    clips_.clear();
    applyTarget(targets_.back());
    applyClip(nullptr, targets_.back());
}

void Renderer::clear(const Color4F& color)
{
    flush();
    clearTarget(color);
}

void Renderer::endFrame()
{
    flush();
    // An unbalanced push is a programming error; it must not leak into the
    // next frame.
    if (targets_.size() > 1 || !alphas_.empty() || transforms_.size() > 1 || !clips_.empty()) {
        std::fprintf(stderr, "Renderer: frame ended with unbalanced push/begin calls\n");
        // Alphas and transforms left over are reset by beginFrame. Target and clip are also set in
        // the backend, so they are put back there as well.
        targets_.resize(1);
        clips_.clear();
        applyTarget(targets_.back());
        applyClip(nullptr, targets_.back());
    }
}

void Renderer::pushAlpha(float alpha)
{
    // Saves the product so far instead of dividing on pop, which could not undo an alpha of 0.
    // Pushing 0.5 twice draws at 0.25, and one pop returns to exactly 0.5.
    alphas_.push_back(alpha_);
    alpha_ *= std::clamp(alpha, 0.0f, 1.0f);
}

void Renderer::popAlpha()
{
    if (alphas_.empty())
        return;
    alpha_ = alphas_.back();
    alphas_.pop_back();
}

void Renderer::pushTransform(const AffineTransform& transform)
{
    transforms_.push_back(transforms_.back().concat(transform));
    // Caches the comparison, because the reserve calls and appendVertices test it for each draw.
    transformIsIdentity_ = transforms_.back() == AffineTransform::identity();
}

void Renderer::popTransform()
{
    if (transforms_.size() <= 1)
        return;
    transforms_.pop_back();
    transformIsIdentity_ = transforms_.back() == AffineTransform::identity();
}

void Renderer::pushClipRect(const Rect& worldRect)
{
    // Geometry already collected belongs under the old clip, so it must leave before the new one
    // is applied.
    flush();
    // Through the transform even when it is the identity: that also turns a
    // rectangle of negative size into its bounds.
    Rect clip = transforms_.back().apply(worldRect);
    if (const Rect* outer = currentClipRect())
        clip = intersection(*outer, clip);
    clips_.push_back(clip);
    applyClip(&clips_.back(), targets_.back());
}

void Renderer::popClipRect()
{
    // A clip pushed outside the current render target is not this one's to pop.
    if (clips_.size() <= targets_.back().clipDepth)
        return;
    flush();
    clips_.pop_back();
    applyClip(currentClipRect(), targets_.back());
}

// Makes the batch ready for a draw of this size and sets its texture and blend; false only when
// the draw could not fit even an empty batch. It may flush, so callers read vertexCount_ and
// batchIsQuads_ after it, not before.
bool Renderer::startBatch(std::size_t vertexCount, std::size_t indexCount, TextureHandle texture,
                          const BlendFunc& blend)
{
    if (vertexCount > kMaxBatchVertices || indexCount > kMaxBatchIndices) {
        std::fprintf(stderr, "Renderer: %zu vertices in one draw exceed the batch limit; skipped\n", vertexCount);
        return false;
    }
    bool fits = vertexCount_ + vertexCount <= kMaxBatchVertices && indexCount_ + indexCount <= kMaxBatchIndices;
    if (vertexCount_ > 0 && (!fits || texture != batchTexture_ || !(blend == batchBlend_)))
        flush();
    batchTexture_ = texture;
    batchBlend_ = blend;
    return true;
}

// Built on the first call and shared by all renderers. The second quad gets 4, 5, 6, 6, 5, 7; the
// last of the 16384 ends at 65535, the highest value 16 bits hold.
const std::uint16_t* Renderer::quadIndices()
{
    static const std::vector<std::uint16_t> indices = [] {
        std::vector<std::uint16_t> all(kMaxBatchIndices);
        for (std::size_t quad = 0; quad < kMaxBatchIndices / 6; ++quad) {
            const auto a = static_cast<std::uint16_t>(quad * 4);
            const std::uint16_t corners[6] = {0, 1, 2, 2, 1, 3};
            for (std::size_t i = 0; i < 6; ++i)
                all[quad * 6 + i] = static_cast<std::uint16_t>(a + corners[i]);
        }
        return all;
    }();
    return indices.data();
}

// Uses the first six pattern entries offset by vertexCount_, so it must run before the quad's
// vertices are counted. With 7 vertices in the batch it writes 7, 8, 9, 9, 8, 10.
void Renderer::appendQuadIndices()
{
    const std::uint16_t* pattern = quadIndices();
    const auto base = static_cast<std::uint16_t>(vertexCount_);
    std::uint16_t* out = indices_.data() + indexCount_;
    for (std::size_t i = 0; i < 6; ++i)
        out[i] = static_cast<std::uint16_t>(base + pattern[i]);
}

Vertex* Renderer::reserveQuads(std::size_t maxQuads, TextureHandle texture, const BlendFunc& blend,
                               std::size_t& granted)
{
    if (!transformIsIdentity_ || alpha_ < 1)
        return nullptr;
    if (vertexCount_ == 0 || texture != batchTexture_ || !(blend == batchBlend_) || quadRoom() == 0)
        startBatch(4, 6, texture, blend);
    // The room is at least one quad here, since a full batch was flushed above. A request for 0
    // still grants 1, and a caller with more quads than granted has to commit and reserve again.
    granted = std::clamp<std::size_t>(maxQuads, 1, quadRoom());
    return vertices_.data() + vertexCount_;
}

// Only here do reserved quads become part of the batch; count must not exceed what was granted. A
// batch that keeps its own indices needs six written for each quad, while a pure quad batch just
// advances the counts.
void Renderer::commitQuads(std::size_t count)
{
    if (batchIsQuads_) {
        vertexCount_ += count * 4;
        indexCount_ += count * 6;
        return;
    }
    for (std::size_t i = 0; i < count; ++i) {
        appendQuadIndices();
        vertexCount_ += 4;
        indexCount_ += 6;
    }
}

void Renderer::keepOwnIndices()
{
    if (!batchIsQuads_)
        return;
    // The quads so far were never written to indices_, so their indices are copied in before
    // others follow them.
    std::copy(quadIndices(), quadIndices() + indexCount_, indices_.begin());
    batchIsQuads_ = false;
}

void Renderer::appendVertices(const Vertex* vertices, std::size_t count)
{
    Vertex* out = vertices_.data() + vertexCount_;
    std::copy(vertices, vertices + count, out);
    if (!transformIsIdentity_) {
        const AffineTransform& t = transforms_.back();
        for (std::size_t i = 0; i < count; ++i)
            out[i].position = t.apply(out[i].position);
    }
    // Reads batchBlend_, so startBatch must already have set it for this draw.
    if (alpha_ < 1) {
        bool premultiplied = batchBlend_.premultipliesColor();
        for (std::size_t i = 0; i < count; ++i)
            out[i].color = scaled(out[i].color, alpha_, premultiplied);
    }
    vertexCount_ += count;
}

void Renderer::drawTriangles(const Vertex* vertices, std::size_t vertexCount, const std::uint16_t* indices,
                             std::size_t indexCount, TextureHandle texture, const BlendFunc& blend)
{
    // startBatch comes before base is taken because a flush moves the batch back to vertex 0.
    if (vertexCount == 0 || indexCount == 0 || !startBatch(vertexCount, indexCount, texture, blend))
        return;
    keepOwnIndices();
    auto base = static_cast<std::uint16_t>(vertexCount_);
    std::uint16_t* out = indices_.data() + indexCount_;
    // Indices are written past indexCount_ and counted only after the loop, so a draw rejected
    // halfway adds nothing to the batch. With 8 vertices already collected, index 2 becomes 10.
    for (std::size_t i = 0; i < indexCount; ++i) {
        // An index past the given vertices would read another draw's data.
        if (indices[i] >= vertexCount) {
            std::fprintf(stderr, "Renderer: vertex index %u out of range; draw skipped\n", indices[i]);
            return;
        }
        out[i] = static_cast<std::uint16_t>(base + indices[i]);
    }
    indexCount_ += indexCount;
    appendVertices(vertices, vertexCount);
}

void Renderer::drawQuad(const Vertex* corners, TextureHandle texture, const BlendFunc& blend)
{
    startBatch(4, 6, texture, blend);
    if (!batchIsQuads_)
        appendQuadIndices();
    indexCount_ += 6;
    appendVertices(corners, 4);
}

void Renderer::flush()
{
    if (vertexCount_ == 0)
        return;
    submitBatch(Batch{vertices_.data(), vertexCount_, batchIsQuads_ ? quadIndices() : indices_.data(), indexCount_,
                      batchIsQuads_, batchTexture_, batchBlend_});
    ++drawCalls_;
    vertexCount_ = indexCount_ = 0;
    // An empty batch counts as quads again until drawTriangles joins it.
    batchIsQuads_ = true;
}

void Renderer::beginRenderTarget(RenderTargetHandle target, const AffineTransform& worldToClip, const Size& pixels)
{
    flush();
    // Recording the clip depth hides the outer clips: with two pushed, currentClipRect is null in
    // the target until a third is added.
    targets_.push_back(Target{target, worldToClip, pixels, clips_.size()});
    applyTarget(targets_.back());
    applyClip(nullptr, targets_.back());
}

void Renderer::endRenderTarget()
{
    if (targets_.size() <= 1)
        return;
    // Must precede the pop, or the target's last geometry would land in the one below it.
    flush();
    // Clips left pushed inside the target end with it.
    clips_.resize(targets_.back().clipDepth);
    targets_.pop_back();
    applyTarget(targets_.back());
    applyClip(currentClipRect(), targets_.back());
}

std::optional<std::vector<std::uint8_t>> Renderer::readPixels(int x, int y, int width, int height)
{
    const Size& size = targets_.back().pixels;
    if (x < 0 || y < 0 || width <= 0 || height <= 0 || x + width > static_cast<int>(size.width) ||
        y + height > static_cast<int>(size.height))
        return std::nullopt;
    // Pending geometry has to reach the target before it is read. A rejected rectangle returns
    // earlier and leaves the batch open.
    flush();
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    if (!readTargetPixels(x, y, width, height, rgba.data()))
        return std::nullopt;
    return rgba;
}

} // namespace engine

#pragma once

#include "engine/base/AffineTransform.h"
#include "engine/base/Color4F.h"
#include "engine/base/Rect.h"
#include "engine/base/Size.h"
#include "engine/render/BlendFunc.h"
#include "engine/render/PixelFormat.h"
#include "engine/render/Vertex.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

// A texture or render target as the backend knows it; 0 means none (an
// untextured draw uses plain vertex colours).
using TextureHandle = std::uint32_t;
using RenderTargetHandle = std::uint32_t;

// What the scene graph draws through. The director brackets each frame with
// beginFrame/endFrame; nodes submit geometry from draw(). Backends: GLES2
// and a recording null backend.
//
// Geometry is collected here and handed to the backend in batches: runs of
// consecutive triangles that share a texture and a blend function become one
// draw call. A texture or blend change, a render-target switch, a clear or a
// read-back ends the current batch.
class Renderer {
public:
    // Vertices in one batch; indices are 16-bit.
    static constexpr std::size_t kMaxBatchVertices = 65536;
    static constexpr std::size_t kMaxBatchIndices = kMaxBatchVertices * 3 / 2;

    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    virtual ~Renderer();

    // The renderer textures are created with, installed by whoever creates
    // the renderer; null in tests that draw nothing. A destroyed renderer
    // uninstalls itself.
    static Renderer* current();
    static void setCurrent(Renderer* renderer);
    // A live renderer by its serial, or null once it is gone: textures use
    // this to free their handles only on the renderer that made them.
    static Renderer* findBySerial(std::uint64_t serial);
    std::uint64_t serial() const { return serial_; }

    // worldToClip maps world design points to clip space (-1..1);
    // framePixels is the size of the drawable surface.
    virtual void beginFrame(const AffineTransform& worldToClip, const Size& framePixels);
    // Clears the current target (the frame or a render target), within the
    // clip rectangle while one is pushed.
    virtual void clear(const Color4F& color);
    virtual void endFrame();

    // Multiplies the alpha of everything drawn until the matching pop (a
    // cross-fade draws each scene through this).
    virtual void pushAlpha(float alpha);
    virtual void popAlpha();
    float currentAlpha() const { return alpha_; }

    // Maps everything submitted until the matching pop through transform
    // (applied before the current top of the stack).
    void pushTransform(const AffineTransform& transform);
    void popTransform();
    const AffineTransform& currentTransform() const { return transforms_.back(); }

    // Limits what is drawn until the matching pop to worldRect (design
    // points, mapped like geometry by the current transform, as its bounding
    // box when that rotates). Nested clips intersect. A clip change ends the
    // current batch. A render target begins unclipped; the clip in force
    // before it returns when it ends.
    void pushClipRect(const Rect& worldRect);
    void popClipRect();
    // The clip in force on the current target in world design points, or
    // null when nothing is clipped.
    const Rect* currentClipRect() const
    {
        return clips_.size() > targets_.back().clipDepth ? &clips_.back() : nullptr;
    }

    // Triangles with positions in world design points. Vertex colours must
    // already be premultiplied when the blend's source factor is one.
    void drawTriangles(const Vertex* vertices, std::size_t vertexCount, const std::uint16_t* indices,
                       std::size_t indexCount, TextureHandle texture, const BlendFunc& blend);
    // Two triangles; corners in the order bottom-left, bottom-right,
    // top-left, top-right.
    void drawQuad(const Vertex* corners, TextureHandle texture, const BlendFunc& blend);
    // Room for one quad (same corner order) in the current batch, for
    // callers that write the vertices in place: the fast path of sprites.
    // Null while a transform or alpha is pushed; use drawQuad then.
    Vertex* reserveQuad(TextureHandle texture, const BlendFunc& blend)
    {
        if (!transformIsIdentity_ || alpha_ < 1)
            return nullptr;
        if (vertexCount_ == 0 || texture != batchTexture_ || !(blend == batchBlend_) ||
            vertexCount_ + 4 > kMaxBatchVertices)
            startBatch(4, 6, texture, blend);
        if (!batchIsQuads_)
            appendQuadIndices();
        indexCount_ += 6;
        Vertex* out = vertices_.data() + vertexCount_;
        vertexCount_ += 4;
        return out;
    }
    // Room for up to maxQuads quads (same corner order) in the current
    // batch, for a caller that writes a run of them in place, checked once
    // for the whole run: a sprite batch node. Sets granted to how many fit
    // (at least one); null while a transform or alpha is pushed. The caller
    // hands what it wrote to commitQuads before anything else is drawn.
    Vertex* reserveQuads(std::size_t maxQuads, TextureHandle texture, const BlendFunc& blend, std::size_t& granted);
    // Adds the first count quads written since reserveQuads to the batch.
    void commitQuads(std::size_t count);
    // The blend to draw with: an alpha blend of a fully opaque source, at
    // full alpha, replaces what is below, and does so cheaper unblended.
    BlendFunc blendFor(const BlendFunc& blend, bool sourceOpaque) const
    {
        return sourceOpaque && alpha_ >= 1 && blend.isAlphaBlend() ? BlendFunc::disabled() : blend;
    }
    // Hands the pending batch to the backend.
    void flush();

    // Two triangles, (0, 1, 2) and (2, 1, 3), for each four vertices, as
    // many as a batch can hold: the indices of a batch of quads only.
    static const std::uint16_t* quadIndices();

    // Textures. pixels may be null (contents undefined, e.g. for a render
    // target); rows are stored first row first.
    virtual TextureHandle createTexture(PixelFormat format, int pixelsWide, int pixelsHigh, const void* pixels) = 0;
    virtual void deleteTexture(TextureHandle texture) = 0;

    // Render targets draw into a texture. While one is begun, geometry and
    // clears go to it, mapped by its own worldToClip. Targets nest.
    virtual RenderTargetHandle createRenderTarget(TextureHandle texture, int pixelsWide, int pixelsHigh) = 0;
    virtual void deleteRenderTarget(RenderTargetHandle target) = 0;
    void beginRenderTarget(RenderTargetHandle target, const AffineTransform& worldToClip, const Size& pixels);
    void endRenderTarget();
    bool isDrawingToRenderTarget() const { return targets_.size() > 1; }
    // Size in pixels of the frame or render target being drawn.
    const Size& currentTargetPixels() const { return targets_.back().pixels; }

    // RGBA bytes of a rectangle of the current target, x and y in pixels
    // from its bottom-left corner, rows returned top row first (image
    // order). Nothing when the rectangle leaves the target or the backend
    // keeps no pixels.
    std::optional<std::vector<std::uint8_t>> readPixels(int x, int y, int width, int height);

    // Draw calls handed to the backend since the frame began.
    std::size_t drawCallsThisFrame() const { return drawCalls_; }

protected:
    struct Target {
        RenderTargetHandle handle = 0; // 0: the frame itself
        AffineTransform worldToClip;
        Size pixels;
        std::size_t clipDepth = 0; // clips pushed before this target began
    };

    Renderer();

    // What flush hands to the backend.
    struct Batch {
        const Vertex* vertices = nullptr;
        std::size_t vertexCount = 0;
        const std::uint16_t* indices = nullptr;
        std::size_t indexCount = 0;
        // The indices are the start of quadIndices(), the same every frame,
        // so a backend may keep them in a buffer made once.
        bool quads = false;
        TextureHandle texture = 0;
        BlendFunc blend;
    };

    // Backend hooks.
    virtual void submitBatch(const Batch& batch) = 0;
    // Makes target the destination of draws and clears.
    virtual void applyTarget(const Target& target) = 0;
    virtual void clearTarget(const Color4F& color) = 0;
    // Fills rgba (width × height × 4 bytes) top row first; false when the
    // backend keeps no pixels.
    virtual bool readTargetPixels(int x, int y, int width, int height, std::uint8_t* rgba) = 0;
    // Limits draws and clears on target (the current one) to clip, a
    // rectangle in world design points that target.worldToClip maps; null
    // lifts the limit.
    virtual void applyClip(const Rect* clip, const Target& target) = 0;

private:
    bool startBatch(std::size_t vertexCount, std::size_t indexCount, TextureHandle texture, const BlendFunc& blend);
    void appendVertices(const Vertex* vertices, std::size_t count);
    // The indices of one quad at the end of a batch that keeps its own.
    void appendQuadIndices();
    // How many more quads the current batch can hold.
    std::size_t quadRoom() const
    {
        return std::min((kMaxBatchVertices - vertexCount_) / 4, (kMaxBatchIndices - indexCount_) / 6);
    }
    // Turns a batch of quads so far into one that keeps its own indices,
    // before anything else joins it.
    void keepOwnIndices();

    std::uint64_t serial_;
    std::vector<Vertex> vertices_;
    std::vector<std::uint16_t> indices_;
    std::size_t vertexCount_ = 0;
    std::size_t indexCount_ = 0;
    TextureHandle batchTexture_ = 0;
    BlendFunc batchBlend_;
    // The batch holds only quads: its indices are quadIndices() and are not
    // written into indices_, which a sprite would otherwise do every frame.
    bool batchIsQuads_ = true;
    std::size_t drawCalls_ = 0;

    std::vector<float> alphas_;
    float alpha_ = 1;
    std::vector<AffineTransform> transforms_;
    bool transformIsIdentity_ = true;
    std::vector<Target> targets_;
    // Clip rectangles in world design points, each already intersected with
    // the one below it.
    std::vector<Rect> clips_;
};

} // namespace engine

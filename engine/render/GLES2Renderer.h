#pragma once

#include "engine/render/FrameThrottle.h"
#include "engine/render/Renderer.h"

#include <memory>
#include <optional>

namespace engine {

// The OpenGL ES 2.0 backend: two shaders, texture × vertex colour for
// textured draws and the vertex colour alone for untextured ones, one
// streamed vertex and index buffer and a static index buffer for batches of
// quads. Needs a current GLES 2 context for its whole life.
class GLES2Renderer : public Renderer {
public:
    // Frames the driver may hold queued before endFrame waits for the
    // oldest: one being rasterised while the next is built.
    static constexpr std::size_t kMaxFramesInFlight = 2;

    // Null (with a log line) when the shader or buffers cannot be made.
    static std::unique_ptr<GLES2Renderer> create();
    ~GLES2Renderer() override;

    // The shader pair every textured draw uses (attributes a_position,
    // a_color, a_texCoord; uniforms u_worldToClip, u_texture), for code that
    // must draw exactly as the renderer does.
    static const char* vertexShaderSource();
    static const char* fragmentShaderSource();

    TextureHandle createTexture(PixelFormat format, int pixelsWide, int pixelsHigh, const void* pixels) override;
    void deleteTexture(TextureHandle texture) override;
    RenderTargetHandle createRenderTarget(TextureHandle texture, int pixelsWide, int pixelsHigh) override;
    void deleteRenderTarget(RenderTargetHandle target) override;

    // Submits the frame and waits while more than kMaxFramesInFlight are
    // queued.
    void endFrame() override;
    std::size_t framesInFlight() const { return throttle_ ? throttle_->framesInFlight() : 0; }

protected:
    void submitBatch(const Batch& batch) override;
    void applyTarget(const Target& target) override;
    void clearTarget(const Color4F& color) override;
    bool readTargetPixels(int x, int y, int width, int height, std::uint8_t* rgba) override;
    void applyClip(const Rect* clip, const Target& target) override;

private:
    struct Program {
        unsigned id = 0;
        int worldToClipLocation = -1;
        // Whether the program holds the current target's worldToClip.
        bool worldToClipCurrent = false;
    };

    GLES2Renderer() = default;
    bool init();
    void bindState();
    void applyBlend(const BlendFunc& blend);
    // Carries out the clear that waits for the first draw after it.
    void issuePendingClear();
    void useProgram(Program& program);
    void uploadWorldToClip(Program& program);

    Program texturedProgram_;
    Program colourProgram_;
    Program* boundProgram_ = &texturedProgram_;
    unsigned vertexBuffer_ = 0;
    // Streamed indices of batches that keep their own, and the quad
    // indices every batch of sprites uses, uploaded once.
    unsigned indexBuffer_ = 0;
    unsigned quadIndexBuffer_ = 0;
    unsigned boundIndexBuffer_ = 0;
    unsigned whiteTexture_ = 0;
    // What is bound, so unchanged state is not set again per batch.
    unsigned boundTexture_ = 0;
    BlendFunc boundBlend_;
    // The current target's mapping and size, for recognising a quad that
    // covers it; whether a clip limits draws and clears on it.
    AffineTransform targetWorldToClip_;
    Size targetPixels_;
    bool clipped_ = false;
    // A clear of the whole target not yet carried out. When the first draw
    // after it begins with an opaque quad of one colour over the whole
    // target (a scene's background), the clear takes that colour and the
    // quad is left out: a software rasteriser then fills the target once
    // rather than twice, and the pixels are the same.
    std::optional<Color4F> pendingClear_;
    std::unique_ptr<FrameThrottle> throttle_;
};

} // namespace engine

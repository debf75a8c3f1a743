#pragma once

#include "engine/render/Renderer.h"

#include <map>
#include <optional>
#include <vector>

namespace engine {

// A backend with no GL: it records every draw call and every texture so
// tests can check what the scene graph drew. Textures are only ids; it
// keeps no pixels, so read-backs yield nothing.
class NullRenderer : public Renderer {
public:
    struct DrawCall {
        TextureHandle texture = 0;
        BlendFunc blend;
        RenderTargetHandle target = 0; // 0: the frame
        std::vector<Vertex> vertices;
        std::vector<std::uint16_t> indices;
        std::optional<Rect> clip; // in world design points; none: unclipped
    };
    struct TextureRecord {
        PixelFormat format = PixelFormat::RGBA8888;
        int pixelsWide = 0;
        int pixelsHigh = 0;
    };

    NullRenderer() = default;

    TextureHandle createTexture(PixelFormat format, int pixelsWide, int pixelsHigh, const void* pixels) override;
    void deleteTexture(TextureHandle texture) override;
    RenderTargetHandle createRenderTarget(TextureHandle texture, int pixelsWide, int pixelsHigh) override;
    void deleteRenderTarget(RenderTargetHandle target) override;

    const std::vector<DrawCall>& drawCalls() const { return drawCalls_; }
    // Colours the current targets were cleared with, in order.
    const std::vector<Color4F>& clears() const { return clears_; }
    void clearRecord();
    // The live texture with that handle, or null.
    const TextureRecord* findTexture(TextureHandle texture) const;
    std::size_t liveTextureCount() const { return textures_.size(); }
    std::size_t liveRenderTargetCount() const { return targets_.size(); }

protected:
    void submitBatch(const Batch& batch) override;
    void applyTarget(const Target& target) override;
    void clearTarget(const Color4F& color) override;
    bool readTargetPixels(int x, int y, int width, int height, std::uint8_t* rgba) override;
    void applyClip(const Rect* clip, const Target& target) override;

private:
    std::vector<DrawCall> drawCalls_;
    std::vector<Color4F> clears_;
    std::map<TextureHandle, TextureRecord> textures_;
    std::map<RenderTargetHandle, TextureHandle> targets_;
    TextureHandle nextTexture_ = 1;
    RenderTargetHandle nextTarget_ = 1;
    RenderTargetHandle boundTarget_ = 0;
    std::optional<Rect> clip_;
};

} // namespace engine

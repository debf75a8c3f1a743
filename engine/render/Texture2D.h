#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Size.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"

#include <cstdint>
#include <vector>

namespace engine {

// A texture: its pixels live on the renderer that was current when it was
// made; with no renderer installed (unit tests) they stay on the CPU and are
// uploaded to the first renderer that draws the texture.
class Texture2D : public Ref {
public:
    // Nothing for an empty image.
    static Texture2D* createWithImage(Image image);
    // Undefined contents, for render targets; needs a current renderer.
    static Texture2D* createEmpty(PixelFormat format, int pixelsWide, int pixelsHigh);

    // Whether PVR files are taken as carrying premultiplied alpha.
    static void setPvrImagesHavePremultipliedAlpha(bool premultiplied);

    int getPixelsWide() const { return pixelsWide_; }
    int getPixelsHigh() const { return pixelsHigh_; }
    Size getContentSizeInPixels() const
    {
        return {static_cast<float>(pixelsWide_), static_cast<float>(pixelsHigh_)};
    }
    // In design points: pixels ÷ the director's content scale factor.
    Size getContentSize() const;
    PixelFormat getPixelFormat() const { return format_; }
    bool hasPremultipliedAlpha() const { return premultiplied_; }
    // Every pixel fully opaque: drawn at full opacity it hides what is
    // below, so it needs no blending.
    bool isOpaque() const { return opaque_; }
    // The blend a sprite of this texture uses by default.
    BlendFunc defaultBlendFunc() const
    {
        return premultiplied_ ? BlendFunc::alphaPremultiplied() : BlendFunc::alphaNonPremultiplied();
    }

    // The texture's handle on renderer, uploading the kept pixels when the
    // texture was made without one; 0 when it belongs to another renderer.
    TextureHandle handleFor(Renderer& renderer);
    // The CPU copy of the pixels (empty once uploaded).
    const std::vector<std::uint8_t>& getCpuPixels() const { return cpuPixels_; }

protected:
    Texture2D() = default;
    ~Texture2D() override;

private:
    void upload(Renderer& renderer);

    int pixelsWide_ = 0;
    int pixelsHigh_ = 0;
    PixelFormat format_ = PixelFormat::RGBA8888;
    bool premultiplied_ = false;
    bool opaque_ = false;
    std::vector<std::uint8_t> cpuPixels_;
    TextureHandle handle_ = 0;
    std::uint64_t rendererSerial_ = 0;
};

} // namespace engine

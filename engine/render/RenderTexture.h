#pragma once

#include "engine/base/Color4F.h"
#include "engine/base/RefPtr.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

#include <optional>
#include <string>

namespace engine {

class Sprite;
class Texture2D;

// A texture that nodes are drawn into, shown by a sprite child (content
// size and anchor as the texture's, centred). Between begin() and end(),
// everything submitted to the current renderer lands in the texture, with
// the design point (x, y) at texel (x, y) × the content scale factor from
// the bottom-left corner. Needs a current renderer to be created.
class RenderTexture : public Node {
public:
    // Width and height in design points.
    static RenderTexture* create(float width, float height, PixelFormat format = PixelFormat::RGBA8888);

    void begin();
    void beginWithClear(const Color4F& color);
    void end();
    // Clears the texture (outside begin/end too).
    void clear(const Color4F& color);
    // Draws node (its position taken relative to the texture's bottom-left
    // corner) into the texture; only between begin() and end().
    void drawNode(Node* node);

    // The texture's pixels, top row first; nothing on a backend without pixels.
    std::optional<Image> readPixels();
    bool saveToFile(const std::string& pngPath);

    Sprite* getSprite() const { return sprite_.get(); }
    Texture2D* getTexture() const { return texture_.get(); }

protected:
    RenderTexture() = default;
    ~RenderTexture() override;

private:
    bool initWithSize(float width, float height, PixelFormat format);

    RefPtr<Texture2D> texture_;
    RefPtr<Sprite> sprite_;
    RenderTargetHandle target_ = 0;
    std::uint64_t rendererSerial_ = 0;
    Renderer* drawing_ = nullptr;
};

} // namespace engine

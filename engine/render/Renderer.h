#pragma once

#include "engine/base/AffineTransform.h"
#include "engine/base/Color4F.h"
#include "engine/base/Size.h"

namespace engine {

// What the scene graph draws through. The director brackets each frame with
// beginFrame/endFrame; nodes submit geometry from draw(). Backends: GLES2
// and a recording null backend.
class Renderer {
public:
    virtual ~Renderer() = default;

    // worldToClip maps world design points to clip space (-1..1);
    // framePixels is the size of the drawable surface.
    virtual void beginFrame(const AffineTransform& worldToClip, const Size& framePixels) = 0;
    virtual void clear(const Color4F& color) = 0;
    virtual void endFrame() = 0;

    // Multiplies the alpha of everything drawn until the matching pop (a
    // cross-fade draws each scene through this).
    virtual void pushAlpha(float alpha) = 0;
    virtual void popAlpha() = 0;
};

} // namespace engine

/*
 * Stands in for a graphics backend by keeping records: textures and targets live in maps by
 * handle, and submitted batches and clears are appended to lists. Target and clip changes are held
 * as current state and stamped on each later draw call.
 */
#include "engine/render/NullRenderer.h"

namespace engine {

TextureHandle NullRenderer::createTexture(PixelFormat format, int pixelsWide, int pixelsHigh, const void*)
{
    // Handles count up from 1 and are not reused after deletion, which leaves 0 free to mean
    // failure or the frame.
    TextureHandle handle = nextTexture_++;
    textures_[handle] = TextureRecord{format, pixelsWide, pixelsHigh};
    return handle;
}

void NullRenderer::deleteTexture(TextureHandle texture) { textures_.erase(texture); }

RenderTargetHandle NullRenderer::createRenderTarget(TextureHandle texture, int, int)
{
    if (!textures_.contains(texture))
        return 0;
    RenderTargetHandle handle = nextTarget_++;
    targets_[handle] = texture;
    return handle;
}

void NullRenderer::deleteRenderTarget(RenderTargetHandle target) { targets_.erase(target); }

// Live textures, targets, the bound target and the clip survive this.
void NullRenderer::clearRecord()
{
    drawCalls_.clear();
    clears_.clear();
}

const NullRenderer::TextureRecord* NullRenderer::findTexture(TextureHandle texture) const
{
    auto it = textures_.find(texture);
    return it == textures_.end() ? nullptr : &it->second;
}

void NullRenderer::submitBatch(const Batch& batch)
{
    // Vertices and indices are copied, so the record does not depend on the batch's buffers
    // afterwards.
    drawCalls_.push_back(DrawCall{batch.texture, batch.blend, boundTarget_,
                                  std::vector<Vertex>(batch.vertices, batch.vertices + batch.vertexCount),
                                  std::vector<std::uint16_t>(batch.indices, batch.indices + batch.indexCount), clip_});
}

void NullRenderer::applyTarget(const Target& target) { boundTarget_ = target.handle; }

void NullRenderer::clearTarget(const Color4F& color) { clears_.push_back(color); }

bool NullRenderer::readTargetPixels(int, int, int, int, std::uint8_t*) { return false; }

void NullRenderer::applyClip(const Rect* clip, const Target&)
{
    clip_ = clip ? std::optional<Rect>(*clip) : std::nullopt;
}

} // namespace engine

#pragma once

#include "engine/base/RefPtr.h"
#include "engine/render/BlendFunc.h"
#include "engine/scene/Node.h"

#include <string>

namespace engine {

class Sprite;
class Texture2D;

// A parent for sprites of one texture that draws them all in one draw call
// with its own blend function. Its children must be sprites of that
// texture; anything else is refused with a log line. Sprites without
// children of their own take a short path that skips the general visit.
class SpriteBatchNode : public Node {
public:
    static constexpr std::size_t kDefaultCapacity = 29;

    static SpriteBatchNode* create(const std::string& file, std::size_t capacity = kDefaultCapacity);
    static SpriteBatchNode* createWithTexture(Texture2D* texture, std::size_t capacity = kDefaultCapacity);
    virtual bool initWithTexture(Texture2D* texture, std::size_t capacity);

    Texture2D* getTexture() const { return texture_.get(); }
    void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
    const BlendFunc& getBlendFunc() const { return blend_; }

    void addChild(Node* child) override;
    void addChild(Node* child, int zOrder) override;
    void addChild(Node* child, int zOrder, int tag) override;
    void visit(Renderer& renderer, const AffineTransform& parentToWorld) override;

protected:
    SpriteBatchNode() = default;

private:
    bool accepts(Node* child) const;
    RefPtr<Texture2D> texture_;
    BlendFunc blend_;
};

} // namespace engine

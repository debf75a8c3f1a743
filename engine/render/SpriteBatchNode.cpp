#include "engine/render/SpriteBatchNode.h"

#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

#include <cstdio>

namespace engine {

SpriteBatchNode* SpriteBatchNode::create(const std::string& file, std::size_t capacity)
{
    return createWithTexture(TextureCache::getInstance()->addImage(file), capacity);
}

SpriteBatchNode* SpriteBatchNode::createWithTexture(Texture2D* texture, std::size_t capacity)
{
    auto* node = new SpriteBatchNode();
    if (!node->initWithTexture(texture, capacity)) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

bool SpriteBatchNode::initWithTexture(Texture2D* texture, std::size_t)
{
    if (!texture || !init())
        return false;
    texture_ = texture;
    blend_ = texture->defaultBlendFunc();
    return true;
}

bool SpriteBatchNode::accepts(Node* child) const
{
    auto* sprite = dynamic_cast<Sprite*>(child);
    if (!sprite || sprite->getTexture() != texture_.get()) {
        std::fprintf(stderr, "SpriteBatchNode: only sprites of the batch's texture can be added\n");
        return false;
    }
    return true;
}

void SpriteBatchNode::addChild(Node* child)
{
    if (accepts(child))
        Node::addChild(child);
}

void SpriteBatchNode::addChild(Node* child, int zOrder)
{
    if (accepts(child))
        Node::addChild(child, zOrder);
}

void SpriteBatchNode::addChild(Node* child, int zOrder, int tag)
{
    if (accepts(child))
        Node::addChild(child, zOrder, tag);
}

void SpriteBatchNode::visit(Renderer& renderer, const AffineTransform& parentToWorld)
{
    if (!isVisible())
        return;
    const AffineTransform world = parentToWorld.concat(nodeToParentTransform());
    const TextureHandle handle = texture_->handleFor(renderer);
    // The blend of a sprite depends only on whether it is fully opaque.
    const BlendFunc translucentBlend = renderer.blendFor(blend_, false);
    const BlendFunc opaqueBlend = renderer.blendFor(blend_, texture_->isOpaque());
    const bool blendsDiffer = !(translucentBlend == opaqueBlend);
    // Under an identity world transform (a batch node placed at the origin,
    // the common case) the sprites' own transforms are used as they are:
    // concatenating would give the same values, up to the sign of zeros.
    const bool worldIsIdentity = world == AffineTransform::identity();
    // Only sprites get in (see addChild). A sprite's own visit may change
    // the children, so they are walked by index.
    std::size_t i = 0;
    while (i < getChildren().size()) {
        auto* sprite = static_cast<Sprite*>(getChildren()[i].get());
        if (!sprite->isVisible()) {
            ++i;
            continue;
        }
        if (sprite->getChildrenCount() > 0) {
            sprite->visit(renderer, world);
            ++i;
            continue;
        }
        const bool opaque = sprite->getDisplayedOpacity() == 255;
        const BlendFunc& blend = opaque ? opaqueBlend : translucentBlend;
        const std::vector<RefPtr<Node>>& children = getChildren();
        std::size_t room = 0;
        Vertex* const first = renderer.reserveQuads(children.size() - i, handle, blend, room);
        if (!first) {
            sprite->drawQuad(renderer, world.concat(sprite->nodeToParentTransform()), handle, blend);
            ++i;
            continue;
        }
        // The run of childless sprites of that blend that fits, written in place.
        Vertex* out = first;
        for (const std::size_t end = i + room; i < end; ++i) {
            sprite = static_cast<Sprite*>(children[i].get());
            if (!sprite->isVisible())
                continue;
            if (sprite->getChildrenCount() > 0 || (blendsDiffer && (sprite->getDisplayedOpacity() == 255) != opaque))
                break;
            if (worldIsIdentity)
                sprite->writeReservedQuad(out, sprite->nodeToParentTransform());
            else
                sprite->writeReservedQuad(out, world.concat(sprite->nodeToParentTransform()));
            out += 4;
        }
        renderer.commitQuads(static_cast<std::size_t>(out - first) / 4);
    }
}

} // namespace engine

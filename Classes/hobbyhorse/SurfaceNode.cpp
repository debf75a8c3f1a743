#include "hobbyhorse/SurfaceNode.h"

#include "sprites/AnimatedSprite.h"
#include "sprites/Animation.h"
#include "sprites/ColouredNode.h"

#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

const engine::Color4F kSurfaceColor{223 / 255.0f, 223 / 255.0f, 223 / 255.0f, 1};
const engine::Color4F kTopEdgeColor{235 / 255.0f, 235 / 255.0f, 235 / 255.0f, 1};
// The height an obstacle's collider needs to take a full slot of its own.
constexpr double kTallestObstacle = 220;
// The margins before the first and after the last spread slot, in units.
constexpr float kSpreadMargin = 0.25f;
constexpr int kTopEdgeZOrder = 1;
// The rock face drawn over the block: copies of a picture that repeats
// across its width, laid side by side and scaled to the block's height;
// without the picture the block shows its plain colour.
constexpr char kRockFaceImage[] = "Hoofwhirl/LedgeRock.png";

} // namespace

SurfaceNode* SurfaceNode::create(float width, float height, engine::Array<ObstacleNode>* obstacles,
                                 ObstaclePosition position, bool withTopEdge)
{
    auto* node = new SurfaceNode();
    if (!node->init(width, height, obstacles, position, withTopEdge)) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

bool SurfaceNode::init(float width, float height, engine::Array<ObstacleNode>* obstacles, ObstaclePosition position,
                       bool withTopEdge)
{
    if (!initWithColor(kSurfaceColor))
        return false;
    // Ledges show rock; a tunnel ceiling (no top edge) stays a plain block,
    // since the distance label is drawn over it at the top of the screen.
    if (withTopEdge)
        rockTexture_ = engine::TextureCache::getInstance()->addImage(kRockFaceImage);
    if (rockTexture_) {
        rockFace_ = engine::Node::create();
        if (!rockFace_)
            return false;
        addChild(rockFace_);
    }
    if (obstacles && !obstacles->empty()) {
        obstacles_ = obstacles;
        obstaclePosition_ = position;
        switch (position) {
        case ObstaclePositionSpread: {
            // Taller obstacles get more room; each slot is at least the
            // obstacle's own width plus a share of the unit.
            float x = width * kSpreadMargin;
            for (ObstacleNode* obstacle : *obstacles) {
                const double f = std::sqrt(obstacle->colliderBox().size.height / kTallestObstacle);
                const float slot = static_cast<float>(width * (f + drand48() * (1 - f))) +
                                   obstacle->getContentSize().width;
                obstacle->setAnchorPoint({0.5f, 0});
                obstacle->setPosition({x + slot * 0.5f, height});
                addChild(obstacle, kObstacleZOrder);
                x += slot;
            }
            setContentSize({x + width * kSpreadMargin, height});
            break;
        }
        case ObstaclePositionCentre:
        case ObstaclePositionLeft:
        case ObstaclePositionRight: {
            static constexpr float kAnchors[] = {0, 0.5f, 0, 1};
            ObstacleNode* obstacle = obstacles->objectAt(0);
            const float anchorX = kAnchors[position];
            obstacle->setAnchorPoint({anchorX, 0});
            obstacle->setPosition({width * anchorX, height});
            addChild(obstacle, kObstacleZOrder);
            setContentSize({width, height});
            break;
        }
        }
    } else {
        setContentSize({width, height});
    }
    if (withTopEdge) {
        topEdge_ = ColouredNode::create(kTopEdgeColor);
        if (!topEdge_)
            return false;
        const engine::Size& size = getContentSize();
        topEdge_->setAnchorPoint({0, 0});
        topEdge_->setContentSize({size.width, kTopEdgeHeight});
        topEdge_->setPosition({0, size.height - kTopEdgeHeight / 2});
        addChild(topEdge_, kTopEdgeZOrder);
    }
    return true;
}

void SurfaceNode::setContentSize(const engine::Size& size)
{
    PhysicsColouredNode::setContentSize(size);
    layOutRockFace();
    if (topEdge_)
        topEdge_->setContentSize({size.width, kTopEdgeHeight});
}

void SurfaceNode::layOutRockFace()
{
    if (!rockFace_)
        return;
    const engine::Size& size = getContentSize();
    rockFace_->removeAllChildren();
    engine::Sprite* probe = engine::Sprite::createWithTexture(rockTexture_);
    if (!probe || size.width <= 0 || size.height <= 0)
        return;
    const engine::Size picture = probe->getContentSize();
    if (picture.width <= 0 || picture.height <= 0)
        return;
    // As many copies as keep the picture near its own proportions.
    const float scaleY = size.height / picture.height;
    const long copies = std::max(1L, std::lround(size.width / (picture.width * scaleY)));
    const float copyWidth = size.width / static_cast<float>(copies);
    for (long i = 0; i < copies; ++i) {
        engine::Sprite* copy = i == 0 ? probe : engine::Sprite::createWithTexture(rockTexture_);
        if (!copy)
            return;
        copy->setAnchorPoint({0, 0});
        copy->setPosition({copyWidth * static_cast<float>(i), 0});
        copy->setScaleX(copyWidth / picture.width);
        copy->setScaleY(scaleY);
        rockFace_->addChild(copy);
    }
}

void SurfaceNode::playRockFallAnimation()
{
    AnimatedSprite* rocks = AnimatedSprite::create();
    if (!rocks)
        return;
    rocks->setAnchorPoint({1, 0.667f});
    rocks->setPosition({0, getContentSize().height});
    addChild(rocks);
    rocks->playAnimation(kRockFallAnimation, false, false, kAnimationDefaultFPS, nullptr,
                         [rocks](engine::Ref*) { rocks->removeFromParent(); });
}

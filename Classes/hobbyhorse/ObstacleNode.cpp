/*
 * Gives each obstacle type its picture and collider from one table, and plays what happens when
 * the rider meets it. setType() stores the index that colliderBox() and hit() later work from, so
 * look, collision and reaction follow the same value. Effects are added to the parent and not to
 * the obstacle, which lets an explosion outlast the barrels it replaces.
 */
#include "hobbyhorse/ObstacleNode.h"

#include "sprites/Animation.h"

#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"

#include <array>
#include <cstdlib>

namespace {

// The collider is x, y, width and height, measured from the lower left corner of the obstacle's
// bounding box. Rows are found by enum value, so their order must match ObstacleNodeType.
struct ObstacleLook {
    const char* image; // null: the cactus animation's first frame
    engine::Rect collider;
};

// By ObstacleNodeType; the grave's collider is its content size.
constexpr std::array<ObstacleLook, 5> kLooks = {{
    {"Hoofwhirl/Obstacle_Rocks.png", {5, 0, 110, 110}},
    {"Hoofwhirl/BrokenFence.png", {35, 0, 175, 125}},
    {nullptr, {8, 0, 38, 220}},
    {"Hoofwhirl/Barrels.png", {10, 0, 235, 150}},
    {"Hoofwhirl/grave.png", {}},
}};

constexpr char kCactusFirstFrame[] = "Obstacle_Cactus_0000.png";

// Plays an animation once on a new sprite in parent, which removes itself
// at the end.
AnimatedSprite* playOnce(engine::Node* parent, const char* animation, int zOrder, const engine::Point& at)
{
    AnimatedSprite* sprite = AnimatedSprite::create();
    if (!sprite)
        return nullptr;
    sprite->setPosition(at);
    // Added before playing so that the parent holds the sprite: the end callback keeps only a
    // plain pointer to it.
    parent->addChild(sprite, zOrder);
    sprite->playAnimation(animation, false, false, kAnimationDefaultFPS, nullptr,
                          [sprite](engine::Ref*) { sprite->removeFromParent(); });
    return sprite;
}

} // namespace

ObstacleNode* ObstacleNode::create(ObstacleNodeType type)
{
    auto* node = new ObstacleNode();
    if (!node->init()) {
        delete node;
        return nullptr;
    }
    node->setType(type);
    node->autorelease();
    return node;
}

void ObstacleNode::setType(ObstacleNodeType type)
{
    type_ = type;
    // An unknown type is stored but leaves the current look as it was; colliderBox() then falls
    // back to the rocks' box.
    if (type < 0 || static_cast<std::size_t>(type) >= kLooks.size())
        return;
    const ObstacleLook& look = kLooks[type];
    if (look.image) {
        setSpriteTextureNamed(look.image);
        return;
    }
    // The sheet is loaded before its first frame is looked up by name in the shared cache. If
    // either is missing, the obstacle shows no texture.
    const AnimationSheet* sheet = preloadAnimation(kCactusAnimation);
    engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(kCactusFirstFrame);
    if (!sheet || !frame) {
        setSpriteTexture(nullptr);
        return;
    }
    setSpriteTexture(frame->getTexture());
    setTextureRect(frame->getRect());
    getSprite()->setScale(sheet->scale);
}

engine::Rect ObstacleNode::colliderBox() const
{
    // The table's box is placed in the node's own space, from the bounding box's corner, and only
    // then taken to the world, so it follows the node's scale and position. The margin comes off
    // the height alone, leaving the bottom in place: rocks go from 110 to 65 high, a cactus from
    // 220 to 175. SurfaceNode sizes its spread slots from this height, so a new margin also
    // changes the spacing.
    const engine::Point origin = convertToNodeSpace(getBoundingBox().origin);
    engine::Rect box = kLooks[0].collider;
    if (type_ == ObstacleNodeTypeGrave)
        box = engine::Rect(0, 0, getContentSize().width, getContentSize().height);
    else if (type_ >= 0 && static_cast<std::size_t>(type_) < kLooks.size())
        box = kLooks[type_].collider;
    box.origin += origin;
    box.size.height -= kColliderTopMargin;
    return nodeToWorldTransform().apply(box);
}

void ObstacleNode::hit(bool big)
{
    if (type_ == ObstacleNodeTypeCactus) {
        playAnimation(kCactusAnimation, false, false, kAnimationDefaultFPS);
        return;
    }
    engine::Node* parent = getParent();
    if (type_ != ObstacleNodeTypeBarrels || !parent)
        return;
    // The bounding box is in world space, and the effects need a position in the parent's.
    const engine::Rect box = parent->worldToNodeTransform().apply(getBoundingBox());
    const engine::Point centre(box.midX(), box.midY());
    AnimatedSprite* last = nullptr;
    if (big) {
        playOnce(parent, kExplosionCloudletAnimation, 5, centre);
        last = playOnce(parent, kExplosionShockwaveAnimation, 6, centre);
    } else {
        last = playOnce(parent, kExplosionPowerAnimation, 5, centre);
    }
    // Turns the shockwave or the single blast by a random angle, so that repeated explosions look
    // different. The draw comes from the same generator as randomInt() and advances its sequence.
    if (last)
        last->setRotation(static_cast<float>(drand48() * 360));
    // Comes last because the parent may hold the final reference; no member may be used after it.
    removeFromParent();
}

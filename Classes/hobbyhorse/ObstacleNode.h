#pragma once

#include "sprites/AnimatedPhysicsSprite.h"

// What stands on a ledge. The values are fixed: the generator draws them.
enum ObstacleNodeType {
    ObstacleNodeTypeRocks = 0,
    ObstacleNodeTypeFence = 1,
    ObstacleNodeTypeCactus = 2,
    ObstacleNodeTypeBarrels = 3,
    ObstacleNodeTypeGrave = 4,
};

inline constexpr char kCactusAnimation[] = "HobbyHorseJumping/Obstacle_Cactus";
inline constexpr char kExplosionCloudletAnimation[] = "HobbyHorseJumping/cloudlet";
inline constexpr char kExplosionShockwaveAnimation[] = "HobbyHorseJumping/shockwave";
inline constexpr char kExplosionPowerAnimation[] = "HobbyHorseJumping/PowerBoom";

// One obstacle on a ledge: rocks, a broken fence, a cactus, a stack of
// dynamite barrels or a grave. Its collider is a fixed box per type, lower
// than the drawing, so a rider who grazes the top of the art gets through.
class ObstacleNode : public AnimatedPhysicsSprite {
public:
    // Points taken off the top of every collider box.
    static constexpr float kColliderTopMargin = 45;

    static ObstacleNode* create(ObstacleNodeType type);

    engine::Rect colliderBox() const override;
    virtual ObstacleNodeType getType() const { return type_; }
    // Stores the type and shows its look.
    virtual void setType(ObstacleNodeType type);

    // The rider met it: a cactus sways; barrels explode (big) or blow the
    // rider up into the air, and leave the ledge. Nothing for the others.
    void hit(bool big);

protected:
    ObstacleNode() = default;

private:
    ObstacleNodeType type_ = ObstacleNodeTypeRocks;
};

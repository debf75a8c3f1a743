#pragma once

#include "sprites/AnimatedSprite.h"
#include "sprites/PhysicsObject.h"

// An animated sprite that moves by hand. Its collider is the box of the
// frame being shown, which AnimatedSprite already reports in world
// coordinates. Made by subclasses, which initialise it with init().
class AnimatedPhysicsSprite : public AnimatedSprite, public PhysicsObject {
public:
    engine::Rect colliderBox() const override { return getBoundingBox(); }

protected:
    AnimatedPhysicsSprite() = default;
};

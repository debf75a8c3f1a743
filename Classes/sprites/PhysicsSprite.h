#pragma once

#include "sprites/PhysicsObject.h"

#include "engine/render/Sprite.h"

// A sprite that moves by hand; its collider is its world box.
class PhysicsSprite : public engine::Sprite, public PhysicsObject {
public:
    // A sprite of that image file; nothing when the image cannot be loaded.
    static PhysicsSprite* create(const char* fileName);

    engine::Rect colliderBox() const override { return worldBoxOf(*this); }

protected:
    PhysicsSprite() = default;
};

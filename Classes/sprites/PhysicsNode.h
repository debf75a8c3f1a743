#pragma once

#include "sprites/PhysicsObject.h"

#include "engine/scene/Node.h"

// A plain node that moves by hand; its collider is its world box.
class PhysicsNode : public engine::Node, public PhysicsObject {
public:
    static PhysicsNode* create();

    engine::Rect colliderBox() const override { return worldBoxOf(*this); }

protected:
    PhysicsNode() = default;
};

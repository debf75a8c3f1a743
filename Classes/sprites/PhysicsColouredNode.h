#pragma once

#include "sprites/ColouredNode.h"
#include "sprites/PhysicsObject.h"

// A coloured rectangle that moves by hand; its collider is its world box.
// Made by subclasses, which initialise it with initWithColor.
class PhysicsColouredNode : public ColouredNode, public PhysicsObject {
public:
    engine::Rect colliderBox() const override { return worldBoxOf(*this); }

protected:
    PhysicsColouredNode() = default;
};

/*
 * Tests hand-moved objects for overlap by their world boxes.
 */
#include "sprites/PhysicsObject.h"

#include "engine/scene/Node.h"

engine::Rect PhysicsObject::colliderBox() const { return {}; }

bool PhysicsObject::collides(const PhysicsObject* other) const
{
    if (!other || !active_ || !other->active_)
        return false;
    return colliderBox().intersectsRect(other->colliderBox());
}

engine::Rect PhysicsObject::worldBoxOf(const engine::Node& node)
{
    const engine::Node* parent = node.getParent();
    // The bounding box is already in the parent's space, so the node's own transform would count
    // its position twice.
    return parent ? parent->nodeToWorldTransform().apply(node.getBoundingBox()) : node.getBoundingBox();
}

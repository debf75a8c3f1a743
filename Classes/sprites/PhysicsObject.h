#pragma once

#include "engine/base/Point.h"
#include "engine/base/Rect.h"

namespace engine {
class Node;
}

// What a hand-moved object needs: a velocity, an active switch and a
// collision box. It holds no position, mass or gravity: the layer that owns
// the objects adds velocity × frame time to their positions, applies its own
// gravity and decides what a collision means. Node kinds mix it in as their
// second base, after the drawable one.
class PhysicsObject {
public:
    PhysicsObject() = default;
    PhysicsObject(const PhysicsObject&) = default;
    PhysicsObject& operator=(const PhysicsObject&) = default;
    virtual ~PhysicsObject() = default;

    // In world coordinates, so any two boxes compare directly. The base
    // version is the empty rectangle at the origin.
    virtual engine::Rect colliderBox() const;
    // False when either object is inactive; otherwise whether the boxes
    // intersect (boxes that only share an edge do).
    virtual bool collides(const PhysicsObject* other) const;

    // Design points per second.
    const engine::Point& getVelocity() const { return velocity_; }
    void setVelocity(const engine::Point& velocity) { velocity_ = velocity; }
    // Adds f to the velocity as it is: the caller scales it by the frame time.
    void addForce(const engine::Point& f) { velocity_ += f; }

    // An inactive object collides with nothing; owners also read it as
    // "still in play".
    bool isActive() const { return active_; }
    void setActive(bool active) { active_ = active; }

protected:
    // The node's bounding box in world coordinates (its plain bounding box
    // while it has no parent).
    static engine::Rect worldBoxOf(const engine::Node& node);

private:
    engine::Point velocity_;
    bool active_ = true;
};

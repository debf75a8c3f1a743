/*
 * Creates autoreleased plain nodes, deleting one whose init fails.
 */
#include "sprites/PhysicsNode.h"

PhysicsNode* PhysicsNode::create()
{
    auto* node = new PhysicsNode();
    if (!node->init()) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

/*
 * Keeps a tree of nodes whose place, colour and activity depend on their parents. Geometry setters
 * only mark the transform stale, and the next read rebuilds it; displayed colour and opacity are
 * instead pushed down to the children at once. Adding a child to a running node brings it on stage
 * immediately, and removal runs its exit calls before the parent link is cut. Actions and
 * schedules live in the action manager and the scheduler, which syncActivity() tells to hold or
 * release this node whenever running_ or paused_ changes.
 */
#include "engine/scene/Node.h"

#include "engine/scene/Director.h"
#include "engine/time/Action.h"
#include "engine/time/ActionManager.h"
#include "engine/time/Scheduler.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace engine {

Node* Node::create()
{
    Node* node = new Node();
    if (!node->init()) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

Node::Node()
{
    Director* director = Director::getInstance();
    scheduler_ = director->getScheduler();
    actionManager_ = director->getActionManager();
}

Node::~Node()
{
    // Targets are identities to the scheduler and the action manager, so
    // nothing of this node may outlive it there; an action that is stepping
    // this node right now (its call-back dropped the last reference) stops.
    if (scheduler_)
        scheduler_->unscheduleAllForTarget(this);
    if (actionManager_)
        actionManager_->forgetTarget(this);
    // A child that something else retains outlives this node, and its parent_ is a plain pointer
    // that would dangle.
    for (const RefPtr<Node>& child : children_)
        child->parent_ = nullptr;
}

bool Node::init()
{
    return true;
}

// Geometry.

void Node::setAnchorPoint(const Point& anchor)
{
    anchor_ = anchor;
    markShapeDirty();
}

Point Node::getAnchorPointInPoints() const
{
    // An anchor of (0.5, 0.5) on a 100 by 40 node gives (50, 20).
    return {anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
}

void Node::setContentSize(const Size& size)
{
    contentSize_ = size;
    markShapeDirty();
}

void Node::setIgnoreAnchorPointForPosition(bool ignore)
{
    ignoreAnchor_ = ignore;
    markShapeDirty();
}

void Node::setRotation(float degreesClockwise)
{
    rotation_ = degreesClockwise;
    const double radians = degreesClockwise * std::numbers::pi / 180.0;
    rotationCos_ = static_cast<float>(std::cos(radians));
    rotationSin_ = static_cast<float>(std::sin(radians));
    markShapeDirty();
}

// Order.

void Node::setLocalZOrder(int z)
{
    // Under a parent the change must go through reorderChild(), which marks the list unsorted.
    // Without one the value just waits for addChild(child), which reads it.
    if (parent_)
        parent_->reorderChild(this, z);
    else
        zOrder_ = z;
}

// Colour and opacity.

void Node::setColor(const Color3B& color)
{
    color_ = color;
    propagateDisplayedColor();
}

void Node::setOpacity(std::uint8_t opacity)
{
    opacity_ = opacity;
    propagateDisplayedOpacity();
}

void Node::setCascadeOpacityEnabled(bool on)
{
    cascadeOpacity_ = on;
    // Passing true refreshes the children even if cascading is now off; otherwise they would keep
    // values multiplied by this node's.
    propagateDisplayedColor(true);
}

void Node::setCascadeColorEnabled(bool on)
{
    cascadeColor_ = on;
    propagateDisplayedColor(true);
}

namespace {
std::uint8_t multiply(std::uint8_t a, std::uint8_t b)
{
    // Adding 127 rounds to the nearest value: 100 by 101 gives 10227 / 255 = 40, where plain
    // division would give 39. A factor of 255 leaves the other unchanged.
    return static_cast<std::uint8_t>((a * b + 127) / 255);
}
} // namespace

void Node::propagateDisplayedColor(bool cascadeSwitched)
{
    // The parent's displayed values must already be current, so changes run from the top down. A
    // node without a parent shows its own values.
    const bool inheritOpacity = parent_ && parent_->cascadeOpacity_;
    const bool inheritColor = parent_ && parent_->cascadeColor_;
    displayedOpacity_ = inheritOpacity ? multiply(opacity_, parent_->displayedOpacity_) : opacity_;
    if (inheritColor) {
        const Color3B& p = parent_->displayedColor_;
        displayedColor_ = {multiply(color_.r, p.r), multiply(color_.g, p.g), multiply(color_.b, p.b)};
    } else {
        displayedColor_ = color_;
    }
    updateDisplayedColor();
    if (!cascadeSwitched && !cascadeOpacity_ && !cascadeColor_)
        return;
    for (std::size_t i = 0; i < children_.size(); ++i)
        children_[i]->propagateDisplayedColor();
}

void Node::propagateDisplayedOpacity()
{
    displayedOpacity_ = parent_ && parent_->cascadeOpacity_ ? multiply(opacity_, parent_->displayedOpacity_) : opacity_;
    updateDisplayedColor();
    if (cascadeOpacity_)
        propagateDisplayedOpacityToChildren();
}

void Node::propagateDisplayedOpacityToChildren()
{
    for (std::size_t i = 0; i < children_.size(); ++i)
        children_[i]->propagateDisplayedOpacity();
}

// Children.

void Node::addChild(Node* child)
{
    // The overloads end in the three-argument version, filling in the z order and tag the child
    // already has.
    if (child)
        addChild(child, child->zOrder_, child->tag_);
}

void Node::addChild(Node* child, int zOrder)
{
    if (child)
        addChild(child, zOrder, child->tag_);
}

void Node::addChild(Node* child, int zOrder, int tag)
{
    if (!child || child == this)
        return;
    if (child->parent_) {
        std::fprintf(stderr, "Node: a child that already has a parent was not added again\n");
        return;
    }
    // Comparing with the last child is enough, as the newcomer has the latest arrival number.
    // After z orders 0, 1, 1 another 1 keeps the list sorted, while a 0 does not. A list already
    // unsorted stays marked so.
    if (!children_.empty() && zOrder < children_.back()->zOrder_)
        childrenSorted_ = false;
    child->zOrder_ = zOrder;
    child->tag_ = tag;
    child->arrival_ = nextArrival_++;
    child->parent_ = this;
    children_.emplace_back(child);
    // Comes before onEnter(), so that the call-back sees colours that include the new parent's.
    child->propagateDisplayedColor();
    onChildrenChanged();
    // If this node is not running yet, the child enters later, with this node's own onEnter().
    if (running_) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

void Node::removeChild(Node* child, bool cleanup)
{
    if (!child || child->parent_ != this)
        return;
    // Keeps the child alive until the end of the frame, so a node removed
    // from inside its own call-back or action is not destroyed under it.
    child->retain();
    child->autorelease();
    // The child still has its parent and its place in the list during these calls, so its
    // call-backs can use both.
    if (child->running_) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    // Without cleanup the child's actions and schedules are kept, held by onExit(), and go on when
    // the child enters a stage again.
    if (cleanup)
        child->cleanup();
    // The exit call-backs may have changed the list.
    const auto at = std::find(children_.begin(), children_.end(), child);
    if (at != children_.end())
        children_.erase(at);
    child->parent_ = nullptr;
    // With parent_ cleared, this returns the child to its own colour and opacity.
    child->propagateDisplayedColor();
    onChildrenChanged();
}

void Node::removeChildByTag(int tag, bool cleanup)
{
    if (Node* child = getChildByTag(tag))
        removeChild(child, cleanup);
}

void Node::removeFromParentAndCleanup(bool cleanup)
{
    if (parent_)
        parent_->removeChild(this, cleanup);
}

void Node::removeAllChildrenWithCleanup(bool cleanup)
{
    // Works on a copy because removeChild() erases from children_. A child that an exit call-back
    // has already removed is skipped by the parent check there, and one added meanwhile stays.
    std::vector<RefPtr<Node>> removed = children_;
    for (const RefPtr<Node>& child : removed)
        removeChild(child, cleanup);
}

void Node::reorderChild(Node* child, int zOrder)
{
    if (!child || child->parent_ != this)
        return;
    child->zOrder_ = zOrder;
    // A reordered child counts as the latest arrival among its new equals.
    child->arrival_ = nextArrival_++;
    // The list is sorted again only at the next getChildren() or visit().
    childrenSorted_ = false;
}

Node* Node::getChildByTag(int tag) const
{
    // Searches direct children only. Among duplicates the first in the list's current order wins,
    // and that may not be z order yet.
    for (const RefPtr<Node>& child : children_) {
        if (child->tag_ == tag)
            return child;
    }
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const
{
    for (const RefPtr<Node>& child : children_) {
        if (child->name_ == name)
            return child;
    }
    return nullptr;
}

const std::vector<RefPtr<Node>>& Node::getChildren() const
{
    sortChildrenIfNeeded();
    // This is the live list, so adding or removing children while iterating over it invalidates
    // the iterators.
    return children_;
}

void Node::sortChildrenIfNeeded() const
{
    if (childrenSorted_)
        return;
    // std::sort does not keep equal elements in order, so the arrival number settles ties.
    std::sort(children_.begin(), children_.end(), [](const RefPtr<Node>& a, const RefPtr<Node>& b) {
        return a->zOrder_ != b->zOrder_ ? a->zOrder_ < b->zOrder_ : a->arrival_ < b->arrival_;
    });
    childrenSorted_ = true;
}

// Transforms.

void Node::updateNodeToParentTransform() const
{
    // Scale, then rotate clockwise (y up), about the anchor; the anchor then
    // sits at the position, or the bottom-left corner does when the anchor is
    // ignored for positioning.
    if (toParentShapeDirty_) {
        const float c = rotationCos_;
        const float s = rotationSin_;
        // At 90 degrees and scale 1, c is about 0 and s is 1, so the node's x axis (1, 0) maps to
        // (a, b) = (0, -1), pointing down: a clockwise turn with y up.
        toParent_.a = c * scaleX_;
        toParent_.b = -s * scaleX_;
        toParent_.c = s * scaleY_;
        toParent_.d = c * scaleY_;
        const Point anchor = getAnchorPointInPoints();
        anchorOffset_ = {toParent_.a * anchor.x + toParent_.c * anchor.y,
                         toParent_.b * anchor.x + toParent_.d * anchor.y};
        toParentShapeDirty_ = false;
    }
    Point origin = position_;
    // Scaling still happens about the anchor. With size 100 by 40, anchor (0.5, 0.5) and position
    // (10, 10), origin is (60, 30). At scale 1 the translation is (10, 10); at scale 2 it is (-40,
    // -10), and the anchor stays at (60, 30).
    if (ignoreAnchor_)
        origin += getAnchorPointInPoints();
    toParent_.tx = origin.x - anchorOffset_.x;
    toParent_.ty = origin.y - anchorOffset_.y;
    toParentDirty_ = false;
}

AffineTransform Node::nodeToWorldTransform() const
{
    AffineTransform t = nodeToParentTransform();
    // Each ancestor goes on the left, so the node's own transform applies first and the root's
    // last. Nothing is cached, so every call walks up to the root.
    for (const Node* p = parent_; p; p = p->parent_)
        t = p->nodeToParentTransform().concat(t);
    return t;
}

Point Node::convertToNodeSpace(const Point& world) const
{
    return worldToNodeTransform().apply(world);
}

Point Node::convertToWorldSpace(const Point& local) const
{
    return nodeToWorldTransform().apply(local);
}

Point Node::convertToNodeSpaceAR(const Point& world) const
{
    return convertToNodeSpace(world) - getAnchorPointInPoints();
}

Point Node::convertToWorldSpaceAR(const Point& local) const
{
    return convertToWorldSpace(local + getAnchorPointInPoints());
}

Rect Node::getBoundingBox() const
{
    return nodeToParentTransform().apply(Rect(0, 0, contentSize_.width, contentSize_.height));
}

// Life cycle.

void Node::onEnter()
{
    // Set before the children enter: a child added by one of their call-backs then enters through
    // addChild(), and since the copy below lacks it, it does not enter twice.
    running_ = true;
    syncActivity();
    const std::vector<RefPtr<Node>> children = children_;
    for (const RefPtr<Node>& child : children) {
        // Skips a child that a sibling's call-back has just removed.
        if (child->parent_ == this)
            child->onEnter();
    }
}

void Node::onEnterTransitionDidFinish()
{
    const std::vector<RefPtr<Node>> children = children_;
    for (const RefPtr<Node>& child : children) {
        if (child->parent_ == this)
            child->onEnterTransitionDidFinish();
    }
}

void Node::onExitTransitionDidStart()
{
    const std::vector<RefPtr<Node>> children = children_;
    for (const RefPtr<Node>& child : children) {
        if (child->parent_ == this)
            child->onExitTransitionDidStart();
    }
}

void Node::onExit()
{
    // The reverse of onEnter(): the children leave first, while this node still counts as running.
    const std::vector<RefPtr<Node>> children = children_;
    for (const RefPtr<Node>& child : children) {
        if (child->parent_ == this)
            child->onExit();
    }
    running_ = false;
    syncActivity();
}

void Node::cleanup()
{
    stopAllActions();
    unscheduleAllCallbacks();
    const std::vector<RefPtr<Node>> children = children_;
    for (const RefPtr<Node>& child : children)
        child->cleanup();
}

void Node::pause()
{
    paused_ = true;
    syncActivity();
}

void Node::resume()
{
    // Off the stage this only clears the flag; the actions and schedules stay held until
    // onEnter().
    paused_ = false;
    syncActivity();
}

void Node::syncActivity()
{
    if (isActive()) {
        if (scheduler_)
            scheduler_->resumeTarget(this);
        if (actionManager_)
            actionManager_->resumeTarget(this);
    } else {
        if (scheduler_)
            scheduler_->pauseTarget(this);
        if (actionManager_)
            actionManager_->pauseTarget(this);
    }
}

// Actions.

Action* Node::runAction(Action* action)
{
    if (!action || !actionManager_)
        return nullptr;
    // An action given to a node that is off the stage or paused is added held, and starts moving
    // when syncActivity() releases the node.
    actionManager_->addAction(action, this, !isActive());
    return action;
}

void Node::stopAllActions()
{
    if (actionManager_)
        actionManager_->removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action)
{
    if (actionManager_ && action)
        actionManager_->removeAction(action);
}

void Node::stopActionByTag(int tag)
{
    if (actionManager_)
        actionManager_->removeActionByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const
{
    return actionManager_ ? actionManager_->getActionByTag(tag, this) : nullptr;
}

std::size_t Node::getNumberOfRunningActions() const
{
    return actionManager_ ? actionManager_->getNumberOfRunningActionsInTarget(this) : 0;
}

void Node::setActionManager(ActionManager* manager)
{
    if (manager == actionManager_.get())
        return;
    // Must come before the switch: afterwards this node, its destructor included, reaches only the
    // new manager, and the old one would keep actions for a target that may be gone.
    stopAllActions();
    actionManager_ = manager;
}

// Scheduling.

void Node::scheduleUpdateWithPriority(int priority)
{
    // The lambda holds a plain this pointer, so it relies on the destructor unscheduling
    // everything for this target.
    if (scheduler_)
        scheduler_->scheduleUpdate(this, priority, !isActive(), [this](float dt) { update(dt); });
}

void Node::unscheduleUpdate()
{
    if (scheduler_)
        scheduler_->unscheduleUpdate(this);
}

void Node::update(float) {}

void Node::schedule(std::function<void(float)> fn, const std::string& key, float interval, unsigned repeat,
                    float delay)
{
    if (scheduler_)
        scheduler_->schedule(std::move(fn), this, key, interval, repeat, delay, !isActive());
}

void Node::scheduleOnce(std::function<void(float)> fn, float delay, const std::string& key)
{
    // A repeat of 0 means one call, made after the delay.
    schedule(std::move(fn), key, 0, 0, delay);
}

void Node::unschedule(const std::string& key)
{
    if (scheduler_)
        scheduler_->unschedule(key, this);
}

bool Node::isScheduled(const std::string& key) const
{
    return scheduler_ && scheduler_->isScheduled(key, this);
}

void Node::unscheduleAllCallbacks()
{
    if (scheduler_)
        scheduler_->unscheduleAllForTarget(this);
}

void Node::setScheduler(Scheduler* scheduler)
{
    if (scheduler == scheduler_.get())
        return;
    // As with the action manager, the old scheduler must forget this node while it can still be
    // reached.
    unscheduleAllCallbacks();
    scheduler_ = scheduler;
}

// Drawing.

void Node::visit(Renderer& renderer, const AffineTransform& parentToWorld)
{
    if (!visible_)
        return;
    const AffineTransform world = parentToWorld.concat(nodeToParentTransform());
    sortChildrenIfNeeded();
    // By index: a draw may change the list, which must then neither crash
    // nor draw a removed child.
    std::size_t i = 0;
    // Stops at the first child at zero or above, and the loop after draw() goes on from the same
    // index. With z orders -1, 0 and 2 the drawing order is -1, this node, 0, 2.
    for (; i < children_.size() && children_[i]->zOrder_ < 0; ++i) {
        // Holds its own reference, since the visit may change the list and move or drop the
        // element.
        RefPtr<Node> child = children_[i];
        child->visit(renderer, world);
    }
    draw(renderer, world);
    for (; i < children_.size(); ++i) {
        RefPtr<Node> child = children_[i];
        child->visit(renderer, world);
    }
}

void Node::draw(Renderer&, const AffineTransform&) {}

} // namespace engine

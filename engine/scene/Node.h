#pragma once

#include "engine/base/AffineTransform.h"
#include "engine/base/Color3B.h"
#include "engine/base/Point.h"
#include "engine/base/Rect.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Size.h"

#include <climits>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Action;
class ActionManager;
class Renderer;
class Scheduler;

// The scene-graph element. Positions are in the parent's space in design
// points; rotation is clockwise in degrees; children draw in ascending z
// order, ties in the order they were added. Nodes start on a cache line,
// so that what actions write every frame (the fields declared first) lies
// in one line.
class alignas(64) Node : public Ref {
public:
    static constexpr int kInvalidTag = -1;
    static constexpr unsigned kRepeatForever = UINT_MAX;

    static Node* create();
    virtual bool init();

    // Geometry. The setters that actions call every frame only store and
    // mark the transform for rebuilding, inline. A move alone leaves the
    // transform's scale and rotation as they were, so only its translation
    // is rebuilt then.
    void setPosition(const Point& position)
    {
        position_ = position;
        toParentDirty_ = true;
    }
    const Point& getPosition() const { return position_; }
    void setPositionX(float x) { setPosition({x, position_.y}); }
    void setPositionY(float y) { setPosition({position_.x, y}); }
    virtual void setAnchorPoint(const Point& anchor);
    const Point& getAnchorPoint() const { return anchor_; }
    // The anchor in points: anchor × content size.
    Point getAnchorPointInPoints() const;
    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return contentSize_; }
    // Layers and scenes are placed by their bottom-left corner whatever the anchor.
    void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchor_; }
    void setScale(float scale) { setScaleX(scale); setScaleY(scale); }
    void setScaleX(float scale)
    {
        scaleX_ = scale;
        markShapeDirty();
    }
    void setScaleY(float scale)
    {
        scaleY_ = scale;
        markShapeDirty();
    }
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    virtual void setRotation(float degreesClockwise);
    float getRotation() const { return rotation_; }
    virtual void setVisible(bool visible) { visible_ = visible; }
    bool isVisible() const { return visible_; }

    // Identity and order.
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    void setName(const std::string& name) { name_ = name; }
    const std::string& getName() const { return name_; }
    int getLocalZOrder() const { return zOrder_; }
    void setLocalZOrder(int z);

    // Colour and opacity. A node with cascading on passes its displayed value
    // down: each child's displayed value is the child's own multiplied by it.
    virtual void setColor(const Color3B& color);
    const Color3B& getColor() const { return color_; }
    virtual void setOpacity(std::uint8_t opacity);
    std::uint8_t getOpacity() const { return opacity_; }
    void setCascadeOpacityEnabled(bool on);
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    void setCascadeColorEnabled(bool on);
    bool isCascadeColorEnabled() const { return cascadeColor_; }
    std::uint8_t getDisplayedOpacity() const { return displayedOpacity_; }
    const Color3B& getDisplayedColor() const { return displayedColor_; }

    // Children. A child is retained by its parent. Removal with cleanup stops
    // the child's actions and schedules. Removing while the tree is being
    // visited or updated is safe: life-cycle calls walk a copy of the child
    // list, drawing walks it by index, and a removed child stays alive until
    // the end of the frame (the autorelease pool holds it), so a node may
    // remove itself from inside its own call-back or action.
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int zOrder);
    virtual void addChild(Node* child, int zOrder, int tag);
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeFromParent() { removeFromParentAndCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);
    virtual void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    void removeAllChildrenWithCleanup(bool cleanup);
    virtual void reorderChild(Node* child, int zOrder);
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    // Children sorted by z order (ties in insertion order).
    const std::vector<RefPtr<Node>>& getChildren() const;
    std::size_t getChildrenCount() const { return children_.size(); }
    Node* getParent() const { return parent_; }

    // Transforms. Node space has its origin at the node's bottom-left corner.
    const AffineTransform& nodeToParentTransform() const
    {
        if (toParentDirty_)
            updateNodeToParentTransform();
        return toParent_;
    }
    AffineTransform parentToNodeTransform() const { return nodeToParentTransform().inverse(); }
    AffineTransform nodeToWorldTransform() const;
    AffineTransform worldToNodeTransform() const { return nodeToWorldTransform().inverse(); }
    Point convertToNodeSpace(const Point& world) const;
    Point convertToWorldSpace(const Point& local) const;
    // The same, relative to the anchor point instead of the bottom-left corner.
    Point convertToNodeSpaceAR(const Point& world) const;
    Point convertToWorldSpaceAR(const Point& local) const;
    // The content rectangle in the parent's space.
    virtual Rect getBoundingBox() const;

    // Life cycle, called by the director as the node joins and leaves the
    // running scene. Overrides must call the base.
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    bool isRunning() const { return running_; }
    // Stops every action and schedule of this node and its children.
    virtual void cleanup();

    // Actions. An action runs on the node's action manager (the director's
    // unless one was set) and is retained until it finishes or is stopped.
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    std::size_t getNumberOfRunningActions() const;
    void setActionManager(ActionManager* manager);
    ActionManager* getActionManager() const { return actionManager_; }

    // Scheduling on the node's scheduler (the director's unless one was set).
    // Callbacks are paused while the node is not running or is paused.
    void scheduleUpdate() { scheduleUpdateWithPriority(0); }
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    virtual void update(float dt);
    // Calls fn every interval seconds (0: every frame), repeat + 1 times in
    // all (kRepeatForever: until unscheduled), after a first delay.
    void schedule(std::function<void(float)> fn, const std::string& key, float interval = 0,
                  unsigned repeat = kRepeatForever, float delay = 0);
    void scheduleOnce(std::function<void(float)> fn, float delay, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAllCallbacks();
    void setScheduler(Scheduler* scheduler);
    Scheduler* getScheduler() const { return scheduler_; }

    // Pauses and resumes this node's actions and schedules (not its
    // children's). A paused node stays paused across leaving and re-entering
    // the stage; a node off the stage has its actions and schedules held.
    virtual void pause();
    virtual void resume();
    bool isPaused() const { return paused_; }

    // Drawing. visit() draws the children below zero, the node, then the
    // rest; an invisible node draws nothing, children included.
    virtual void visit(Renderer& renderer, const AffineTransform& parentToWorld);
    // Draws the node's own content; worldTransform maps node space to world.
    virtual void draw(Renderer& renderer, const AffineTransform& worldTransform);

protected:
    Node();
    ~Node() override;

    // Called when a child was added to or removed from this node.
    virtual void onChildrenChanged() {}
    // Called whenever the displayed opacity or colour may have changed.
    virtual void updateDisplayedColor() {}

private:
    void sortChildrenIfNeeded() const;
    // For changes other than a move: scale, rotation, anchor, content size.
    void markShapeDirty()
    {
        toParentDirty_ = true;
        toParentShapeDirty_ = true;
    }
    void updateNodeToParentTransform() const;
    // Recomputes the displayed colour and opacity from the parent's. The
    // children's depend on this node's only while it cascades, so they are
    // refreshed then, or when cascading has just been switched on or off.
    void propagateDisplayedColor(bool cascadeSwitched = false);
    // The same for a change of this node's own opacity, which leaves every
    // displayed colour as it was: the children follow only while it
    // cascades opacity. Actions fade nodes every frame through this.
    void propagateDisplayedOpacity();
    // Out of line, so that a fade of a node that does not cascade (the
    // common case) needs no stack frame.
    [[gnu::noinline]] void propagateDisplayedOpacityToChildren();
    // Holds or releases the node's actions and schedules, following whether
    // it is on the stage and not paused.
    void syncActivity();
    bool isActive() const { return running_ && !paused_; }

    // What actions and the frame write and read most (geometry, its dirty
    // flag, colour and opacity, the parent link read for cascading) comes
    // first, so that it shares the object header's cache line or the next.
    Point position_;
    float scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0;
    mutable bool toParentDirty_ = true;
    // The scale and rotation part of toParent_ and anchorOffset_ need
    // rebuilding too.
    mutable bool toParentShapeDirty_ = true;
    std::uint8_t opacity_ = 255;
    std::uint8_t displayedOpacity_ = 255;
    bool cascadeOpacity_ = false;
    bool cascadeColor_ = false;
    bool visible_ = true;
    bool ignoreAnchor_ = false;
    mutable bool childrenSorted_ = true;
    Color3B color_;
    Color3B displayedColor_;
    bool running_ = false;
    bool paused_ = false;
    Node* parent_ = nullptr;
    // cos and sin of rotation_, updated with it, so that a node that moves
    // without turning costs no trigonometry when its transform is rebuilt.
    float rotationCos_ = 1, rotationSin_ = 0;
    Point anchor_;
    Size contentSize_;
    mutable AffineTransform toParent_;
    // The anchor in points mapped through the scale and rotation part of
    // toParent_: what its translation subtracts from the position.
    mutable Point anchorOffset_;
    mutable std::vector<RefPtr<Node>> children_;

    int tag_ = kInvalidTag;
    int zOrder_ = 0;
    // Order of arrival among its siblings, to keep z-order ties stable.
    unsigned arrival_ = 0;
    unsigned nextArrival_ = 0;
    std::string name_;

    RefPtr<Scheduler> scheduler_;
    RefPtr<ActionManager> actionManager_;
};

} // namespace engine

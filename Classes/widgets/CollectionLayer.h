#pragma once

#include "engine/base/Point.h"
#include "engine/base/Rect.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Size.h"
#include "engine/time/ActionTweenDelegate.h"
#include "widgets/CollectionLayerCell.h"
#include "widgets/GestureLayer.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Ref;
}

class CollectionLayerDataSource;
class CollectionLayerDelegate;

enum CollectionLayerScrollDirection : int {
    CollectionLayerScrollDirectionHorizontal = 0,
    CollectionLayerScrollDirectionVertical = 1,
};

// Seconds of one animated scroll step.
extern const float kCollectionLayerAnimationTime;
// Seconds of an animated zoom.
extern const float kCollectionLayerZoomAnimationTime;

// A strip of cells laid edge to edge in a container node, dragged by pans and
// paged so that one cell, the current one, is centred on the layer's origin
// (horizontally) and at half its height. A pan that ends pages to the next or
// previous cell when flicked faster than 150 points/s or dragged beyond half
// the current cell, overshooting by 55 points and springing back. A tap
// selects the cell under it. Cells come from the data source; the delegate
// hears about reloads, selections and page changes. Only the horizontal
// direction pages and animates.
class CollectionLayer : public GestureLayer, public engine::ActionTweenDelegate {
public:
    using Callback = std::function<void(engine::Ref* object)>;

    // Tag of the running scroll animation.
    static constexpr int kScrollActionTag = 10;
    // Points per second beyond which an ending pan pages.
    static constexpr float kFlickVelocity = 150;
    // Points (at zoom 1) a page change runs past its cell.
    static constexpr float kOvershoot = 55;
    // Seconds of the scroll and of the spring-back of a page change.
    static constexpr float kPageScrollDuration = 0.2f;

    static CollectionLayer* create();
    // Turns pan recognition on and creates the container.
    bool init() override;

    // Resets offset and zoom field and reloads.
    void setContentSize(const engine::Size& size) override;

    // Asks the data source for the cells again and lays them out. Current
    // index and content offset stay as they were.
    void reloadData();

    virtual int getCurrentIndex() const { return currentIndex_; }
    virtual CollectionLayerScrollDirection getDirection() const { return direction_; }
    virtual void setDirection(CollectionLayerScrollDirection direction) { direction_ = direction; }

    // Makes index current, with a 0.1 s animation or at once (the callback
    // then is not called). An index that names no cell is ignored.
    void scrollToIndex(int index, bool animated, Callback callback = {}, engine::Ref* object = nullptr);
    // The scroll position; the offset at which cell i is current is getCellOffset(i).
    void setContentOffset(const engine::Point& offset);
    const engine::Point& getContentOffset() const { return contentOffset_; }
    // Animates x over duration seconds (tag 10), then calls callback with
    // object; a zero duration or an unchanged offset moves and calls at once.
    void setContentOffsetAnimated(const engine::Point& offset, float duration, Callback callback = {},
                                  engine::Ref* object = nullptr);
    // Scrolls back onto the current cell over 0.1 s.
    void snapToCurrentCell(engine::Ref* object);

    void setZoomScale(float scale);
    // Animated: over 0.3 s with an exponential ease in and out.
    void setZoomScale(float scale, bool animated);
    float getZoomScale() const { return zoomScale_; }
    // The container's anchor point, the centre of zooming.
    void setZoomAnchorPoint(const engine::Point& anchor);

    // "zoomScale", "contentOffsetX", "contentOffsetY".
    void updateTweenAction(float value, const std::string& key) override;

    void setDataSource(CollectionLayerDataSource* dataSource) { dataSource_ = dataSource; }
    CollectionLayerDataSource* getDataSource() const { return dataSource_; }
    void setDelegate(CollectionLayerDelegate* delegate) { delegate_ = delegate; }
    CollectionLayerDelegate* getDelegate() const { return delegate_; }

    engine::Node* getContainer() const { return container_; }
    int getCellCount() const { return static_cast<int>(cells_.size()); }
    // Null when index names no cell.
    CollectionLayerCell* getCellAtIndex(int index) const;
    // Zero when index names no cell.
    engine::Point getCellOffset(int index) const;

    void tapEnded(const engine::Point& location) override;
    void pan(const engine::Point& delta, const engine::Point& velocity) override;
    void panEnded(const engine::Point& velocity) override;
    // The whole strip: touches are taken outside the layer's bounds too.
    engine::Rect touchFrame() override;

protected:
    CollectionLayer() = default;

private:
    bool isValidIndex(int index) const { return index >= 0 && index < getCellCount(); }
    void updatePosition();

    int currentIndex_ = 0;
    CollectionLayerScrollDirection direction_ = CollectionLayerScrollDirectionHorizontal;
    CollectionLayerDataSource* dataSource_ = nullptr; // not retained
    CollectionLayerDelegate* delegate_ = nullptr;     // not retained
    engine::RefPtr<engine::Node> container_;
    std::vector<engine::RefPtr<CollectionLayerCell>> cells_;
    engine::Point contentOffset_;
    float zoomScale_ = 1;
    engine::Size layerSize_;
    // cellOffsets_[i]: the content offset at which cell i is current.
    std::vector<engine::Point> cellOffsets_;
};

/*
 * Lays cells out as one strip inside container_ and scrolls by moving that container. reloadData
 * fills cells_ and cellOffsets_ in step, one entry per cell. Scrolls and pans go through
 * setContentOffset, which stores the offset and has updatePosition turn it into a container
 * position. A drag leaves currentIndex_ alone; scrollToIndex and panEnded change it once a page is
 * chosen. The methods that move the container need init to have succeeded first.
 */
#include "widgets/CollectionLayer.h"

#include "widgets/CollectionLayerDataSource.h"
#include "widgets/CollectionLayerDelegate.h"

#include "engine/time/ActionTween.h"
#include "engine/time/CallFuncO.h"
#include "engine/time/EaseExponentialInOut.h"
#include "engine/time/Sequence.h"

#include <cmath>
#include <utility>

const float kCollectionLayerAnimationTime = 0.1f;
const float kCollectionLayerZoomAnimationTime = 0.3f;

namespace {

constexpr char kZoomScaleKey[] = "zoomScale";
constexpr char kContentOffsetXKey[] = "contentOffsetX";
constexpr char kContentOffsetYKey[] = "contentOffsetY";

} // namespace

CollectionLayer* CollectionLayer::create()
{
    auto* layer = new CollectionLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool CollectionLayer::init()
{
    if (!GestureLayer::init())
        return false;
    // GestureLayer calls pan and panEnded only with this on; it also makes a held touch lose its
    // tap after 0.25 s.
    setPanRecognitionEnabled(true);
    container_ = engine::Node::create();
    if (!container_)
        return false;
    addChild(container_);
    return true;
}

void CollectionLayer::setContentSize(const engine::Size& size)
{
    GestureLayer::setContentSize(size);
    layerSize_ = size;
    contentOffset_ = engine::Point();
    zoomScale_ = 1;
    if (container_)
        reloadData();
}

void CollectionLayer::reloadData()
{
    container_->removeAllChildren();
    for (const engine::RefPtr<CollectionLayerCell>& cell : cells_)
        cell->removeFromParent();
    cells_.clear();
    cellOffsets_.clear();

    // Without a data source the strip becomes empty. currentIndex_ may then name no cell, so the
    // methods that index with it check it first.
    const int count = dataSource_ ? dataSource_->numberOfCellsInCollectionLayer(this) : 0;
    const bool horizontal = direction_ == CollectionLayerScrollDirectionHorizontal;
    float run = 0;
    for (int i = 0; i < count; ++i) {
        CollectionLayerCell* cell = dataSource_->collectionLayerCellForRowAtIndex(this, i);
        if (!cell) {
            // A data source that cannot make a cell shortens the strip.
            break;
        }
        cell->setCellIndex(i);
        cells_.emplace_back(cell);
        container_->addChild(cell);
        // Cells are placed by their centres. Two horizontal cells 100 wide get offsets 0 and 100
        // and x positions 50 and 150, and run ends at 200, the strip length.
        const engine::Size half(cell->getContentSize().width / 2, cell->getContentSize().height / 2);
        if (horizontal) {
            cellOffsets_.emplace_back(run, 0);
            cell->setPosition({run + half.width, getContentSize().height * 0.5f});
            run += cell->getContentSize().width;
        } else {
            cellOffsets_.emplace_back(0, run);
            cell->setPosition({half.width, run - half.height});
            run -= cell->getContentSize().height;
        }
    }
    // Laying out does not place the container; the next scroll, pan or zoom does, through
    // updatePosition.
    container_->setContentSize(horizontal ? engine::Size(run, layerSize_.height)
                                          : engine::Size(layerSize_.width, run));
    if (delegate_)
        delegate_->collectionLayerDidReloadData(this);
}

CollectionLayerCell* CollectionLayer::getCellAtIndex(int index) const
{
    return isValidIndex(index) ? cells_[index].get() : nullptr;
}

engine::Point CollectionLayer::getCellOffset(int index) const
{
    return isValidIndex(index) ? cellOffsets_[index] : engine::Point();
}

void CollectionLayer::scrollToIndex(int index, bool animated, Callback callback, engine::Ref* object)
{
    if (!isValidIndex(index))
        return;
    if (delegate_)
        delegate_->collectionLayerWillScrollToCell(this, index, animated ? kCollectionLayerAnimationTime : 0);
    currentIndex_ = index;
    if (animated)
        setContentOffsetAnimated(cellOffsets_[index], kCollectionLayerAnimationTime, std::move(callback), object);
    else
        setContentOffset(cellOffsets_[index]);
}

void CollectionLayer::setContentOffset(const engine::Point& offset)
{
    contentOffset_ = offset;
    const engine::Point& anchor = container_->getAnchorPoint();
    // The cross axis is pinned whatever the caller passes: with a height of 320 and an anchor of
    // 0.5, y becomes 160.
    if (direction_ == CollectionLayerScrollDirectionHorizontal)
        contentOffset_.y = layerSize_.height * anchor.y;
    else
        contentOffset_.x = layerSize_.width * anchor.x;
    updatePosition();
}

void CollectionLayer::updatePosition()
{
    const bool horizontal = direction_ == CollectionLayerScrollDirectionHorizontal;
    const engine::Size& strip = container_->getContentSize();
    const float length = horizontal ? strip.width : strip.height;
    const int n = getCellCount();
    // The container's anchor sits at the middle of the strip; base moves it
    // to the middle of the first cell (for cells of equal size).
    const float base = n >= 1 ? (n - 1) * length / (2 * n) : 0;
    // Three cells of 100 give length 300 and base 2 * 300 / 6 = 100. At offset 100 the strip's
    // middle, x 150, sits at 0, and that is the second cell's centre. The zoom factor shrinks or
    // widens this distance along with the strip, so the current cell stays centred.
    if (horizontal)
        container_->setPosition({(base - contentOffset_.x) * zoomScale_, contentOffset_.y});
    else
        container_->setPosition({contentOffset_.x, (base - contentOffset_.y) * zoomScale_});
}

void CollectionLayer::setContentOffsetAnimated(const engine::Point& offset, float duration, Callback callback,
                                               engine::Ref* object)
{
    if (duration > 0 && offset != contentOffset_) {
        // Two scroll tweens would both write the offset, so the older one goes, and its callback
        // is not called.
        stopActionByTag(kScrollActionTag);
        engine::FiniteTimeAction* tween =
            engine::ActionTween::create(duration, kContentOffsetXKey, contentOffset_.x, offset.x);
        engine::Action* action = tween;
        if (callback)
            action = engine::Sequence::create(tween, engine::CallFuncO::create(std::move(callback), object));
        action->setTag(kScrollActionTag);
        runAction(action);
        return;
    }
    setContentOffset(offset);
    if (callback)
        callback(object);
}

void CollectionLayer::snapToCurrentCell(engine::Ref*)
{
    setContentOffsetAnimated(getCellOffset(currentIndex_), kCollectionLayerAnimationTime);
}

void CollectionLayer::setZoomScale(float scale)
{
    container_->setScale(scale);
    zoomScale_ = scale;
    updatePosition();
}

void CollectionLayer::setZoomScale(float scale, bool animated)
{
    if (!animated) {
        setZoomScale(scale);
        return;
    }
    // Each step comes back through updateTweenAction into the one-argument overload. The action
    // has no scroll tag, so a pan or scroll leaves it running.
    runAction(engine::EaseExponentialInOut::create(
        engine::ActionTween::create(kCollectionLayerZoomAnimationTime, kZoomScaleKey, zoomScale_, scale)));
}

void CollectionLayer::setZoomAnchorPoint(const engine::Point& anchor)
{
    container_->setAnchorPoint(anchor);
}

void CollectionLayer::updateTweenAction(float value, const std::string& key)
{
    if (key == kZoomScaleKey)
        setZoomScale(value);
    else if (key == kContentOffsetXKey)
        setContentOffset({value, contentOffset_.y});
    else if (key == kContentOffsetYKey)
        setContentOffset({contentOffset_.x, value});
}

void CollectionLayer::tapEnded(const engine::Point& location)
{
    int index = currentIndex_;
    if (!isValidIndex(index))
        return;
    const int count = dataSource_ ? dataSource_->numberOfCellsInCollectionLayer(this) : getCellCount();
    const engine::AffineTransform toWorld = container_->nodeToWorldTransform();
    // The search walks from the current cell towards the tap. If that cell spans x 200 to 300, a
    // tap at 150 moves one cell back. Walking off either end selects nothing.
    while (true) {
        const engine::Rect rect = toWorld.apply(cells_[index]->getBoundingBox());
        if (rect.containsPoint(location))
            break;
        if (location.x < rect.minX()) {
            if (index < 1)
                return;
            --index;
        } else if (location.x > rect.maxX()) {
            if (index >= count - 1 || index >= getCellCount() - 1)
                return;
            ++index;
        } else {
            break;
        }
    }
    if (delegate_)
        delegate_->collectionLayerDidSelectCell(this, index);
}

void CollectionLayer::pan(const engine::Point& delta, const engine::Point&)
{
    // A running scroll would overwrite the drag on its next step. Dragging left by 10 gives a
    // delta of -10 and raises the offset by 10.
    stopActionByTag(kScrollActionTag);
    setContentOffset(contentOffset_ - delta);
}

void CollectionLayer::panEnded(const engine::Point& velocity)
{
    if (direction_ != CollectionLayerScrollDirectionHorizontal || !isValidIndex(currentIndex_))
        return;
    const int count = getCellCount();
    const float vx = velocity.x;
    const float start = contentOffset_.x;
    const float moved = start - cellOffsets_[currentIndex_].x;
    const float half = cells_[currentIndex_]->getContentSize().width / 2;
    int index = currentIndex_;
    // The drag has to lie on the side of the new page. With the current cell at 200 and 100 wide,
    // letting go at 260 pages on (60 > 50); at 220 it takes a flick to the left, vx below -150.
    if ((vx < -kFlickVelocity || std::fabs(moved) > half) && moved > 0 && index < count - 1)
        ++index;
    else if ((vx > kFlickVelocity || std::fabs(moved) > half) && moved < 0 && index > 0)
        --index;

    float target = cellOffsets_[index].x;
    // Paging from 260 to the cell at 300 aims at 355 first. updatePosition multiplies by the zoom,
    // so dividing here keeps the overshoot at 55 points on screen. Coming back from beyond either
    // end of the strip has no overshoot.
    if (target > start && index >= 1)
        target += kOvershoot / zoomScale_;
    else if (target < start && index < count - 1)
        target -= kOvershoot / zoomScale_;

    // The 0.2 s announced here covers two scrolls of 0.1 s, out and back.
    if (delegate_)
        delegate_->collectionLayerWillScrollToCell(this, index, kPageScrollDuration);
    // snapToCurrentCell reads currentIndex_ when the first scroll ends, so the new index must be
    // in place before that.
    currentIndex_ = index;
    setContentOffsetAnimated({target, 0}, kCollectionLayerAnimationTime,
                             [this](engine::Ref* object) { snapToCurrentCell(object); });
}

engine::Rect CollectionLayer::touchFrame()
{
    return container_->nodeToWorldTransform().apply(engine::Rect(engine::Point(), container_->getContentSize()));
}

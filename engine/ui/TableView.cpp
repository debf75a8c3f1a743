/*
 * Keeps a scrolling list populated with just the cells that meet the view. reloadData() turns the
 * data source's sizes into running totals in positions_, which the conversions between index,
 * distance and container point read. Scrolling arrives at onScrolled(), whose pass recycles cells
 * outside the visible range and fills gaps through updateCellAtIndex(). A cell goes from used_ to
 * freed_ when recycled, to lent_ when dequeued, and back to used_ when placed. The touch handlers
 * track one highlighted cell on top of the scroll view's dragging.
 */
#include "engine/ui/TableView.h"

#include "engine/input/Touch.h"
#include "engine/ui/TableViewDataSource.h"
#include "engine/ui/TableViewDelegate.h"

#include <algorithm>

namespace engine {

namespace {

bool byIndex(const RefPtr<TableViewCell>& cell, unsigned idx)
{
    return cell->getIdx() < idx;
}

template <class T>
void eraseValue(std::vector<RefPtr<T>>& list, const T* value)
{
    std::erase_if(list, [value](const RefPtr<T>& entry) { return entry.get() == value; });
}

} // namespace

TableView* TableView::create(TableViewDataSource* dataSource, const Size& viewSize, Node* container)
{
    auto* table = new TableView();
    if (!table->initWithDataSource(dataSource, viewSize, container)) {
        delete table;
        return nullptr;
    }
    table->autorelease();
    return table;
}

bool TableView::initWithDataSource(TableViewDataSource* dataSource, const Size& viewSize, Node* container)
{
    if (!initWithViewSize(viewSize, container)) {
        return false;
    }
    setDirection(Direction::Vertical);
    dataSource_ = dataSource;
    if (dataSource_) {
        reloadData();
    }
    return true;
}

void TableView::setDelegate(TableViewDelegate* delegate)
{
    tableDelegate_ = delegate;
    ScrollView::setDelegate(delegate);
}

unsigned TableView::getNumberOfCells() const
{
    return static_cast<unsigned>(positions_.size() - 1);
}

Point TableView::startOffset() const
{
    if (isVertical() && fillOrder_ == VerticalFillOrder::TopDown) {
        return {0, minContainerOffset().y};
    }
    return clampOffset({0, 0});
}

void TableView::reloadData()
{
    RefPtr<TableView> keep(this);
    while (!used_.empty()) {
        recycle(used_.back());
    }
    // The distance scrolled is measured from the old start, so it survives a change of length. At
    // zoom 1, a view 100 high on a list of 150 starts top-down at -50; offset -30 means 20
    // scrolled, and if the list grows to 300 (start -200) the new offset is -180.
    bool sameLayout = laidOut_ && laidOutVertical_ == isVertical() && laidOutFill_ == fillOrder_;
    Point scrolled = sameLayout ? getContentOffset() - laidOutStart_ : Point();

    unsigned count = dataSource_ ? dataSource_->numberOfCellsInTableView(this) : 0;
    positions_.assign(1, 0);
    positions_.reserve(count + 1);
    for (unsigned i = 0; i < count; ++i) {
        Size size = dataSource_->tableCellSizeForIndex(this, i);
        // Negative sizes count as 0, which keeps positions_ ascending as the binary search in
        // indexAtDistance() requires.
        positions_.push_back(positions_.back() + std::max(0.0f, isVertical() ? size.height : size.width));
    }
    const Size& view = getViewSize();
    float length = positions_.back();
    setContainerSize(isVertical() ? Size(view.width, length) : Size(length, view.height));

    laidOut_ = true;
    laidOutVertical_ = isVertical();
    laidOutFill_ = fillOrder_;
    laidOutStart_ = startOffset();
    setContentOffset(clampOffset(laidOutStart_ + scrolled));
}

Point TableView::offsetFromIndex(unsigned idx) const
{
    if (idx >= getNumberOfCells()) {
        return {};
    }
    if (!isVertical()) {
        return {positions_[idx], 0};
    }
    if (fillOrder_ == VerticalFillOrder::TopDown) {
        // Container y grows upward, so the cell's bottom edge is the length minus its far end:
        // with heights 40, 60 and 50, cell 0 sits at 150 - 40 = 110.
        return {0, positions_.back() - positions_[idx + 1]};
    }
    return {0, positions_[idx]};
}

// Finds the last entry not above d. With positions_ {0, 40, 100, 150}, 40 gives cell 1, while -5
// and 150 are clamped to cells 0 and 2. The list must not be empty, or the clamp's upper bound
// would be -1; both callers check the count first.
unsigned TableView::indexAtDistance(float d) const
{
    auto after = std::upper_bound(positions_.begin(), positions_.end(), d);
    auto idx = static_cast<long>(after - positions_.begin()) - 1;
    return static_cast<unsigned>(std::clamp(idx, 0L, static_cast<long>(getNumberOfCells()) - 1));
}

std::optional<unsigned> TableView::indexFromOffset(const Point& point) const
{
    float length = positions_.back();
    const Size& container = getContainerSize();
    float along = isVertical() ? point.y : point.x;
    float across = isVertical() ? point.x : point.y;
    float acrossLength = isVertical() ? container.width : container.height;
    if (getNumberOfCells() == 0 || along < 0 || along > length || across < 0 || across > acrossLength) {
        return std::nullopt;
    }
    if (isVertical() && fillOrder_ == VerticalFillOrder::TopDown) {
        along = length - along;
    }
    return indexAtDistance(along);
}

TableViewCell* TableView::cellAtIndex(unsigned idx) const
{
    auto found = std::lower_bound(used_.begin(), used_.end(), idx, byIndex);
    return found != used_.end() && (*found)->getIdx() == idx ? found->get() : nullptr;
}

TableViewCell* TableView::dequeueCell(const std::string& identifier)
{
    // Searches from the most recently recycled cell. lent_ takes its reference before the erase
    // drops the one in freed_.
    for (auto it = freed_.rbegin(); it != freed_.rend(); ++it) {
        if ((*it)->getReuseIdentifier() == identifier) {
            lent_.push_back(*it);
            freed_.erase(std::next(it).base());
            return lent_.back().get();
        }
    }
    return nullptr;
}

void TableView::updateCellAtIndex(unsigned idx)
{
    if (!dataSource_ || idx >= getNumberOfCells()) {
        return;
    }
    RefPtr<TableView> keep(this);
    // Recycled before the data source is asked, so that the same cell can be dequeued and
    // refilled.
    if (TableViewCell* old = cellAtIndex(idx)) {
        recycle(old);
    }
    TableViewCell* cell = dataSource_->tableCellAtIndex(this, idx);
    if (cell) {
        placeCell(cell, idx);
    }
    for (RefPtr<TableViewCell>& unused : lent_) {
        if (unused->getParent() != getContainer()) {
            freed_.push_back(std::move(unused));
        }
    }
    lent_.clear();
}

void TableView::placeCell(TableViewCell* cell, unsigned idx)
{
    // Keeps the cell alive while it leaves the lists and perhaps its old parent. It must leave
    // used_ before setIdx() changes its index, since used_ stays sorted by index.
    RefPtr<TableViewCell> hold(cell);
    // A cell handed back while still in use elsewhere moves to its new index.
    eraseValue(used_, cell);
    eraseValue(freed_, cell);
    cell->setIgnoreAnchorPointForPosition(false);
    cell->setAnchorPoint({0, 0});
    cell->setPosition(offsetFromIndex(idx));
    cell->setIdx(idx);
    if (cell->getParent() != getContainer()) {
        if (cell->getParent()) {
            cell->removeFromParentAndCleanup(false);
        }
        getContainer()->addChild(cell);
    }
    used_.insert(std::lower_bound(used_.begin(), used_.end(), idx, byIndex), hold);
}

// The call-backs run while the cell still has its index and parent, so the delegate can tell which
// row is leaving; reset() comes last.
void TableView::recycle(TableViewCell* cell)
{
    RefPtr<TableViewCell> hold(cell);
    if (touchedCell_ == cell) {
        releaseTouchedCell(false);
    }
    if (tableDelegate_) {
        tableDelegate_->tableCellWillRecycle(this, cell);
    }
    eraseValue(used_, cell);
    freed_.push_back(hold);
    if (cell->getParent() == getContainer()) {
        getContainer()->removeChild(cell, true);
    }
    cell->reset();
}

void TableView::updateVisibleCells()
{
    // Call-backs of the data source or delegate may scroll again; the outer
    // pass finishes the work.
    if (updatingCells_) {
        return;
    }
    updatingCells_ = true;
    RefPtr<TableView> keep(this);
    unsigned count = getNumberOfCells();
    const Size& view = getViewSize();
    Point offset = getContentOffset();
    float zoom = std::max(getZoomScale(), 0.001f);
    float length = positions_.back();

    // The visible stretch as distances from the list's start.
    float low, high;
    if (isVertical()) {
        // At zoom 1 with view height 100, length 150 and offset -50, bottom is 50 and top is 150,
        // so a top-down list shows distances 0 to 100.
        float bottom = -offset.y / zoom, top = (view.height - offset.y) / zoom;
        bool topDown = fillOrder_ == VerticalFillOrder::TopDown;
        low = topDown ? length - top : bottom;
        high = topDown ? length - bottom : top;
    } else {
        low = -offset.x / zoom;
        high = (view.width - offset.x) / zoom;
    }
    // With nothing in sight the range becomes first 1, last 0; no index lies inside it, so the
    // loop below recycles all cells.
    bool anyVisible = count > 0 && high >= 0 && low <= length;
    unsigned first = anyVisible ? indexAtDistance(low) : 1;
    unsigned last = anyVisible ? indexAtDistance(high) : 0;

    // Runs backwards and rechecks k because recycle() erases from used_ and its call-backs may
    // shrink it further.
    for (std::size_t k = used_.size(); k-- > 0;) {
        if (k < used_.size() && (used_[k]->getIdx() < first || used_[k]->getIdx() > last)) {
            recycle(used_[k]);
        }
    }
    for (unsigned idx = first; anyVisible && idx <= last; ++idx) {
        if (!cellAtIndex(idx)) {
            updateCellAtIndex(idx);
        }
    }
    updatingCells_ = false;
}

void TableView::onScrolled()
{
    // Cells are updated first, so the delegate hears of the scroll with them in place.
    updateVisibleCells();
    ScrollView::onScrolled();
}

// Empties touchedCell_ before any call-back, so a nested call finds null and does not report
// twice. The delegate is checked again because the first call-back may clear it.
void TableView::releaseTouchedCell(bool touched)
{
    RefPtr<TableViewCell> cell = std::move(touchedCell_);
    if (!cell || !tableDelegate_) {
        return;
    }
    tableDelegate_->tableCellUnhighlighted(this, cell);
    if (touched && tableDelegate_) {
        tableDelegate_->tableCellTouched(this, cell);
    }
}

bool TableView::onTouchBegan(Touch* touch)
{
    if (!ScrollView::onTouchBegan(touch)) {
        return false;
    }
    if (auto idx = indexFromOffset(getContainer()->convertToNodeSpace(touch->getLocation()))) {
        if (TableViewCell* cell = cellAtIndex(*idx)) {
            RefPtr<TableView> keep(this);
            touchedCell_ = cell;
            if (tableDelegate_) {
                tableDelegate_->tableCellHighlighted(this, cell);
            }
        }
    }
    return true;
}

void TableView::onTouchMoved(Touch* touch)
{
    RefPtr<TableView> keep(this);
    ScrollView::onTouchMoved(touch);
    if (touch == trackedTouch() && touchedCell_ && isTouchMoved()) {
        releaseTouchedCell(false);
    }
}

void TableView::onTouchEnded(Touch* touch)
{
    RefPtr<TableView> keep(this);
    // A drag has already emptied touchedCell_ in onTouchMoved(), so its end reports no touch.
    if (touch == trackedTouch() && touchedCell_) {
        releaseTouchedCell(isTouchInView(touch));
    }
    ScrollView::onTouchEnded(touch);
}

void TableView::onTouchCancelled(Touch* touch)
{
    RefPtr<TableView> keep(this);
    if (touch == trackedTouch()) {
        releaseTouchedCell(false);
    }
    ScrollView::onTouchCancelled(touch);
}

} // namespace engine

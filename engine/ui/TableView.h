#pragma once

#include "engine/base/RefPtr.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TableViewCell.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

class TableViewDataSource;
class TableViewDelegate;

// A scroll view showing a list of cells laid end to end, vertically (the
// default) or horizontally (setDirection(Direction::Horizontal)). Only the
// cells that meet the view exist; cells scrolled out of sight are kept and
// handed back by dequeueCell() for reuse, so a long list costs about one
// screenful of cells.
//
// Vertical lists fill top-down by default: cell 0 at the top, and the list
// starts scrolled to the top. The count and sizes are read from the data
// source by reloadData(); call it after the data changed.
//
// Touches: a touch that goes down on a cell highlights it; dragging past the
// scroll view's threshold unhighlights it; lifting without dragging, inside
// the view, unhighlights it and reports it touched.
class TableView : public ScrollView {
public:
    enum class VerticalFillOrder { TopDown, BottomUp };

    static TableView* create(TableViewDataSource* dataSource, const Size& viewSize, Node* container = nullptr);

    void setDataSource(TableViewDataSource* dataSource) { dataSource_ = dataSource; }
    TableViewDataSource* getDataSource() const { return dataSource_; }
    // Also the scroll view delegate.
    void setDelegate(TableViewDelegate* delegate);
    TableViewDelegate* getDelegate() const { return tableDelegate_; }

    // Takes effect at the next reloadData().
    void setVerticalFillOrder(VerticalFillOrder order) { fillOrder_ = order; }
    VerticalFillOrder getVerticalFillOrder() const { return fillOrder_; }

    // Re-reads the count and sizes, recycles every cell and asks again for
    // the visible ones. The scroll position from the list's start is kept
    // (within bounds); a new direction or fill order starts at the start.
    void reloadData();
    // The cell in use at idx, or null when that index is out of sight.
    TableViewCell* cellAtIndex(unsigned idx) const;
    // Asks the data source again for the cell at idx (when idx is valid).
    void updateCellAtIndex(unsigned idx);
    // A cell out of use with the given reuse identifier, or null. The table
    // keeps it alive until the cell update in progress ends; one that the
    // data source does not return goes back for reuse.
    TableViewCell* dequeueCell(const std::string& identifier = {});

    // Number of cells as of the last reload.
    unsigned getNumberOfCells() const;
    // The container-space origin of the cell at idx.
    Point offsetFromIndex(unsigned idx) const;
    // The index whose cell covers the container-space point, if any.
    std::optional<unsigned> indexFromOffset(const Point& point) const;

    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;

protected:
    TableView() = default;
    bool initWithDataSource(TableViewDataSource* dataSource, const Size& viewSize, Node* container);
    void onScrolled() override;

private:
    bool isVertical() const { return getDirection() != Direction::Horizontal; }
    // The offset that shows the list's start.
    Point startOffset() const;
    // Index of the cell covering distance d along the fill direction.
    unsigned indexAtDistance(float d) const;
    void updateVisibleCells();
    void recycle(TableViewCell* cell);
    void placeCell(TableViewCell* cell, unsigned idx);
    void releaseTouchedCell(bool touched);

    TableViewDataSource* dataSource_ = nullptr;
    TableViewDelegate* tableDelegate_ = nullptr;
    VerticalFillOrder fillOrder_ = VerticalFillOrder::TopDown;

    // positions_[i] is the distance from the list's start to cell i along
    // the fill direction; the last entry is the list's length.
    std::vector<float> positions_{0};
    // Cells in use sorted by index, and cells kept for reuse.
    std::vector<RefPtr<TableViewCell>> used_;
    std::vector<RefPtr<TableViewCell>> freed_;
    // Cells handed out by dequeueCell() and not yet placed; back to freed_
    // after the cell update if the data source did not use them.
    std::vector<RefPtr<TableViewCell>> lent_;
    RefPtr<TableViewCell> touchedCell_;

    // The layout of the last reload, to keep the scroll position across one.
    bool laidOut_ = false;
    bool laidOutVertical_ = true;
    VerticalFillOrder laidOutFill_ = VerticalFillOrder::TopDown;
    Point laidOutStart_;
    bool updatingCells_ = false;
};

} // namespace engine

#pragma once

#include "engine/ui/ScrollViewDelegate.h"

namespace engine {

class TableView;
class TableViewCell;

// Told about touches on a TableView's cells, and, as a scroll view delegate,
// about scrolling. Every call-back is optional.
class TableViewDelegate : public ScrollViewDelegate {
public:
    // A touch went down on the cell.
    virtual void tableCellHighlighted(TableView*, TableViewCell*) {}
    // The touch left the cell: it started to drag, ended or was cancelled.
    virtual void tableCellUnhighlighted(TableView*, TableViewCell*) {}
    // A touch went down and up on the cell without dragging (after
    // tableCellUnhighlighted).
    virtual void tableCellTouched(TableView*, TableViewCell*) {}
    // The cell is about to leave the table for reuse.
    virtual void tableCellWillRecycle(TableView*, TableViewCell*) {}
};

} // namespace engine

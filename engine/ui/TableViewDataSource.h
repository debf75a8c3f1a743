#pragma once

#include "engine/base/Size.h"

namespace engine {

class TableView;
class TableViewCell;

// What a TableView shows. The table asks for the count and the sizes when it
// reloads, and for a cell whenever an index scrolls into sight.
class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;

    virtual unsigned numberOfCellsInTableView(TableView* table) = 0;
    // The size of the cell at idx in design points; along the scrolling axis
    // the cells are laid end to end.
    virtual Size tableCellSizeForIndex(TableView* table, unsigned idx) = 0;
    // The cell to show at idx: one from table->dequeueCell(...) or a new
    // one, filled for idx. Null leaves the slot empty.
    virtual TableViewCell* tableCellAtIndex(TableView* table, unsigned idx) = 0;
};

} // namespace engine

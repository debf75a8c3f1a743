#pragma once

#include "engine/scene/Node.h"

#include <climits>
#include <string>

namespace engine {

// One row (or column) of a TableView. The table places it by its
// bottom-left corner; its data source sizes and fills it. Cells scrolled out
// of sight are kept for reuse: dequeue one by its reuse identifier instead
// of creating a new cell.
class TableViewCell : public Node {
public:
    static constexpr unsigned kInvalidIndex = UINT_MAX;

    static TableViewCell* create();

    // The index the cell shows, kInvalidIndex while it is not in use.
    unsigned getIdx() const { return idx_; }
    void setIdx(unsigned idx) { idx_ = idx; }
    // Called when the table takes the cell out of use.
    virtual void reset() { idx_ = kInvalidIndex; }

    // Cells of one kind share an identifier ("" unless set).
    void setReuseIdentifier(const std::string& identifier) { reuseIdentifier_ = identifier; }
    const std::string& getReuseIdentifier() const { return reuseIdentifier_; }

protected:
    TableViewCell() = default;

private:
    unsigned idx_ = kInvalidIndex;
    std::string reuseIdentifier_;
};

} // namespace engine

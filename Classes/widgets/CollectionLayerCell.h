#pragma once

#include "engine/scene/Node.h"

// A cell of a collection layer; the layer writes its index when it loads it.
class CollectionLayerCell : public engine::Node {
public:
    static CollectionLayerCell* create();

    int getCellIndex() const { return cellIndex_; }
    void setCellIndex(int index) { cellIndex_ = index; }

protected:
    CollectionLayerCell() = default;

private:
    int cellIndex_ = 0;
};

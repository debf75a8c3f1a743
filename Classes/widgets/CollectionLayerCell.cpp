/*
 * Builds a cell as an autoreleased node, or returns null when init fails.
 */
#include "widgets/CollectionLayerCell.h"

CollectionLayerCell* CollectionLayerCell::create()
{
    auto* cell = new CollectionLayerCell();
    if (!cell->init()) {
        delete cell;
        return nullptr;
    }
    cell->autorelease();
    return cell;
}

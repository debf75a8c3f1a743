#pragma once

class CollectionLayer;
class CollectionLayerCell;

// Supplies the cells of a collection layer.
class CollectionLayerDataSource {
public:
    virtual int numberOfCellsInCollectionLayer(CollectionLayer* layer) = 0;
    // A new autoreleased cell; the collection layer retains it.
    virtual CollectionLayerCell* collectionLayerCellForRowAtIndex(CollectionLayer* layer, int index) = 0;

protected:
    ~CollectionLayerDataSource() = default;
};

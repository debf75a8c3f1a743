#pragma once

class CollectionLayer;

// Hears about a collection layer's reloads, selections and page changes.
class CollectionLayerDelegate {
public:
    virtual void collectionLayerDidReloadData(CollectionLayer* layer) = 0;
    virtual void collectionLayerDidSelectCell(CollectionLayer* layer, int index) = 0;
    // Before the current index changes to index; duration is the seconds the
    // scroll will take (0 for a jump).
    virtual void collectionLayerWillScrollToCell(CollectionLayer* layer, int index, float duration) = 0;

protected:
    ~CollectionLayerDelegate() = default;
};

/*
 * Creates, copies and clears the list of gaps together with the position reached in it.
 */
#include "dancing/DancingSymbolCluster.h"

DancingSymbolCluster* DancingSymbolCluster::create()
{
    auto* cluster = new DancingSymbolCluster();
    cluster->autorelease();
    return cluster;
}

// The base starts as a fresh engine::Ref, so a copy has its own reference count and not that of
// other.
DancingSymbolCluster::DancingSymbolCluster(const DancingSymbolCluster& other)
    : engine::Ref(), beatGaps_(other.beatGaps_), currentSymbolIndex_(other.currentSymbolIndex_)
{
}

DancingSymbolCluster& DancingSymbolCluster::operator=(const DancingSymbolCluster& other)
{
    beatGaps_ = other.beatGaps_;
    currentSymbolIndex_ = other.currentSymbolIndex_;
    return *this;
}

void DancingSymbolCluster::reset()
{
    beatGaps_.clear();
    currentSymbolIndex_ = 0;
}

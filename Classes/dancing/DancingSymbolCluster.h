#pragma once

#include "engine/base/Ref.h"

#include <vector>

// A group of symbols the wheel places one after another: entry i of the beat
// gaps is the number of wheel steps (read as a whole number) that pass
// before symbol i is placed. Copies take the gaps and the index.
class DancingSymbolCluster : public engine::Ref {
public:
    static DancingSymbolCluster* create();
    DancingSymbolCluster() = default;
    DancingSymbolCluster(const DancingSymbolCluster& other);
    DancingSymbolCluster& operator=(const DancingSymbolCluster& other);

    virtual const std::vector<float>& getBeatGaps() const { return beatGaps_; }
    virtual void setBeatGaps(const std::vector<float>& gaps) { beatGaps_ = gaps; }
    virtual int getCurrentSymbolIndex() const { return currentSymbolIndex_; }
    virtual void setCurrentSymbolIndex(int index) { currentSymbolIndex_ = index; }

    // No gaps, index 0.
    void reset();

private:
    std::vector<float> beatGaps_;
    int currentSymbolIndex_ = 0;
};

#pragma once

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

class LocalizedLabel;

// The heads-up row of blocks that fill with perfect landings; when the row
// is full the "BarrelBoost" label under it blinks.
class DynamiteBonusIndicator : public engine::Node {
public:
    static constexpr float kBlockWidth = 70;
    static constexpr float kBlockHeight = 16;
    static constexpr float kBlockGap = 25;
    static constexpr int kBlinkActionTag = 11;

    static DynamiteBonusIndicator* create(unsigned capacity);

    // The first value blocks turn gold; the label shows once the row is full.
    void setValue(unsigned value);

    unsigned getCapacity() const { return capacity_; }
    engine::Node* getBlocks() const { return blocks_; }
    LocalizedLabel* getLabel() const { return label_; }

protected:
    DynamiteBonusIndicator() = default;
    bool init(unsigned capacity);

private:
    unsigned capacity_ = 0;
    engine::RefPtr<engine::Node> blocks_;
    engine::RefPtr<LocalizedLabel> label_;
};

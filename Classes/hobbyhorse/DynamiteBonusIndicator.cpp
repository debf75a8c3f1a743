/*
 * Shows a bonus as a row of blocks above a label. init builds both and stores the capacity, and
 * setValue then recolours the blocks and, once the capacity is reached, shows and blinks the
 * label. The blocks sit under a node of their own, so setValue can take a child's place in the
 * list as its block number.
 */
#include "hobbyhorse/DynamiteBonusIndicator.h"

#include "hobbyhorse/Blink.h"
#include "sprites/ColouredNode.h"
#include "widgets/LabelSize.h"
#include "widgets/LocalizedLabel.h"
#include "widgets/MenuFont.h"

#include "engine/time/ActionInterval.h"

namespace {

const engine::Color4F kEmptyColor{0.8745f, 0.8745f, 0.8745f, 1};
const engine::Color4F kFullColor{0.8745f, 0.7608f, 0, 1};
constexpr engine::Color3B kLabelColor{223, 194, 0};
constexpr float kLabelFontSize = 30;
constexpr float kBlinkSeconds = 2;
constexpr unsigned kBlinks = 6;

} // namespace

DynamiteBonusIndicator* DynamiteBonusIndicator::create(unsigned capacity)
{
    auto* node = new DynamiteBonusIndicator();
    if (!node->init(capacity)) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

bool DynamiteBonusIndicator::init(unsigned capacity)
{
    if (!engine::Node::init())
        return false;
    capacity_ = capacity;
    blocks_ = engine::Node::create();
    const float fontSize = kLabelFontSize * MenuFont::scale();
    label_ = LocalizedLabel::create("BarrelBoost", MenuFont::kFile, fontSize);
    if (!blocks_ || !label_)
        return false;
    label_->setColor(kLabelColor);
    label_->setAnchorPoint({0, 0});
    label_->setPosition({0, 0});
    label_->setVisible(false);

    // Gaps lie only between blocks, so 5 blocks have 4; the test for zero keeps the unsigned
    // subtraction from wrapping round.
    const float rowWidth =
        static_cast<float>(capacity) * kBlockWidth + static_cast<float>(capacity > 0 ? capacity - 1 : 0) * kBlockGap;
    LabelSize::resizeLabel(label_, fontSize, rowWidth);
    // Read after the resize, because the row stands one gap above the label's final height.
    const float rowY = label_->getContentSize().height + kBlockGap;
    for (unsigned i = 0; i < capacity; ++i) {
        ColouredNode* block = ColouredNode::create(kEmptyColor);
        if (!block)
            return false;
        block->setAnchorPoint({0, 0});
        block->setContentSize({kBlockWidth, kBlockHeight});
        block->setPosition({static_cast<float>(i) * (kBlockWidth + kBlockGap), rowY});
        blocks_->addChild(block);
    }
    setContentSize({rowWidth, rowY + kBlockHeight});
    addChild(blocks_);
    addChild(label_);
    return true;
}

void DynamiteBonusIndicator::setValue(unsigned value)
{
    unsigned i = 0;
    for (engine::Node* child : blocks_->getChildren()) {
        // A value of 3 fills blocks 0, 1 and 2; a value above the capacity simply fills them all.
        if (auto* block = dynamic_cast<ColouredNode*>(child))
            block->setColor(i < value ? kFullColor : kEmptyColor);
        ++i;
    }
    const bool full = value >= capacity_;
    // Stopped first so that repeated calls at full do not stack blinks. The visibility is set
    // afterwards, since a blink cut off in its hidden half would leave the label hidden.
    label_->stopActionByTag(kBlinkActionTag);
    label_->setVisible(full);
    if (full) {
        engine::ActionInterval* blink = createBlink(kBlinkSeconds, kBlinks);
        // The tag is what lets the next call find this blink and stop it.
        blink->setTag(kBlinkActionTag);
        label_->runAction(blink);
    }
}

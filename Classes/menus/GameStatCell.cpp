/*
 * Shows one statistic as a name, a value and a separator. setContentSize places the three parts,
 * while updateUI fills in the texts and then shrinks them to the cell's width. The fit is not
 * repeated on a resize, so the cell needs its size before updateUI is called.
 */
#include "menus/GameStatCell.h"

#include "model/GameStat.h"
#include "platform/Localization.h"
#include "sprites/ColouredNode.h"
#include "widgets/LabelSize.h"
#include "widgets/MenuFont.h"

#include "engine/render/Label.h"

namespace {

constexpr float kTextSize = 14;        // × font scale
constexpr float kValueNameGap = 20;    // points between name and value
constexpr float kNameWidthShare = 0.75f;
constexpr engine::Color4F kSeparatorColor{242 / 255.0f, 242 / 255.0f, 242 / 255.0f, 1.0f};

// The anchor sits on the outer edge of the text, so the name grows to the right from x = 0 and the
// value to the left from the cell's right edge.
engine::Label* newLabel(engine::TextHAlignment alignment, const engine::Point& anchor)
{
    engine::Label* label = engine::Label::create("", MenuFont::kFile, kTextSize * MenuFont::scale(), engine::Size(),
                                                 alignment);
    if (label) {
        label->setColor(GameStatCell::kTextColor);
        label->setAnchorPoint(anchor);
    }
    return label;
}

} // namespace

GameStatCell* GameStatCell::create()
{
    auto* cell = new GameStatCell();
    if (!cell->init()) {
        delete cell;
        return nullptr;
    }
    cell->autorelease();
    return cell;
}

bool GameStatCell::init()
{
    if (!engine::TableViewCell::init())
        return false;
    nameLabel_ = newLabel(engine::TextHAlignment::Left, {0, 0.5f});
    valueLabel_ = newLabel(engine::TextHAlignment::Right, {1, 0.5f});
    separator_ = ColouredNode::create(kSeparatorColor);
    if (!nameLabel_ || !valueLabel_ || !separator_)
        return false;
    addChild(nameLabel_);
    addChild(valueLabel_);
    addChild(separator_);
    return true;
}

void GameStatCell::setContentSize(const engine::Size& size)
{
    engine::TableViewCell::setContentSize(size);
    // Made last in init, so once it exists both labels do too.
    if (!separator_)
        return;
    nameLabel_->setPosition({0, size.height / 2});
    valueLabel_->setPosition({size.width, size.height / 2});
    separator_->setContentSize({size.width, kSeparatorHeight});
    separator_->setPosition({0, 0});
}

void GameStatCell::updateUI(const GameStat& stat)
{
    nameLabel_->setString(Localization::localizedString(stat.getName()));
    std::string value = Localization::formattedInteger(stat.getValue());
    // A total of 0 means there is none: 12 of 40 shows as "12/40", 12 of 0 as "12".
    if (stat.getTotal() != 0)
        value += "/" + Localization::formattedInteger(stat.getTotal());
    valueLabel_->setString(value);
    updateLabelSizes();
}

void GameStatCell::updateLabelSizes()
{
    const float w = getContentSize().width;
    const float size = kTextSize * MenuFont::scale();
    // The name goes first because the value gets what it leaves: at w = 400 a name fitted to 300
    // leaves 400 - 300 - 20 = 80.
    LabelSize::resizeLabel(nameLabel_, size, kNameWidthShare * w);
    LabelSize::resizeLabel(valueLabel_, size, w - nameLabel_->getContentSize().width - kValueNameGap);
}

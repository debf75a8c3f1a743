/*
 * Holds the frame shared by the level panels: background, title and two edge bands. A subclass
 * calls initWithTitleKey first, adds its own children and then sets the size again, since only
 * setContentSize places anything.
 */
#include "menus/LevelInfoLayer.h"

#include "model/Level.h"
#include "sprites/ColouredNode.h"
#include "widgets/LocalizedLabel.h"
#include "widgets/MenuFont.h"

namespace {

// Keeps the edge bands above the content that subclasses add at the default order.
constexpr int kSeparatorZOrder = 10;

} // namespace

ColouredNode* LevelInfoLayer::newColouredNode(const engine::Color3B& color)
{
    return ColouredNode::create({color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, 1.0f});
}

bool LevelInfoLayer::initWithTitleKey(const char* titleKey, Level* level)
{
    // A null level fails here, so subclasses can use the level without a check once this has
    // returned true.
    if (!level || !engine::Layer::init())
        return false;
    level_ = level;
    // Makes the position refer to the anchor point set next, the bottom centre.
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint({0.5f, 0});

    background_ = ColouredNode::create({1, 1, 1, 1});
    titleLabel_ = LocalizedLabel::create(titleKey, MenuFont::kFile, 21 * MenuFont::scale());
    topSeparator_ = newColouredNode(kLevelInfoSeparatorColor);
    bottomSeparator_ = newColouredNode(kLevelInfoSeparatorColor);
    if (!background_ || !titleLabel_ || !topSeparator_ || !bottomSeparator_)
        return false;
    titleLabel_->setColor(kLevelInfoLayerDarkTextColor);
    topSeparator_->setAnchorPoint({0, 1});
    bottomSeparator_->setAnchorPoint({0, 0});
    addChild(background_);
    addChild(titleLabel_);
    addChild(topSeparator_, kSeparatorZOrder);
    addChild(bottomSeparator_, kSeparatorZOrder);
    return true;
}

void LevelInfoLayer::setContentSize(const engine::Size& size)
{
    engine::Layer::setContentSize(size);
    if (!background_)
        return;
    const float w = size.width;
    const float h = size.height;
    background_->setContentSize(size);
    titleLabel_->setPosition({w / 2, h - 110});
    topSeparator_->setContentSize({w, kSeparatorHeight});
    // Anchored at its top left, the band hangs down from the panel's upper edge.
    topSeparator_->setPosition({0, h});
    bottomSeparator_->setContentSize({w, kSeparatorHeight});
    bottomSeparator_->setPosition({0, 0});
}

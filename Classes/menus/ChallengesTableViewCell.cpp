/*
 * Builds, fills and lays out one row of the challenges panel. init creates the parts, updateUI
 * sets the texts and icons, and setContentSize stretches the frame and places the icons. Both of
 * the latter end in updateLabels once the row has a width, since the room for text is measured
 * between the icons' current boxes.
 */
#include "menus/ChallengesTableViewCell.h"

#include "widgets/LabelSize.h"
#include "widgets/MenuFont.h"

#include "engine/render/Label.h"
#include "engine/render/NineSliceSprite.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace {

// Anchored at the top centre, so updateLabels can stack the lines downwards by their heights.
engine::Label* newLineLabel(float fontSize)
{
    engine::Label* label = engine::Label::create("", MenuFont::kFile, fontSize, {}, engine::TextHAlignment::Right);
    if (label)
        label->setAnchorPoint({0.5f, 1});
    return label;
}

// Only the 2 × 2 points at the image's middle stretch.
engine::NineSliceSprite* newBackground()
{
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(ChallengesTableViewCell::kBackgroundImage);
    if (!texture)
        return nullptr;
    const engine::Size size = texture->getContentSize();
    // The stretching part starts one point before the middle: an image of 200 × 100 gives the
    // rectangle (99, 49, 2, 2), and the frame's corners keep their shape.
    return engine::NineSliceSprite::create(ChallengesTableViewCell::kBackgroundImage,
                                           engine::Rect(size.width / 2 - 1, size.height / 2 - 1, 2, 2));
}

} // namespace

ChallengesTableViewCell* ChallengesTableViewCell::create()
{
    auto* cell = new ChallengesTableViewCell();
    if (!cell->init()) {
        delete cell;
        return nullptr;
    }
    cell->autorelease();
    return cell;
}

bool ChallengesTableViewCell::init()
{
    if (!engine::TableViewCell::init())
        return false;
    background_ = newBackground();
    leftIcon_ = engine::Sprite::create();
    rightIcon_ = engine::Sprite::create();
    labelNode_ = engine::Node::create();
    titleLabel_ = newLineLabel(kTitleFontSize);
    subtitleLabel_ = newLineLabel(kTextFontSize);
    detailLabel_ = newLineLabel(kTextFontSize);
    if (!background_ || !leftIcon_ || !rightIcon_ || !labelNode_ || !titleLabel_ || !subtitleLabel_ || !detailLabel_)
        return false;
    // Both ends use the same image, so the right one is turned half round to face the other way.
    rightIcon_->setRotation(180);
    addChild(background_);
    addChild(leftIcon_);
    addChild(rightIcon_);
    addChild(labelNode_);
    labelNode_->addChild(titleLabel_);
    labelNode_->addChild(subtitleLabel_);
    labelNode_->addChild(detailLabel_);
    return true;
}

void ChallengesTableViewCell::setLabelColors(const engine::Color3B& first, const engine::Color3B& second)
{
    titleLabel_->setColor(first);
    subtitleLabel_->setColor(first);
    detailLabel_->setColor(second);
}

void ChallengesTableViewCell::setContentSize(const engine::Size& size)
{
    engine::TableViewCell::setContentSize(size);
    // A size that arrives before init has made the parts goes to the base class alone.
    if (!background_)
        return;
    const float w = size.width;
    const float h = size.height;
    background_->setContentSize(size);
    background_->setPosition({w / 2, h / 2});
    // Each icon's position is half the row's height in from its end, so the icons move inwards as
    // the row grows taller.
    leftIcon_->setPosition({h / 2, h / 2});
    rightIcon_->setPosition({w - h / 2, h / 2});
    if (w > 0)
        updateLabels();
}

void ChallengesTableViewCell::updateUI(const char* title, const char* subtitle, const char* detail, bool isScore)
{
    titleLabel_->setString(title ? title : "???");
    subtitleLabel_->setString(subtitle ? subtitle : "");
    detailLabel_->setString(detail ? detail : "");
    // When the image cannot be loaded, both icons stay as they are.
    if (engine::Texture2D* icon = engine::TextureCache::getInstance()->addImage(isScore ? kScoreIcon : kAchievementIcon)) {
        const engine::Rect whole(engine::Point(), icon->getContentSize());
        for (engine::Sprite* sprite : {leftIcon_.get(), rightIcon_.get()}) {
            sprite->setTexture(icon);
            sprite->setTextureRect(whole);
        }
    }
    // A row without a width is left for setContentSize to lay out.
    if (getContentSize().width > 0)
        updateLabels();
}

void ChallengesTableViewCell::updateLabels()
{
    const float w = getContentSize().width;
    const float h = getContentSize().height;
    // Leaves a tenth of the gap free: with the left icon ending at 90 and the right one starting
    // at 510, the lines get 378 of the 420 points.
    const float available = (rightIcon_->getBoundingBox().minX() - leftIcon_->getBoundingBox().maxX()) * 0.9f;
    LabelSize::resizeLabel(titleLabel_, kTitleFontSize, available);
    LabelSize::resizeLabel(subtitleLabel_, kTextFontSize, available);
    // Starts from the size the subtitle ended up with, so that the two smaller lines match; the
    // subtitle has to be fitted first.
    LabelSize::resizeLabel(detailLabel_, subtitleLabel_->getFontSize(), available);
    const float titleHeight = titleLabel_->getContentSize().height;
    const float subtitleHeight = subtitleLabel_->getContentSize().height;
    const float detailHeight = detailLabel_->getContentSize().height;
    // Puts the top of the block half its height above the row's middle. Lines of 30, 20 and 20
    // with two gaps of 6 make 82 points, so in a 100 point row the block runs from 91 down to 9.
    labelNode_->setPosition(
        {0, (titleHeight + kLineGap + subtitleHeight + kLineGap + detailHeight + h) / 2});
    titleLabel_->setPosition({w / 2, 0});
    subtitleLabel_->setPosition({w / 2, -titleHeight - kLineGap});
    detailLabel_->setPosition({w / 2, subtitleLabel_->getPosition().y - subtitleHeight - kLineGap});
}

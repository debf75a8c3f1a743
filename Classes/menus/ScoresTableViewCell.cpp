/*
 * Builds and fills one row of a score list: rank at the left, name after it, score at the right
 * edge and a line of dots along the bottom. The row must have its size before updateUI runs,
 * because the widths allowed for the texts come from the row's width. setContentSize moves the
 * labels but does not refit their text, so updateUI is needed again after a resize.
 */
#include "menus/ScoresTableViewCell.h"

#include "platform/Localization.h"
#include "widgets/LabelSize.h"
#include "widgets/MenuFont.h"

#include "engine/render/DrawNode.h"
#include "engine/render/Label.h"

namespace {

// The dots: squares of 8 points every 16 points.
constexpr float kDotSize = 8;
constexpr float kDotPitch = 16;
// Points kept free for the rank at the row's start.
constexpr float kRankWidth = 100;

} // namespace

ScoresTableViewCell* ScoresTableViewCell::create()
{
    auto* cell = new ScoresTableViewCell();
    if (!cell->init()) {
        delete cell;
        return nullptr;
    }
    cell->autorelease();
    return cell;
}

bool ScoresTableViewCell::init()
{
    if (!engine::TableViewCell::init())
        return false;
    rankLabel_ = engine::Label::create("", MenuFont::kFile, kFontSize);
    nameLabel_ = engine::Label::create("", MenuFont::kFile, kFontSize);
    scoreLabel_ = engine::Label::create("", MenuFont::kFile, kFontSize, {}, engine::TextHAlignment::Right);
    dottedLine_ = engine::DrawNode::create();
    if (!rankLabel_ || !nameLabel_ || !scoreLabel_ || !dottedLine_)
        return false;
    rankLabel_->setAnchorPoint({0, 0.5f});
    nameLabel_->setAnchorPoint({0, 0.5f});
    scoreLabel_->setAnchorPoint({1, 0.5f});
    dottedLine_->setAnchorPoint({0, 0});
    addChild(rankLabel_);
    addChild(nameLabel_);
    addChild(scoreLabel_);
    addChild(dottedLine_);
    return true;
}

void ScoresTableViewCell::setLabelColors(const engine::Color3B& first, const engine::Color3B& second)
{
    rankLabel_->setColor(first);
    nameLabel_->setColor(second);
    scoreLabel_->setColor(second);
}

void ScoresTableViewCell::setContentSize(const engine::Size& size)
{
    engine::TableViewCell::setContentSize(size);
    // The dotted line is created last, so without it the labels may not exist yet either.
    if (!dottedLine_)
        return;
    const float w = size.width;
    const float h = size.height;
    rankLabel_->setPosition({0, h / 2});
    nameLabel_->setPosition({kRankWidth, h / 2});
    scoreLabel_->setPosition({w, h / 2});
    // Drawn squares accumulate in the node, so the old ones are cleared before the line is drawn
    // for the new width.
    dottedLine_->clear();
    const engine::Color4F grey{245 / 255.0f, 245 / 255.0f, 245 / 255.0f, 1};
    // A row 40 wide gets squares starting at 0, 16 and 32, each followed by a gap as wide as
    // itself.
    for (float x = 0; x < w; x += kDotPitch) {
        const engine::Point square[] = {{x, 0}, {x + kDotSize, 0}, {x + kDotSize, kDotSize}, {x, kDotSize}};
        dottedLine_->drawPolygon(square, 4, grey, 0, grey);
    }
}

void ScoresTableViewCell::updateUI(unsigned rank, const char* name, long score, bool dotted)
{
    const float w = getContentSize().width;
    rankLabel_->setString(Localization::formattedInteger(rank));
    LabelSize::resizeLabel(rankLabel_, kFontSize, kRankWidth);
    scoreLabel_->setString(Localization::formattedInteger(score));
    // The score is fitted before the name, whose room depends on where the score begins.
    LabelSize::resizeLabel(scoreLabel_, kFontSize, w / 2 - kRankWidth);
    nameLabel_->setString(name ? name : "");
    // The name gets the space up to the score less a gap of kRankWidth. In a row 800 wide, a score
    // 300 wide begins at 500 and the name at 100, which leaves 500 - 100 - 100 = 300.
    const float nameWidth =
        scoreLabel_->getBoundingBox().minX() - nameLabel_->getBoundingBox().minX() - kRankWidth;
    LabelSize::resizeLabel(nameLabel_, kFontSize, nameWidth);
    dottedLine_->setVisible(dotted);
}

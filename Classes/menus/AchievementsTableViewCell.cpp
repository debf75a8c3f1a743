/*
 * Builds, fills and lays out one row of the achievements list. init creates the parts once,
 * updateUI fills them from an achievement, and setContentSize places them. Positions depend on the
 * sizes of the loaded images, so a row is filled before it is sized; a refill alone moves just the
 * text block. Both paths end in updateLabels once the row has a width to fit the text into.
 */
#include "menus/AchievementsTableViewCell.h"

#include "model/Achievement.h"
#include "model/GameInfoManager.h"
#include "model/Level.h"
#include "platform/GameKit.h"
#include "platform/Localization.h"
#include "sprites/ColouredNode.h"
#include "widgets/LabelSize.h"
#include "widgets/LocalizedLabel.h"
#include "widgets/MenuFont.h"
#include "widgets/NineSliceBackground.h"

#include "engine/render/NineSliceSprite.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/ControlButton.h"

#include <cmath>

namespace {

constexpr float kTitleSize = 18;       // × font scale
constexpr float kDescriptionSize = 12; // × font scale
constexpr float kIconGap = 40;         // points between the icon and the text block
constexpr float kLineGap = 10;         // points between title and description
constexpr float kTextRaise = 20;       // points the text block sits above the row's middle
constexpr engine::Color4F kSeparatorColor{242 / 255.0f, 242 / 255.0f, 242 / 255.0f, 1.0f};

bool challengesAvailable()
{
    GameKit* gameKit = GameInfoManager::sharedManager()->getGameKit();
    return gameKit && gameKit->challengesAvailable();
}

// The top-right anchor lets updateLabels line both texts up at their right edge and stack them
// downwards. Null comes back when the label cannot be made, and init then fails.
LocalizedLabel* newTextLabel(float size)
{
    LocalizedLabel* label = LocalizedLabel::create("", MenuFont::kFile, size * MenuFont::scale(), engine::Size(),
                                                   engine::TextHAlignment::Right);
    if (label)
        label->setAnchorPoint({1, 1});
    return label;
}

} // namespace

AchievementsTableViewCell* AchievementsTableViewCell::create()
{
    auto* cell = new AchievementsTableViewCell();
    if (!cell->init()) {
        delete cell;
        return nullptr;
    }
    cell->autorelease();
    return cell;
}

bool AchievementsTableViewCell::init()
{
    if (!engine::TableViewCell::init())
        return false;
    challengeButton_ = engine::ControlButton::create();
    icon_ = engine::Sprite::create();
    newMarker_ = engine::Sprite::create();
    labels_ = engine::Node::create();
    titleLabel_ = newTextLabel(kTitleSize);
    descriptionLabel_ = newTextLabel(kDescriptionSize);
    separator_ = ColouredNode::create(kSeparatorColor);
    if (!challengeButton_ || !icon_ || !newMarker_ || !labels_ || !titleLabel_ || !descriptionLabel_ || !separator_)
        return false;
    // Asked once per row object: updateUI changes the button's image and enabled state but not its
    // visibility, so a reused row keeps this answer.
    challengeButton_->setVisible(challengesAvailable());
    icon_->setAnchorPoint({0, 0.5f});
    showImage(newMarker_, kNewMarkerImage);
    newMarker_->setAnchorPoint({0, 1});
    descriptionLabel_->setColor(kDescriptionColor);
    labels_->addChild(titleLabel_);
    labels_->addChild(descriptionLabel_);
    addChild(icon_);
    addChild(newMarker_);
    addChild(labels_);
    addChild(challengeButton_);
    addChild(separator_);
    return true;
}

// The rectangle is reset with the texture, because a reused row's icon may change between images
// of different sizes. An image that fails to load gives an empty rectangle.
void AchievementsTableViewCell::showImage(engine::Sprite* sprite, const char* file)
{
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(file);
    sprite->setTexture(texture);
    sprite->setTextureRect(engine::Rect(engine::Point(), texture ? texture->getContentSize() : engine::Size()));
}

// Takes the button's size from the image, since the layout reads the button's width. Without a
// background the size is zero.
void AchievementsTableViewCell::setChallengeImage(const char* file)
{
    engine::NineSliceSprite* background = NineSliceBackground::create(file);
    challengeButton_->setBackgroundForState(background, engine::ControlState::Normal);
    challengeButton_->setPreferredSize(background ? background->getOriginalSize() : engine::Size());
}

// Looks the key up among the global achievements first, then among the levels' own; a key found in
// neither counts as 0 percent. For example, 40 percent of 25 points gives "10 / 25".
std::string AchievementsTableViewCell::progressText(const Achievement& achievement)
{
    GameInfoManager* store = GameInfoManager::sharedManager();
    double percent = 0;
    if (Achievement* global = store->getGlobalAchievement(achievement.getKey())) {
        percent = store->globalAchievementPercentCompleted(*global);
    } else {
        auto [level, levelAchievement] = store->getLevelAndAchievement(achievement.getKey());
        if (level && levelAchievement)
            percent = store->achievementPercentCompleted(*level, *levelAchievement);
    }
    const int required = achievement.getPointsRequired();
    // std::lround rounds halves away from zero: 2.5 of 5 shows as 3.
    const long done = std::lround(percent / 100 * required);
    return Localization::localizedString(achievement.getDescription()) + "\n" + Localization::formattedInteger(done) +
           " / " + Localization::formattedInteger(required);
}

void AchievementsTableViewCell::updateUI(Achievement* achievement, bool isNew)
{
    if (!achievement)
        return;
    const bool earned = GameInfoManager::sharedManager()->achievementEarned(*achievement);
    if (earned) {
        titleLabel_->setColor(kEarnedTitleColor);
        showImage(icon_, achievement->getImage().c_str());
        challengeButton_->setEnabled(true);
        setChallengeImage(kChallengeImage);
    } else {
        titleLabel_->setColor(kUnearnedTitleColor);
        showImage(icon_, kPlaceholderImage);
        challengeButton_->setEnabled(false);
        setChallengeImage(kChallengeUnavailableImage);
    }
    titleLabel_->setString(achievement->getTitle());
    // progressText has already localized its text, so the qualified call goes straight to the
    // plain label's setString, past LocalizedLabel's own.
    if (achievement->getProgressive())
        descriptionLabel_->engine::Label::setString(progressText(*achievement));
    else
        descriptionLabel_->setString(achievement->getDescription());
    newMarker_->setVisible(isNew);
    // A fresh row has no width yet and waits for setContentSize; a row that already has one refits
    // its new text here.
    if (getContentSize().width > 0)
        updateLabels();
}

void AchievementsTableViewCell::setContentSize(const engine::Size& size)
{
    engine::TableViewCell::setContentSize(size);
    // A size can arrive before init has made the parts. separator_ is the last one assigned, so
    // testing it covers the others.
    if (!separator_)
        return;
    const float w = size.width;
    const float h = size.height;
    icon_->setPosition({0, h / 2});
    // Read after the icon is placed, so that the box gives the corner's position within the row.
    const engine::Rect iconBox = icon_->getBoundingBox();
    newMarker_->setPosition({iconBox.minX(), iconBox.maxY()});
    challengeButton_->setPosition({w - challengeButton_->getContentSize().width / 2, h / 2});
    separator_->setContentSize({w, kSeparatorHeight});
    separator_->setPosition({0, 0});
    if (w > 0)
        updateLabels();
}

void AchievementsTableViewCell::updateLabels()
{
    const engine::Size& size = getContentSize();
    const float buttonWidth = challengeButton_->isVisible() ? challengeButton_->getContentSize().width : 0;
    // A hidden button leaves its room to the text: a 900 point row with a 200 point icon and a 150
    // point button has 510 points for text, or 660 with the button hidden.
    const float available = size.width - icon_->getContentSize().width - kIconGap - buttonWidth;
    LabelSize::resizeLabel(titleLabel_, kTitleSize * MenuFont::scale(), available);
    descriptionLabel_->setDimensions({available, 0});
    const float titleHeight = titleLabel_->getContentSize().height;
    const float descriptionHeight = descriptionLabel_->getContentSize().height;
    // Centres the block on the raised middle. In a 440 point row, a title of 30 and a description
    // of 60 make a block of 100 points, so its top is at (100 + 440) / 2 + 20 = 290 and its centre
    // at 240.
    labels_->setPosition(
        {size.width - buttonWidth, (titleHeight + kLineGap + descriptionHeight + size.height) / 2 + kTextRaise});
    titleLabel_->setPosition({0, 0});
    descriptionLabel_->setPosition({0, -(titleHeight + kLineGap)});
}

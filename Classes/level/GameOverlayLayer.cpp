/*
 * Builds and lays out the sheet shared by the level's overlay menus, and opens the achievements
 * list over it. initWithLevel makes the labels and buttons; a derived menu then sets the header
 * text, may add a picture and bottom button, and turns on layout, after which setContentSize
 * places everything. achievementsLayer_ marks the list as open: a tap sets it and disables the
 * menu's buttons, and achievementsLayerDidFinish clears it and enables them again.
 */
#include "level/GameOverlayLayer.h"

#include "level/MenuSlide.h"
#include "menus/AchievementsLayer.h"
#include "model/Achievement.h"
#include "model/GameInfoManager.h"
#include "model/GameScore.h"
#include "model/Level.h"
#include "platform/AudioPlayer.h"
#include "platform/Localization.h"
#include "widgets/LabelSize.h"
#include "widgets/LocalizedLabel.h"
#include "widgets/MenuButton.h"
#include "widgets/MenuFont.h"
#include "widgets/RoundButton.h"

#include "engine/base/Array.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/time/RemoveSelf.h"
#include "engine/time/Sequence.h"

namespace {

constexpr engine::Color4B kSheetColor{255, 255, 255, 255};
constexpr engine::Color3B kTitleColor{85, 85, 85};
constexpr engine::Color3B kHeaderColor{130, 130, 130};
constexpr engine::Color3B kScoreColor{127, 127, 127};
constexpr engine::Color3B kBestCaptionColor{171, 171, 171};
// Points between the two big buttons and the centre line.
constexpr float kBigButtonGap = 25;

} // namespace

GameOverlayLayer::GameOverlayLayer() = default;

GameOverlayLayer::~GameOverlayLayer()
{
    // The button's handler and the list's delegate both point back to this menu, so they are cut
    // here in case either object lives longer.
    if (achievementsButton_)
        achievementsButton_->removeTarget(this, engine::ControlEvent::TouchUpInside);
    if (achievementsLayer_)
        achievementsLayer_->setDelegate(nullptr);
}

MenuButton* GameOverlayLayer::newBigButton(const char* key)
{
    MenuButton* button = MenuButton::create(key, 20 * MenuFont::scale());
    if (button)
        button->setPreferredSize(kBigButtonSize);
    return button;
}

bool GameOverlayLayer::initWithLevel(Level* level, long score)
{
    // Without a level there is neither a title nor a way to format the scores, so init fails
    // before making any part.
    if (!level || !initWithColor(kSheetColor))
        return false;
    level_ = level;
    const float s = MenuFont::scale();

    titleLabel_ = LocalizedLabel::create(level->getKey().c_str(), MenuFont::kFile, 21 * s);
    scoreLabel_ = engine::Label::create(level->formattedScore(score), MenuFont::kFile, 30 * s);
    bestCaptionLabel_ = engine::Label::create(Localization::localizedString("HighScore") + ": ", MenuFont::kFile,
                                              12 * s, engine::Size(), engine::TextHAlignment::Left);
    const GameScore* best = GameInfoManager::sharedManager()->topScoreForLevel(*level);
    bestScoreLabel_ = engine::Label::create(level->formattedScore(best->getScore()), MenuFont::kFile, 12 * s,
                                            engine::Size(), engine::TextHAlignment::Left);
    // Starts empty; the derived menu fills in the text.
    headerLabel_ = LocalizedLabel::create("", MenuFont::kFile, kHeaderFontSize);
    exitButton_ = newBigButton("Home");
    achievementsButton_ = RoundButton::create(kAchievementsButtonImage);
    // One test for all the parts, placed before the first use, so the code below and the layout
    // can use them without null checks.
    if (!titleLabel_ || !scoreLabel_ || !bestCaptionLabel_ || !bestScoreLabel_ || !headerLabel_ || !exitButton_ ||
        !achievementsButton_)
        return false;

    titleLabel_->setColor(kTitleColor);
    scoreLabel_->setAnchorPoint({0.5f, 0.5f});
    scoreLabel_->setColor(kScoreColor);
    // Caption and best score are anchored at their top left corners, so they can be set side by
    // side along one top edge.
    bestCaptionLabel_->setAnchorPoint({0, 1});
    bestCaptionLabel_->setColor(kBestCaptionColor);
    bestScoreLabel_->setAnchorPoint({0, 1});
    bestScoreLabel_->setColor(kScoreColor);
    headerLabel_->setAnchorPoint({0.5f, 1});
    headerLabel_->setColor(kHeaderColor);
    // Anchored at its right edge, while the bottom button is anchored at its left, so the two grow
    // away from the centre line whatever their width.
    exitButton_->setAnchorPoint({1, 0.5f});
    achievementsButton_->addTarget(
        this, [this](engine::Ref* sender, engine::ControlEvent event) { achievementsButtonTapped(sender, event); },
        engine::ControlEvent::TouchUpInside);

    for (engine::Node* part : std::initializer_list<engine::Node*>{titleLabel_, scoreLabel_, bestCaptionLabel_,
                                                                   bestScoreLabel_, headerLabel_, exitButton_,
                                                                   achievementsButton_})
        addChild(part);
    return true;
}

void GameOverlayLayer::setBottomButton(MenuButton* button)
{
    // The old button leaves the menu before its pointer is replaced. Null is allowed and just
    // clears the place. The position comes from the next layout, not from here.
    if (bottomButton_)
        removeChild(bottomButton_);
    bottomButton_ = button;
    if (button) {
        button->setAnchorPoint({0, 0.5f});
        addChild(button);
    }
}

void GameOverlayLayer::setPicture(engine::Sprite* picture)
{
    if (picture_)
        removeChild(picture_);
    picture_ = picture;
    if (picture) {
        // Anchored at its bottom edge and the header at its top, so that one y value puts the
        // picture directly above the header.
        picture->setAnchorPoint({0.5f, 0});
        addChild(picture);
    }
}

void GameOverlayLayer::setContentSize(const engine::Size& size)
{
    BaseLayer::setContentSize(size);
    // Until the derived menu reports that its parts are ready, the size is stored but nothing is
    // placed; the labels may still be null.
    if (!laidOut_)
        return;
    const float w = size.width;
    const float h = size.height;

    titleLabel_->setPosition({w / 2, h * 11 / 12});
    LabelSize::resizeLabel(titleLabel_, 21 * MenuFont::scale(), 0.9f * w);

    const float pictureHeight = picture_ ? picture_->getContentSize().height : 0;
    // The line where picture and header meet. With h = 1200, a picture 300 high and a header 60
    // high it is (1200 - 180) / 2 = 510: the picture spans 510 to 810 and the header 450 to 510.
    const float pictureY = (h - (pictureHeight + headerLabel_->getContentSize().height) / 2) / 2;
    if (picture_)
        picture_->setPosition({w / 2, pictureY});
    headerLabel_->setPosition({w / 2, pictureY});

    scoreLabel_->setPosition({w / 2, 0.75f * h});
    const float captionWidth = bestCaptionLabel_->getContentSize().width;
    const float bestWidth = bestScoreLabel_->getContentSize().width;
    // The bottom edge of the score label, which is centred on its position, so the best score
    // hangs directly below it.
    const float bestY = 0.75f * h - scoreLabel_->getContentSize().height / 2;
    // Centres caption and score as one line: widths of 120 and 80 on an 800 wide sheet start the
    // caption at 300 and the score at 420, ending at 500.
    const float captionX = (w - (captionWidth + bestWidth)) / 2;
    bestCaptionLabel_->setPosition({captionX, bestY});
    bestScoreLabel_->setPosition({captionX + captionWidth, bestY});

    exitButton_->setPosition({w / 2 - kBigButtonGap, h / 12});
    if (bottomButton_)
        bottomButton_->setPosition({w / 2 + kBigButtonGap, h / 12});
}

void GameOverlayLayer::layOutButtonRow(std::initializer_list<engine::Node*> buttons, float spacing, float centreX,
                                       float y)
{
    // Half of the row's total step width lies left of the centre. Three buttons with spacing 100
    // around 400 stand at 300, 400 and 500; a single one stands on the centre.
    const float first = centreX - spacing * static_cast<float>(buttons.size() - 1) / 2;
    float x = first;
    for (engine::Node* button : buttons) {
        button->setPosition({x, y});
        x += spacing;
    }
}

void GameOverlayLayer::setTouchEnabled(bool enabled)
{
    BaseLayer::setTouchEnabled(enabled);
    for (engine::ControlButton* button :
         std::initializer_list<engine::ControlButton*>{exitButton_, bottomButton_, achievementsButton_}) {
        // The bottom button is optional, and the others are null until initWithLevel has made
        // them.
        if (button)
            button->setEnabled(enabled);
    }
}

void GameOverlayLayer::achievementsButtonTapped(engine::Ref*, engine::ControlEvent)
{
    // A list is already open, and a second one would replace the pointer needed to close the
    // first.
    if (achievementsLayer_)
        return;
    AudioPlayer::sharedPlayer()->playEffect(kAchievementsListSound);
    // Virtual, so a derived menu's extra buttons are disabled too while the list covers them.
    setTouchEnabled(false);

    // A fresh array, so that adding the master achievement leaves the level's own collection
    // unchanged.
    engine::Array<Achievement>* achievements = engine::Array<Achievement>::create();
    for (Achievement* achievement : *level_->getAchievements())
        achievements->addObject(achievement);
    Achievement* master = level_->getMasterAchievement();
    // The master achievement is listed only once it has been earned.
    if (master && GameInfoManager::sharedManager()->globalAchievementEarned(*master))
        achievements->addObject(master);

    AchievementsLayer* list = AchievementsLayer::create(achievements, getAchievementsEarned());
    if (!list) {
        // Undoes the disabling above; otherwise a failed list would leave the menu without working
        // buttons.
        setTouchEnabled(true);
        return;
    }
    achievementsLayer_ = list;
    list->setDelegate(this);
    const engine::Size& size = getContentSize();
    list->setContentSize({size.width, size.height * 5 / 6});
    list->setAnchorPoint({0, 0});
    // Starts just below the sheet, then slides up to rest at its bottom edge. On a sheet 1200 high
    // the list is 1000 high and starts at y = -1000, leaving the top sixth uncovered.
    list->setPosition({0, -list->getContentSize().height});
    addChild(list);
    list->runAction(MenuSlide::create({0, MenuSlide::kOvershoot}, {0, 0}));
    AudioPlayer::sharedPlayer()->playEffect(kMenuSwipeUpSound);
}

void GameOverlayLayer::achievementsLayerDidFinish(AchievementsLayer* list)
{
    if (!list)
        return;
    AudioPlayer::sharedPlayer()->playEffect(kAchievementsListSound);
    // The menu works again at once, while the list is still sliding away.
    setTouchEnabled(true);
    const float h = getContentSize().height;
    // The list stays a child until the slide has ended, then removes itself. It moves down by the
    // sheet's full height, more than its own: with h = 1200 its top edge ends at -200.
    list->runAction(engine::Sequence::create(MenuSlide::create({0, -h - MenuSlide::kOvershoot}, {0, -h}),
                                             engine::RemoveSelf::create()));
    // The departing list can live on for the length of the slide, so it must no longer call back
    // here.
    list->setDelegate(nullptr);
    // Forgets the list so that the next tap can open a new one, but leaves the pointer alone if it
    // already refers to another list.
    if (list == achievementsLayer_)
        achievementsLayer_ = nullptr;
    AudioPlayer::sharedPlayer()->playEffect(kMenuSwipeDownSound);
}

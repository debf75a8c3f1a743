/*
 * Adds the end-of-game parts to the shared overlay menu: header text, picture, badge, social
 * buttons and a play button. initWithLevel first lets the base class build its parts, then makes
 * and wires its own, and lays everything out last. A tap plays a sound and then either tells the
 * delegate, for play and home, or shares the stored score directly.
 */
#include "level/GameOverLayer.h"

#include "level/GameOverLayerDelegate.h"
#include "model/Achievement.h"
#include "model/GameScore.h"
#include "model/Level.h"
#include "platform/AudioPlayer.h"
#include "platform/Facebook.h"
#include "platform/Sharing.h"
#include "widgets/GoldBadge.h"
#include "widgets/LocalizedLabel.h"
#include "widgets/MenuButton.h"
#include "widgets/RoundButton.h"

#include "engine/render/Sprite.h"

GameOverLayer* GameOverLayer::create(Level* level, const GameScore& finalScore, engine::Set<Achievement>* earned)
{
    auto* layer = new GameOverLayer(finalScore, earned);
    if (!layer->initWithLevel(level, finalScore.getScore())) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

// Copies the score into a new GameScore, so the menu does not depend on the caller's object after
// construction.
GameOverLayer::GameOverLayer(const GameScore& finalScore, engine::Set<Achievement>* earned)
    : finalScore_(GameScore::create(finalScore.getPlayerName(), finalScore.getScore(), finalScore.getDate())),
      earned_(earned)
{
}

GameOverLayer::~GameOverLayer()
{
    const void* target = this;
    // The handlers capture this, so they are detached in case a button outlives the menu. The
    // achievements button is left to the base destructor. Buttons can be null here when init
    // failed partway.
    for (engine::ControlButton* button : std::initializer_list<engine::ControlButton*>{
             getExitButton(), getBottomButton(), facebookButton_.get(), shareButton_.get()}) {
        if (button)
            button->removeTarget(target, engine::ControlEvent::TouchUpInside);
    }
}

bool GameOverLayer::initWithLevel(Level* level, long score)
{
    // Must run first: it makes the exit button, header label and achievements button used below.
    if (!GameOverlayLayer::initWithLevel(level, score))
        return false;
    getExitButton()->addTarget(
        this, [this](engine::Ref* sender, engine::ControlEvent event) { exitButtonTapped(sender, event); },
        engine::ControlEvent::TouchUpInside);
    getHeaderLabel()->setString("GameOver");
    // The picture is optional; if it cannot be loaded, the menu is still built and the base layout
    // counts its height as 0.
    if (engine::Sprite* picture = engine::Sprite::create(kPictureImage)) {
        picture->setTag(kPictureTag);
        setPicture(picture);
    }

    // A null set means no badge at all, while an empty set gives a badge with the value 0.
    if (earned_) {
        badge_ = GoldBadge::create();
        if (!badge_)
            return false;
        badge_->setValue(static_cast<unsigned>(earned_->count()));
        RoundButton* achievements = getAchievementsButton();
        const engine::Size& size = achievements->getContentSize();
        // Relative to the button, as the badge is its child: a 200 by 200 button puts it at (160,
        // 160).
        badge_->setPosition({size.width / 2 + kBadgeOffset, size.height / 2 + kBadgeOffset});
        achievements->addChild(badge_);
    }

    facebookButton_ = RoundButton::create(kFacebookButtonImage);
    shareButton_ = RoundButton::create(kShareButtonImage);
    MenuButton* play = newBigButton("Play");
    if (!facebookButton_ || !shareButton_ || !play)
        return false;
    facebookButton_->addTarget(
        this, [this](engine::Ref* sender, engine::ControlEvent event) { facebookButtonTapped(sender, event); },
        engine::ControlEvent::TouchUpInside);
    shareButton_->addTarget(
        this, [this](engine::Ref* sender, engine::ControlEvent event) { shareButtonTapped(sender, event); },
        engine::ControlEvent::TouchUpInside);
    play->addTarget(
        this, [this](engine::Ref* sender, engine::ControlEvent event) { playAgainButtonTapped(sender, event); },
        engine::ControlEvent::TouchUpInside);
    addChild(facebookButton_);
    addChild(shareButton_);
    setBottomButton(play);
    // Both setContentSize overrides skip their layout until this flag is set, because a size may
    // arrive before the parts exist. Setting the current size again then runs the layout for the
    // first time.
    setLaidOut(true);
    setContentSize(getContentSize());
    return true;
}

void GameOverLayer::setContentSize(const engine::Size& size)
{
    GameOverlayLayer::setContentSize(size);
    if (!isLaidOut())
        return;
    // The share button's width is the step between neighbours. With a size of 800 by 1200 and a
    // width of 150, the buttons stand at x = 250, 400 and 550, y = 300.
    layOutButtonRow({getAchievementsButton(), facebookButton_, shareButton_}, shareButton_->getContentSize().width,
                    size.width / 2, size.height / 4);
}

void GameOverLayer::setTouchEnabled(bool enabled)
{
    // The base class switches the home, play and achievements buttons; the two made here have to
    // be added.
    GameOverlayLayer::setTouchEnabled(enabled);
    for (RoundButton* button : {facebookButton_.get(), shareButton_.get()}) {
        if (button)
            button->setEnabled(enabled);
    }
}

void GameOverLayer::playAgainButtonTapped(engine::Ref*, engine::ControlEvent)
{
    AudioPlayer::sharedPlayer()->playEffect(kButtonTapSound);
    // Without a delegate the tap only makes its sound. The call comes last, so the delegate may
    // drop this menu without members being used afterwards.
    if (delegate_)
        delegate_->gameOverPlayAgainButtonTapped(this);
}

void GameOverLayer::exitButtonTapped(engine::Ref*, engine::ControlEvent)
{
    AudioPlayer::sharedPlayer()->playEffect(kButtonTapSound);
    if (delegate_)
        delegate_->gameOverExitButtonTapped(this);
}

void GameOverLayer::facebookButtonTapped(engine::Ref*, engine::ControlEvent)
{
    AudioPlayer::sharedPlayer()->playEffect(kButtonTapSound);
    // Uses the copied final score and goes straight to the service, without telling the delegate.
    Facebook::shareScore(finalScore_->getScore(), *getLevel());
}

void GameOverLayer::shareButtonTapped(engine::Ref*, engine::ControlEvent)
{
    AudioPlayer::sharedPlayer()->playEffect(kButtonTapSound);
    Sharing::share(finalScore_->getScore(), *getLevel());
}

/*
 * Builds the pause sheet on top of the shared overlay and keeps its button row in step with the
 * sheet's size and touches. The parts are made after the base class has been initialised, so the
 * overrides must cope with being called while the buttons are still null.
 */
#include "level/PauseLayer.h"

#include "widgets/LocalizedLabel.h"
#include "widgets/MenuButton.h"
#include "widgets/RoundButton.h"

#include "engine/render/Sprite.h"

PauseLayer* PauseLayer::create(Level* level, long score)
{
    auto* layer = new PauseLayer();
    if (!layer->initWithLevel(level, score)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

PauseLayer::PauseLayer() = default;

bool PauseLayer::initWithLevel(Level* level, long score)
{
    if (!GameOverlayLayer::initWithLevel(level, score))
        return false;
    getHeaderLabel()->setString("Pause");
    setPicture(engine::Sprite::create(kPictureImage));
    restartButton_ = RoundButton::create(kRestartButtonImage);
    infoButton_ = RoundButton::create(kInfoButtonImage);
    settingsButton_ = RoundButton::create(kSettingsButtonImage);
    MenuButton* resume = newBigButton("Resume");
    if (!restartButton_ || !infoButton_ || !settingsButton_ || !resume)
        return false;
    addChild(restartButton_);
    addChild(infoButton_);
    addChild(settingsButton_);
    setBottomButton(resume);
    setLaidOut(true);
    // Sets the unchanged size again to run the button layout, which setContentSize skips until
    // setLaidOut(true).
    setContentSize(getContentSize());
    return true;
}

void PauseLayer::setContentSize(const engine::Size& size)
{
    GameOverlayLayer::setContentSize(size);
    if (!isLaidOut())
        return;
    layOutButtonRow({getAchievementsButton(), infoButton_, settingsButton_, restartButton_},
                    infoButton_->getContentSize().width, size.width / 2, size.height / 4);
}

void PauseLayer::setTouchEnabled(bool enabled)
{
    GameOverlayLayer::setTouchEnabled(enabled);
    for (RoundButton* button : {restartButton_.get(), infoButton_.get(), settingsButton_.get()}) {
        if (button)
            button->setEnabled(enabled);
    }
    // The loop above may just have enabled restart again, so the confirmation's lock is put back
    // last. With touches on and the panel up, info and settings end enabled, restart and exit
    // disabled.
    if (confirmationShown_)
        setConfirmationShown(true);
}

void PauseLayer::setConfirmationShown(bool shown)
{
    confirmationShown_ = shown;
    if (restartButton_)
        restartButton_->setEnabled(!shown);
    if (MenuButton* exit = getExitButton())
        exit->setEnabled(!shown);
}

/*
 * Builds the base game layer and routes its input: touch-downs and the pause button end in calls
 * on the delegate, while the back key looks up the running scene instead. The background and the
 * button exist only once initWithColor has made them, so the overrides that use them test for null
 * first.
 */
#include "level/LevelLayer.h"

#include "level/LevelLayerDelegate.h"
#include "level/LevelScene.h"
#include "platform/AudioPlayer.h"
#include "widgets/RoundButton.h"

#include "engine/render/ColorLayer.h"
#include "engine/scene/Director.h"

LevelLayer::LevelLayer() = default;

LevelLayer::~LevelLayer()
{
    // The handler added in initWithColor captures this, so it comes off before the layer goes.
    if (pauseButton_)
        pauseButton_->removeTarget(this, engine::ControlEvent::TouchUpInside);
}

bool LevelLayer::initWithColor(const engine::Color4B& color)
{
    if (!init())
        return false;
    background_ = engine::ColorLayer::create(color);
    pauseButton_ = RoundButton::create(kPauseButtonImage);
    if (!background_ || !pauseButton_)
        return false;
    background_->setContentSize(getContentSize());
    addChild(background_);

    pauseButton_->addTarget(
        this, [this](engine::Ref* sender, engine::ControlEvent event) { pauseButtonTapped(sender, event); },
        engine::ControlEvent::TouchUpInside);
    addChild(pauseButton_);
    const engine::Size& buttonSize = pauseButton_->getContentSize();
    // A button of 100 by 80 is placed at {50, 40}, half its size in from the corner.
    pauseButton_->setPosition({buttonSize.width / 2, buttonSize.height / 2});

    setKeypadEnabled(true);
    return true;
}

void LevelLayer::pauseButtonTapped(engine::Ref*, engine::ControlEvent)
{
    AudioPlayer::sharedPlayer()->playEffect(kButtonTapSound);
    if (delegate_)
        delegate_->pause();
}

void LevelLayer::setTouchEnabled(bool enabled)
{
    GestureLayer::setTouchEnabled(enabled);
    if (pauseButton_)
        pauseButton_->setEnabled(enabled);
}

void LevelLayer::keyBackClicked()
{
    GestureLayer::keyBackClicked();
    // The cast gives null when another kind of scene is running; the key then does nothing more
    // here.
    if (auto* scene = dynamic_cast<LevelScene*>(engine::Director::getInstance()->getRunningScene()))
        scene->backButtonTapped();
}

void LevelLayer::tapStarted(const engine::Point& location)
{
    if (delegate_)
        delegate_->pointTapped(this, convertToNodeSpace(location));
}

void LevelLayer::setContentSize(const engine::Size& size)
{
    GestureLayer::setContentSize(size);
    if (background_)
        background_->setContentSize(size);
}

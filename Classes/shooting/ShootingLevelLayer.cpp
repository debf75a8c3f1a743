/*
 * Runs the screen of a shooting game from the walk-in through any number of restarts. playIntro()
 * brings in the cowboy and the controls with touches off, and introCompleted() turns touches on.
 * From then on a tap either spends a bullet, if the delegate agrees, or clicks and asks for a
 * reload through showReloadIndicator(). gameStarted() reveals the scores and changes what the
 * reload reminder shows; its flag survives restart(). Several callbacks capture the layer itself,
 * so cleanup() and the destructor undo registrations and completions that could outlast it.
 */
#include "shooting/ShootingLevelLayer.h"

#include "model/GameSettingsBool.h"
#include "model/GameSettingsLeftHanded.h"
#include "model/GameSettingsManager.h"
#include "model/GameSettingsType.h"
#include "platform/AudioPlayer.h"
#include "platform/Localization.h"
#include "shooting/CompletionPair.h"
#include "shooting/CowboySprite.h"
#include "shooting/GunChamberLayer.h"
#include "shooting/ShootingLevelLayerDelegate.h"
#include "sprites/AnimatedSprite.h"
#include "sprites/Animation.h"
#include "sprites/ColouredNode.h"
#include "widgets/AlertLabel.h"
#include "widgets/LocalizedLabel.h"
#include "widgets/MenuFont.h"
#include "widgets/RoundButton.h"

#include "engine/base/Bool.h"
#include "engine/base/Color4F.h"
#include "engine/io/NotificationCenter.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/time/CallFunc.h"
#include "engine/time/DelayTime.h"
#include "engine/time/EaseIn.h"
#include "engine/time/EaseOut.h"
#include "engine/time/FadeOut.h"
#include "engine/time/Hide.h"
#include "engine/time/MoveTo.h"
#include "engine/time/RemoveSelf.h"
#include "engine/time/RotateTo.h"
#include "engine/time/Sequence.h"
#include "engine/time/Show.h"

#include <algorithm>
#include <utility>

namespace {

constexpr engine::Color3B kHighScoreColor{180, 180, 180};
constexpr engine::Color3B kScoreColor{96, 96, 96};
// Points between the labels and the screen's side edges.
constexpr float kLabelMargin = 80;

// The chamber and pause button rest 80 points from the edges; before the
// intro the holder sits 200 points outside the screen, turned a quarter.
constexpr float kControlsMargin = 80;
constexpr float kHolderOffset = 200;
constexpr float kHolderHiddenRotation = 90;
constexpr float kEaseRate = 3;

// The walk-in sound starts 17 frames into the walk.
constexpr float kWalkInSoundDelay = 17 / kAnimationDefaultFPS;
// The pause button runs 40 points past its resting place and settles back. The holder's delay of
// 0.36 s equals the button's 0.24 + 0.12 s, so the chamber starts to swing just as the button
// comes to rest, and the whole entrance takes 0.8 s.
constexpr float kPauseSwingSeconds = 0.24f;
constexpr float kPauseSettleSeconds = 0.12f;
constexpr float kPauseOvershoot = 40;
constexpr float kHolderSwingDelay = 0.36f;
constexpr float kHolderSwingSeconds = 0.32f;
// In degrees, past the upright rest position of 0.
constexpr float kHolderSwingOvershoot = 7;
constexpr float kHolderSettleSeconds = 0.12f;

// Scores drop into view: past their place in 0.24 s, back 40 points in 0.08 s.
constexpr float kScoresDropSeconds = 0.24f;
constexpr float kScoresSettleSeconds = 0.08f;
constexpr float kScoresBounce = 40;
// Tag of the scores' drop, so a second start does not drop them again.
constexpr int kScoresDropActionTag = 1;

const engine::Color4F kAlertColor{230 / 255.0f, 230 / 255.0f, 230 / 255.0f, 0.75f};
constexpr engine::Color3B kAlertTextColor{150, 150, 150};
constexpr float kAlertSeconds = 0.5f;
constexpr float kAlertDriftSpeed = 1000; // points per second
constexpr float kAlertRepeatDelay = 0.75f;
constexpr float kPromptBlinkSeconds = 0.1f;
constexpr float kBloodFadeSeconds = 1;

// Reads the setting afresh on each call. A missing setting counts as right-handed.
bool leftHandedSetting()
{
    const GameSettingsBool* setting = GameSettingsManager::sharedManager()->getSettings(GameSettingsTypeLeftHanded);
    return setting && setting->isEnabled();
}

} // namespace

ShootingLevelLayer::~ShootingLevelLayer()
{
    // The observer's callback captures this, so it must not stay registered once the layer is
    // gone.
    engine::NotificationCenter::getInstance()->removeObserver(this, kGameSettingsLeftHandedToggled);
    // Covers a layer destroyed before introCompleted() could unload the sounds.
    AudioPlayer::sharedPlayer()->unloadEffects({kEnterReloadSound, kWalkInSound});
}

bool ShootingLevelLayer::initWithColor(const engine::Color4B& color)
{
    if (!LevelLayer::initWithColor(color))
        return false;
    const engine::Size size = getContentSize();
    const float w = size.width, h = size.height;
    const float s = MenuFont::scale();

    RoundButton* pause = getPauseButton();
    reorderChild(pause, 1);

    cowboy_ = CowboySprite::create();
    chamberHolder_ = engine::Node::create();
    gunChamber_ = GunChamberLayer::create();
    scoresNode_ = engine::Node::create();
    scoresCover_ = ColouredNode::create({1, 1, 1, 1});
    highScoreLabel_ = engine::Label::create("", MenuFont::kFile, s * 12, {}, engine::TextHAlignment::Left,
                                            engine::TextVAlignment::Top);
    scoreLabel_ = engine::Label::create("", MenuFont::kFile, s * 24, {}, engine::TextHAlignment::Left,
                                        engine::TextVAlignment::Top);
    LocalizedLabel* bonusCaption =
        LocalizedLabel::create("Bonus", MenuFont::kFile, s * 12, {}, engine::TextHAlignment::Right,
                               engine::TextVAlignment::Top);
    multiplierLabel_ = engine::Label::create("", MenuFont::kFile, s * 24, {}, engine::TextHAlignment::Right,
                                             engine::TextVAlignment::Top);
    // Checked in one place before anything is attached, so the code below can use all of these
    // without further tests.
    if (!cowboy_ || !chamberHolder_ || !gunChamber_ || !scoresNode_ || !scoresCover_ || !highScoreLabel_ ||
        !scoreLabel_ || !bonusCaption || !multiplierLabel_)
        return false;

    cowboy_->setRotation(180);
    addChild(cowboy_, 1);
    cowboy_->setPosition({w / 2, h / 6});

    addChild(chamberHolder_, 1);
    chamberHolder_->addChild(gunChamber_);
    const bool leftHanded = leftHandedSetting();
    chamberHolder_->setRotation(leftHanded ? kHolderHiddenRotation : -kHolderHiddenRotation);
    // Just outside the screen, given the anchors placeControls() sets: on a screen 1000 wide, a
    // button 60 wide has its right edge at 1060 and its left edge at 1000. playIntro() moves it in
    // from there.
    const float pauseWidth = pause->getContentSize().width;
    placeControls(leftHanded, leftHanded ? -pauseWidth : w + pauseWidth);

    scoresNode_->setAnchorPoint({0, 0});
    scoresNode_->setPosition({0, h / 3});
    addChild(scoresNode_, 2);
    // The cover starts at the same height as the scores and lies one z-order above them, so the
    // labels stay hidden until gameStarted() moves them down below its lower edge.
    scoresCover_->setPosition({0, h / 3});
    scoresCover_->setContentSize({w, h});
    addChild(scoresCover_, 3);

    highScoreLabel_->setAnchorPoint({0, 0});
    highScoreLabel_->setColor(kHighScoreColor);
    // The text goes in before the label's height is read to stack the score label on top of it.
    // The multiplier is stacked on its caption in the same way.
    updateHighScore(0);
    highScoreLabel_->setPosition({kLabelMargin, 0});
    scoresNode_->addChild(highScoreLabel_);

    scoreLabel_->setAnchorPoint({0, 0});
    scoreLabel_->setColor(kScoreColor);
    updateScore(0);
    scoreLabel_->setPosition({kLabelMargin, highScoreLabel_->getContentSize().height});
    scoresNode_->addChild(scoreLabel_);

    bonusCaption->setAnchorPoint({1, 0});
    bonusCaption->setColor(kHighScoreColor);
    bonusCaption->setPosition({w - kLabelMargin, 0});
    scoresNode_->addChild(bonusCaption);

    // Anchored at the right edge, so a longer multiplier grows to the left and keeps its margin.
    multiplierLabel_->setAnchorPoint({1, 0});
    multiplierLabel_->setColor(kScoreColor);
    updateMultiplier(1);
    multiplierLabel_->setPosition({w - kLabelMargin, bonusCaption->getContentSize().height});
    scoresNode_->addChild(multiplierLabel_);

    // Shown only once the game runs: loaded over the frames after the layer
    // enters the stage.
    preloads_.add([] { AnimatedSprite::preloadAnimation(kBulletHoleAnimation); });
    preloads_.add([] { AnimatedSprite::preloadAnimation(kBloodAnimation); });
    preloads_.add([] { engine::TextureCache::getInstance()->addImage(kReloadPromptImage); });
    // Not deferred like the images, because playIntro() plays the first sound as soon as it is
    // called.
    AudioPlayer::sharedPlayer()->preloadEffects({kEnterReloadSound, kWalkInSound});
    engine::NotificationCenter::getInstance()->addObserver(
        this, kGameSettingsLeftHandedToggled, [this](engine::Ref* object) { leftHandedSettingsToggled(object); });
    return true;
}

// The holder is the pivot of the chamber's swing and lies outside the screen, so the chamber's
// offset inside it has to make up for those 200 points. For the right hand and a chamber 100 wide,
// -200 + (50 + 200 + 80) puts it at x = 130, half its width plus the margin from the edge; the
// left hand mirrors this. The pause button goes to the opposite side, anchored at its outer corner
// so that pauseX is the distance point for that edge.
void ShootingLevelLayer::placeControls(bool leftHanded, float pauseX)
{
    const engine::Size& size = getContentSize();
    const engine::Size& chamber = gunChamber_->getContentSize();
    RoundButton* pause = getPauseButton();
    if (leftHanded) {
        chamberHolder_->setPosition({size.width + kHolderOffset, kControlsMargin});
        gunChamber_->setPosition({-kHolderOffset - chamber.width / 2 - kControlsMargin, chamber.height / 2});
        pause->setAnchorPoint({0, 0});
    } else {
        chamberHolder_->setPosition({-kHolderOffset, kControlsMargin});
        gunChamber_->setPosition({chamber.width / 2 + kHolderOffset + kControlsMargin, chamber.height / 2});
        pause->setAnchorPoint({1, 0});
    }
    pause->setPosition({pauseX, kControlsMargin});
}

// A delegate of another kind, or null, leaves delegate_ null. Loaded taps then do nothing, because
// tapStarted() needs canShoot() to say yes.
void ShootingLevelLayer::setDelegate(LevelLayerDelegate* delegate)
{
    LevelLayer::setDelegate(delegate);
    delegate_ = dynamic_cast<ShootingLevelLayerDelegate*>(delegate);
}

void ShootingLevelLayer::setDelegate(ShootingLevelLayerDelegate* delegate)
{
    // The cast picks the virtual overload; without it this function would call itself forever.
    setDelegate(static_cast<LevelLayerDelegate*>(delegate));
}

engine::Rect ShootingLevelLayer::touchFrame()
{
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    // For a window 1200 high this is y from 400 to 1200, which leaves out the bottom third where
    // the reload alert and the controls lie.
    return engine::Rect(0, window.height / 3, window.width, window.height * 2 / 3);
}

// A refused shot changes nothing: no bullet is spent, no click is heard and the base class is not
// told. On a shot, LevelLayer::tapStarted() runs after the bullet has left the chamber, so code it
// reaches sees the new count. A dry fire never reaches the base class; the delegate hears of it
// through shotWithEmptyChamber().
void ShootingLevelLayer::tapStarted(const engine::Point& location)
{
    if (gunChamber_->hasBulletInChamber()) {
        if (!delegate_ || !delegate_->canShoot())
            return;
        cowboy_->playShootAnimation();
        gunChamber_->shootBullet();
        LevelLayer::tapStarted(location);
        return;
    }
    gunChamber_->click();
    showReloadIndicator(true);
    if (delegate_)
        delegate_->shotWithEmptyChamber();
}

void ShootingLevelLayer::setTouchEnabled(bool enabled)
{
    LevelLayer::setTouchEnabled(enabled);
    // The chamber is null until initWithColor() creates it; an earlier call reaches only the base
    // class.
    if (gunChamber_)
        gunChamber_->setTouchEnabled(enabled);
}

void ShootingLevelLayer::onEnterTransitionDidFinish()
{
    LevelLayer::onEnterTransitionDidFinish();
    // Comes after the base class call so that it has the last word, and goes through the override
    // so that the chamber is switched off too.
    setTouchEnabled(false);
}

// Once introCompleted() has cleared introPending_, the cowboy's animation is left alone here.
void ShootingLevelLayer::cleanup()
{
    // The walk-in's record retains its target (the scene, which owns this
    // layer): dropping the pending completion breaks that cycle.
    if (introPending_ && cowboy_)
        cowboy_->clear();
    introPending_ = false;
    LevelLayer::cleanup();
}

void ShootingLevelLayer::playIntro(engine::Ref* target, std::function<void(engine::Ref*)> selector)
{
    setTouchEnabled(false);
    AudioPlayer* audio = AudioPlayer::sharedPlayer();
    audio->playEffect(kEnterReloadSound);
    runAction(engine::Sequence::create(engine::DelayTime::create(kWalkInSoundDelay),
                                       engine::CallFunc::create([] { AudioPlayer::sharedPlayer()->playEffect(kWalkInSound); })));

    // Raised before the animation starts, so that cleanup() can tell from then on that a
    // completion is outstanding. The target and selector travel in the CompletionPair, which comes
    // back as the argument of introCompleted().
    introPending_ = true;
    cowboy_->playEnterAnimation(
        nullptr, [this](engine::Ref* pair) { introCompleted(pair); }, CompletionPair::create(target, std::move(selector)));

    const float w = getContentSize().width;
    const bool leftHanded = leftHandedSetting();
    // On a screen 1000 wide the right-handed case swings to 880 and settles at 920; the
    // left-handed one swings to 120 and settles at 80.
    const float pauseSwingX = leftHanded ? kControlsMargin + kPauseOvershoot : w - kControlsMargin - kPauseOvershoot;
    const float pauseRestX = leftHanded ? kControlsMargin : w - kControlsMargin;
    getPauseButton()->runAction(engine::Sequence::create(
        engine::EaseIn::create(engine::MoveTo::create(kPauseSwingSeconds, {pauseSwingX, kControlsMargin}), kEaseRate),
        engine::EaseOut::create(engine::MoveTo::create(kPauseSettleSeconds, {pauseRestX, kControlsMargin}), kEaseRate)));
    chamberHolder_->runAction(engine::Sequence::create(
        engine::DelayTime::create(kHolderSwingDelay),
        engine::EaseIn::create(engine::RotateTo::create(kHolderSwingSeconds,
                                                        leftHanded ? -kHolderSwingOvershoot : kHolderSwingOvershoot),
                               kEaseRate),
        engine::EaseOut::create(engine::RotateTo::create(kHolderSettleSeconds, 0), kEaseRate)));
}

void ShootingLevelLayer::introCompleted(engine::Ref* pair)
{
    // Cleared before the caller's completion runs: if that leads to cleanup(), the cowboy is not
    // cleared in the middle of its own callback.
    introPending_ = false;
    if (auto* completion = dynamic_cast<CompletionPair*>(pair))
        completion->call();
    // Follows the completion, so touches end up on even if the completion turned them off.
    setTouchEnabled(true);
    AudioPlayer::sharedPlayer()->unloadEffects({kEnterReloadSound, kWalkInSound});
}

void ShootingLevelLayer::gameStarted()
{
    // The tag blocks a second drop while the first is running; afterwards scoresCover_ is null and
    // blocks it for good.
    if (scoresCover_ && !scoresNode_->getActionByTag(kScoresDropActionTag)) {
        const float h = getContentSize().height;
        const float labels = scoreLabel_->getContentSize().height + highScoreLabel_->getContentSize().height;
        // With h = 1200 and labels 90 high in total, the node drops to 400 - 130 - 40 = 230 and
        // settles at 270. The labels then end at 360, 40 points below the cover's lower edge at
        // 400.
        const float dropY = h / 3 - (labels + kScoresBounce) - kScoresBounce;
        engine::Action* drop = engine::Sequence::create(
            engine::EaseIn::create(engine::MoveTo::create(kScoresDropSeconds, {0, dropY}), kEaseRate),
            engine::EaseOut::create(engine::MoveTo::create(kScoresSettleSeconds, {0, dropY + kScoresBounce}),
                                    kEaseRate),
            engine::CallFunc::create([this] { scoresLabelsAnimationCompleted(); }));
        drop->setTag(kScoresDropActionTag);
        scoresNode_->runAction(drop);
    }
    // From here on the alert reads "Reload" instead of "SwipeToReload", and a dry fire may bring
    // up the prompt image.
    gameStarted_ = true;
}

void ShootingLevelLayer::scoresLabelsAnimationCompleted()
{
    if (scoresCover_)
        scoresCover_->removeFromParent();
    scoresCover_ = nullptr;
}

void ShootingLevelLayer::restart()
{
    clearAllNodes();
    cowboy_->standReadyToDraw();
    gunChamber_->emptyChamber();
    // Brings up only the sliding alert. A prompt image left from a dry fire in the last game is
    // taken away below.
    showReloadIndicator(false);
    if (reloadPrompt_) {
        reloadPrompt_->removeFromParent();
        reloadPrompt_ = nullptr;
    }
}

void ShootingLevelLayer::updateScore(long score)
{
    scoreLabel_->setString(Localization::formattedInteger(score));
}

void ShootingLevelLayer::updateHighScore(long score)
{
    highScoreLabel_->setString(Localization::localizedString("Best") + " " + Localization::formattedInteger(score));
}

void ShootingLevelLayer::updateMultiplier(long multiplier)
{
    multiplierLabel_->setString(Localization::formattedInteger(multiplier) + "X");
}

void ShootingLevelLayer::showReloadIndicator()
{
    showReloadIndicator(false);
}

// At most one alert is held at a time: while reloadAlert_ is set, further calls leave it sliding.
// The prompt image is separate and needs both a dry fire and a started game.
void ShootingLevelLayer::showReloadIndicator(bool fromDryFire)
{
    const engine::Size& size = getContentSize();
    if (!reloadAlert_) {
        // Drops a repeat still waiting; otherwise the end of this alert could queue a second one
        // under the same tag.
        stopActionByTag(kReloadAlertActionTag);
        const AlertLabelArrowDirection direction =
            leftHandedSetting() ? AlertLabelArrowDirectionLeft : AlertLabelArrowDirectionRight;
        AlertLabel* alert = AlertLabel::create(kAlertColor, direction, kAlertTextColor,
                                               gameStarted_ ? "Reload" : "SwipeToReload", size.width * 2 / 3, 0);
        if (alert) {
            reloadAlert_ = alert;
            addChild(alert);
            // The alert fills the bottom third; at a height of 1200 it reaches up to 400, with its
            // text at 300.
            alert->setContentSize({size.width, size.height / 3});
            alert->setAnchorPoint({0, 0});
            alert->setPosition({0, 0});
            alert->getLabel()->setPositionY(size.height / 4);
            alert->playSlideThroughAnimation(kAlertSeconds, kAlertDriftSpeed, [this] { reloadAnimationCompleted(); });
        }
    }
    if (!fromDryFire || !gameStarted_)
        return;
    if (!reloadPrompt_) {
        engine::Sprite* prompt = engine::Sprite::create(kReloadPromptImage);
        if (!prompt)
            return;
        reloadPrompt_ = prompt;
        prompt->setPosition({size.width / 2, size.height * 2 / 3});
        // The first dry fire shows the prompt and later ones make it blink. A blink already
        // running is not restarted, so rapid taps cannot keep the image hidden.
        addChild(prompt, kReloadPromptZOrder);
    } else if (!reloadPrompt_->getActionByTag(kReloadPromptBlinkTag)) {
        engine::Action* blink = engine::Sequence::create(
            engine::Hide::create(), engine::DelayTime::create(kPromptBlinkSeconds), engine::Show::create());
        blink->setTag(kReloadPromptBlinkTag);
        reloadPrompt_->runAction(blink);
    }
}

void ShootingLevelLayer::reloadAnimationCompleted()
{
    // Must be null by the time the repeat fires, since showReloadIndicator() makes a new alert
    // only then. This pair of methods keeps the reminder going, with a pause of 0.75 s, until
    // hideReloadIndicator() stops the tagged action.
    reloadAlert_ = nullptr;
    engine::Action* again = engine::Sequence::create(engine::DelayTime::create(kAlertRepeatDelay),
                                                     engine::CallFunc::create([this] { showReloadIndicator(false); }));
    again->setTag(kReloadAlertActionTag);
    runAction(again);
}

void ShootingLevelLayer::hideReloadIndicator()
{
    if (reloadAlert_) {
        reloadAlert_->endSlideAnimation();
        reloadAlert_ = nullptr;
    }
    if (reloadPrompt_) {
        reloadPrompt_->removeFromParent();
        reloadPrompt_ = nullptr;
    }
    // Stopped last: should ending the slide run reloadAnimationCompleted(), the repeat it queues
    // goes as well.
    stopActionByTag(kReloadAlertActionTag);
}

void ShootingLevelLayer::leftHandedSettingsToggled(engine::Ref* object)
{
    const auto* value = dynamic_cast<engine::Bool*>(object);
    // An object that is not an engine::Bool, or null, counts as right-handed.
    const bool leftHanded = value && value->getValue();
    chamberHolder_->stopAllActions();
    // A move still running from the intro would go on overwriting the position set below.
    getPauseButton()->stopAllActions();
    placeControls(leftHanded, leftHanded ? kControlsMargin : getContentSize().width - kControlsMargin);
}

void ShootingLevelLayer::addBulletHole(const engine::Point& point)
{
    makeBulletHole(point);
}

void ShootingLevelLayer::addBloodSplat(const engine::Point& point)
{
    makeBloodSplat(point);
}

AnimatedSprite* ShootingLevelLayer::makeBulletHole(const engine::Point& point)
{
    AnimatedSprite* hole = AnimatedSprite::create();
    if (!hole)
        return nullptr;
    addChild(hole);
    // The point comes in world coordinates, while a child's position is relative to this layer.
    hole->setPosition(convertToNodeSpace(point));
    bulletHoles_.emplace_back(hole);
    hole->playAnimation(kBulletHoleAnimation, false, false, kAnimationDefaultFPS);
    return hole;
}

// Unlike a hole, a splat is not put in bulletHoles_, so clearAllNodes() leaves it to finish. It
// lasts for its animation plus a fade of one second, and then removes itself.
AnimatedSprite* ShootingLevelLayer::makeBloodSplat(const engine::Point& point)
{
    AnimatedSprite* splat = AnimatedSprite::create();
    if (!splat)
        return nullptr;
    addChild(splat);
    splat->setPosition(convertToNodeSpace(point));
    // The completion runs through an action on the splat itself, so the splat
    // is alive whenever it runs.
    splat->playAnimation(kBloodAnimation, false, false, kAnimationDefaultFPS, nullptr, [splat](engine::Ref*) {
        splat->runAction(
            engine::Sequence::create(engine::FadeOut::create(kBloodFadeSeconds), engine::RemoveSelf::create()));
    });
    return splat;
}

// A sprite that is not in the list is ignored and stays where it is.
void ShootingLevelLayer::removeBulletHole(AnimatedSprite* hole)
{
    auto found = std::find_if(bulletHoles_.begin(), bulletHoles_.end(),
                              [hole](const engine::RefPtr<AnimatedSprite>& held) { return held.get() == hole; });
    if (found == bulletHoles_.end())
        return;
    // Keeps the hole alive past erase(), which gives up the list's reference; that may be the last
    // one if the hole has already left its parent.
    engine::RefPtr<AnimatedSprite> held = *found;
    bulletHoles_.erase(found);
    held->removeFromParent();
}

void ShootingLevelLayer::clearAllNodes()
{
    for (AnimatedSprite* hole : bulletHoles_)
        hole->removeFromParent();
    // Emptied only after the loop, because the list's references keep the holes valid while they
    // are being removed.
    bulletHoles_.clear();
}

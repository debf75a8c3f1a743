/*
 * Runs the roping game: animals cross a playfield, a drag aims the lasso, and the thrown loop
 * catches what it covers. Releasing the touch sends a loop along the rope's path; lassoDidLand
 * then tests it against animals_, asks the delegate for scores and moves the multiplier. An animal
 * leaves animals_ when it escapes or its capture animation ends, or with the rest in
 * forgetAnimals. Game logic works in playfield coordinates, where animals run towards larger x;
 * the playfield is mirrored for right-handed players, so touches and score labels are converted.
 */
#include "lasso/LassoLevelLayer.h"

#include "coins/CoinArrowIndicator.h"
#include "lasso/LassoCowboySprite.h"
#include "lasso/LassoLevelLayerDelegate.h"
#include "lasso/LassoLoopSprite.h"
#include "lasso/LassoNode.h"
#include "lasso/LassoSprite.h"
#include "lasso/LassoSpriteScore.h"
#include "lasso/RopeThrowType.h"
#include "lasso/SpriteRunner.h"
#include "model/GameSettingsBool.h"
#include "model/GameSettingsLeftHanded.h"
#include "model/GameSettingsManager.h"
#include "model/GameSettingsType.h"
#include "platform/AudioPlayer.h"
#include "platform/Localization.h"
#include "shooting/ShootingRandom.h"
#include "sprites/AnimatedSprite.h"
#include "sprites/Animation.h"
#include "sprites/Scenery.h"
#include "widgets/LocalizedLabel.h"
#include "widgets/MenuFont.h"
#include "widgets/RoundButton.h"

#include "engine/base/Color4F.h"
#include "engine/base/Rect.h"
#include "engine/input/Touch.h"
#include "engine/io/NotificationCenter.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/time/ActionTween.h"
#include "engine/time/BezierTo.h"
#include "engine/time/CallFunc.h"
#include "engine/time/DelayTime.h"
#include "engine/time/EaseOut.h"
#include "engine/time/FadeOut.h"
#include "engine/time/MoveBy.h"
#include "engine/time/MoveTo.h"
#include "engine/time/RemoveSelf.h"
#include "engine/time/Sequence.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr std::array<const char*, 7> kMooSounds = {
    "Steerstorm/Moo/Mooo001.L", "Steerstorm/Moo/Mooo002.L", "Steerstorm/Moo/Mooo003.L", "Steerstorm/Moo/Mooo004.L",
    "Steerstorm/Moo/Mooo005",   "Steerstorm/Moo/Mooo006",   "Steerstorm/Moo/Mooo007"};
constexpr std::array<const char*, 3> kPopSounds = {"Steerstorm/Rope/Pop_1", "Steerstorm/Rope/Pop_2",
                                                   "Steerstorm/Rope/Pop_3"};
constexpr std::array<const char*, 2> kRopeHitSounds = {"Steerstorm/Rope/Rope Hit A",
                                                       "Steerstorm/Rope/Rope Hit A (Light)"};
constexpr std::array<LassoAnimal, 4> kAllAnimals = {LassoAnimalCow3, LassoAnimalCow1, LassoAnimalCow2,
                                                    LassoAnimalBull};

constexpr engine::Color3B kGoldColor{223, 194, 0};
constexpr engine::Color3B kScoreColor{96, 96, 96};
constexpr engine::Color3B kCaptionColor{180, 180, 180};
constexpr engine::Color3B kPlainCaptureColor{127, 127, 127};

// The loop: thrown at three quarters of its size, flying 0.7 s across the
// screen's diagonal.
constexpr float kLoopScale = 0.75f;
constexpr float kFlightSecondsPerDiagonal = 0.7f;

// The off-screen arrow at the far edge, fading from half opacity.
const engine::Color4F kArrowColor{0, 0, 0, 0.5f};
const engine::Size kArrowSize{100, 50};
constexpr float kArrowRotation = 90;
constexpr float kArrowOpacity = 0.5f;

// A finished capture: the animal steps 55 points on before it pops; its
// label rises 50 points or slides 60 points inside an edge in 12 frames,
// waits 7 frames and fades in 7 more.
constexpr float kPopStep = 55;
constexpr float kCaptureFontSize = 16;
constexpr float kCaptureRise = 50;
constexpr float kCaptureEdgeMargin = 60;
constexpr float kCaptureMoveSeconds = 12 / kAnimationDefaultFPS;
constexpr float kCaptureWaitSeconds = 7 / kAnimationDefaultFPS;
constexpr float kCaptureFadeSeconds = 7 / kAnimationDefaultFPS;
constexpr float kCaptureEaseRate = 1.8f;

bool leftHandedSetting()
{
    const GameSettingsBool* setting = GameSettingsManager::sharedManager()->getSettings(GameSettingsTypeLeftHanded);
    // A missing setting counts as right-handed.
    return setting && setting->isEnabled();
}

template <std::size_t N>
void playRandom(const std::array<const char*, N>& sounds, int vibration = AudioPlayer::kNoVibration)
{
    AudioPlayer::sharedPlayer()->playEffect(sounds[randomIndex(N)], vibration);
}

// The overlap of two rectangles; empty (zero size) when they do not overlap.
engine::Rect overlapOf(const engine::Rect& a, const engine::Rect& b)
{
    // With a from 0 to 100 and b from 60 to 150, the overlap runs from 60 to 100 and is 40 wide.
    // Rectangles that merely touch give x1 equal to x0 and count as apart.
    const float x0 = std::max(a.minX(), b.minX()), x1 = std::min(a.maxX(), b.maxX());
    const float y0 = std::max(a.minY(), b.minY()), y1 = std::min(a.maxY(), b.maxY());
    if (x1 <= x0 || y1 <= y0)
        return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

float area(const engine::Rect& rect)
{
    return rect.size.width * rect.size.height;
}

// Freezes an animated sprite after frames frames of the default rate.
void freezeAfterFrames(AnimatedSprite* sprite, int frames)
{
    // The delay is an action of the sprite itself, so calling stopAllActions on the sprite
    // afterwards cancels the freeze.
    sprite->runAction(engine::Sequence::create(
        engine::DelayTime::create(static_cast<float>(frames) / kAnimationDefaultFPS),
        engine::CallFunc::create([sprite] { sprite->setPlaybackSpeed(0); })));
}

} // namespace

LassoLevelLayer* LassoLevelLayer::create(const engine::Color4B& color)
{
    auto* layer = new LassoLevelLayer();
    if (!layer->initWithColor(color)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

LassoLevelLayer::LassoLevelLayer()
{
    for (LassoAnimal animal : kAllAnimals) {
        AnimatedSprite::preloadAnimation(LassoSprite::animationForAnimalState(animal, LassoAnimalStateRunning).getName());
        AnimatedSprite::preloadAnimation(LassoSprite::animationForAnimalState(animal, LassoAnimalStateCaught).getName());
    }
    AnimatedSprite::preloadAnimation(LassoSprite::animationForAnimalState(LassoAnimalBull, LassoAnimalStateSlowed).getName());
    AnimatedSprite::preloadAnimation(LassoSprite::kAnimalPopAnimation);
    for (const char* loop : {kLoopAnimation, kBigLoopAnimation, kFlopAnimation, kBigFlopAnimation})
        AnimatedSprite::preloadAnimation(loop);
    AudioPlayer::sharedPlayer()->preloadEffects({kMooSounds.begin(), kMooSounds.end()});
    // The callback holds a plain this, so the destructor has to remove the observer. A toggle that
    // comes before the playfield exists is ignored by leftHandSettingsUpdated.
    engine::NotificationCenter::getInstance()->addObserver(
        this, kGameSettingsLeftHandedToggled, [this](engine::Ref* object) { leftHandSettingsUpdated(object); });
}

LassoLevelLayer::~LassoLevelLayer()
{
    // Pending captures carry this in their completion callbacks, so they are dropped before the
    // layer goes.
    forgetAnimals();
    engine::NotificationCenter::getInstance()->removeObserver(this, kGameSettingsLeftHandedToggled);
    AudioPlayer::sharedPlayer()->unloadEffects({kMooSounds.begin(), kMooSounds.end()});
}

void LassoLevelLayer::setDelegate(LassoLevelLayerDelegate* delegate)
{
    // The cast picks the base-class overload; without it this method would call itself.
    setDelegate(static_cast<LevelLayerDelegate*>(delegate));
}

void LassoLevelLayer::setDelegate(LevelLayerDelegate* delegate)
{
    LevelLayer::setDelegate(delegate);
    // Null when the delegate is of another type. The code below therefore tests delegate_ before
    // each use and falls back to zero for scores and run times.
    delegate_ = dynamic_cast<LassoLevelLayerDelegate*>(delegate);
}

bool LassoLevelLayer::initWithColor(const engine::Color4B& color)
{
    if (!LevelLayer::initWithColor(color))
        return false;
    const float h = getContentSize().height;
    const float s = MenuFont::scale();

    playfield_ = engine::Node::create();
    cowboy_ = LassoCowboySprite::create();
    lasso_ = LassoNode::create();
    scoreLabel_ = engine::Label::create(Localization::formattedInteger(0), MenuFont::kFile, s * 20, {},
                                        engine::TextHAlignment::Left, engine::TextVAlignment::Top);
    highScoreLabel_ = engine::Label::create("", MenuFont::kFile, s * 12, {}, engine::TextHAlignment::Left,
                                            engine::TextVAlignment::Top);
    bonusCaption_ = LocalizedLabel::create("Bonus", MenuFont::kFile, s * 12, {}, engine::TextHAlignment::Right,
                                           engine::TextVAlignment::Top);
    multiplierLabel_ = engine::Label::create(Localization::formattedInteger(1), MenuFont::kFile, s * 20, {},
                                             engine::TextHAlignment::Right, engine::TextVAlignment::Top);
    if (!playfield_ || !cowboy_ || !lasso_ || !scoreLabel_ || !highScoreLabel_ || !bonusCaption_ ||
        !multiplierLabel_)
        return false;

    // A child of the background colour, so that it is drawn over the fill
    // and under everything else of the layer.
    scenery_ = Scenery::add(getBackground(), kSceneryImage, {0, 0}, getContentSize());

    // With the anchor in the middle, a negative x scale folds the playfield onto itself: in a
    // layer 1000 wide, x = 100 shows at 900.
    playfield_->setAnchorPoint({0.5f, 0.5f});
    addChild(playfield_);

    // He stands on the first frame of his start until the game starts.
    cowboy_->setAnchorPoint({0, 0});
    cowboy_->setPosition({0, 0});
    playfield_->addChild(cowboy_);
    cowboy_->playStartAnimation(false);
    cowboy_->stopAllActions();

    const engine::Size cowboySize = cowboy_->getContentSize();
    // The middle of the cowboy; touchesEnded starts each loop's flight from this point.
    lasso_->setPosition({cowboySize.width / 2, cowboySize.height / 2});
    lasso_->setVisible(false);
    playfield_->addChild(lasso_, static_cast<int>(h));
    // Needs the lasso and the multiplier label, both made above, and writes the label's first
    // text.
    setModifierIndex(0);

    scoreLabel_->setAnchorPoint({0, 1});
    scoreLabel_->setColor(kScoreColor);
    addChild(scoreLabel_);
    highScoreLabel_->setAnchorPoint({0, 1});
    highScoreLabel_->setColor(kCaptionColor);
    addChild(highScoreLabel_);
    bonusCaption_->setAnchorPoint({1, 1});
    bonusCaption_->setColor(kCaptionColor);
    addChild(bonusCaption_);
    multiplierLabel_->setAnchorPoint({1, 1});
    multiplierLabel_->setColor(kScoreColor);
    addChild(multiplierLabel_);

    reorderChild(getPauseButton(), static_cast<int>(h));
    setTouchEnabled(true);
    // Lays the nodes out. Until the playfield exists setContentSize returns early, so a size set
    // during the base class's init has placed none of them.
    setContentSize(getContentSize());
    return true;
}

void LassoLevelLayer::setContentSize(const engine::Size& size)
{
    LevelLayer::setContentSize(size);
    if (!playfield_)
        return;
    const float w = size.width, h = size.height;
    playfield_->setContentSize(size);
    playfield_->setPosition({w / 2, h / 2});
    if (scenery_)
        Scenery::stretch(scenery_, scenery_->getContentSize(), size);
    leftHandSettingsUpdated(nullptr);
    // Depth is measured from the layer's height, so it is worked out again for a new size. The
    // lasso and the pause button take the height itself, which no sprite at y = 0 or above
    // exceeds.
    updateSpriteZPosition(cowboy_);
    playfield_->reorderChild(lasso_, static_cast<int>(h));
    reorderChild(getPauseButton(), static_cast<int>(h));

    scoreLabel_->setPosition({kLabelMargin, h - kLabelMargin});
    // The small labels hang below the large ones by the large ones' current heights, so those must
    // have their font and text first.
    highScoreLabel_->setPosition({kLabelMargin, h - scoreLabel_->getContentSize().height - kLabelMargin});
    multiplierLabel_->setPosition({w - kLabelMargin, h - kLabelMargin});
    bonusCaption_->setPosition({w - kLabelMargin, h - multiplierLabel_->getContentSize().height - kLabelMargin});
}

void LassoLevelLayer::leftHandSettingsUpdated(engine::Ref*)
{
    if (!playfield_)
        return;
    const bool leftHanded = leftHandedSetting();
    const float w = getContentSize().width;
    // Mirrored about the vertical axis: the cowboy stands bottom right and
    // the animals run to the left.
    playfield_->setScaleX(leftHanded ? 1 : -1);
    // The button belongs to the layer and is not mirrored with the playfield, so it is moved by
    // hand to the bottom corner opposite the cowboy.
    if (RoundButton* pause = getPauseButton()) {
        pause->setAnchorPoint(leftHanded ? engine::Point(1, 0) : engine::Point(0, 0));
        pause->setPosition(leftHanded ? engine::Point(w - kLabelMargin, kLabelMargin)
                                      : engine::Point(kLabelMargin, kLabelMargin));
    }
}

void LassoLevelLayer::updateScore(const std::string& text)
{
    scoreLabel_->setString(text);
}

void LassoLevelLayer::updateMultiplier(const std::string& text, bool top)
{
    multiplierLabel_->setString(text);
    multiplierLabel_->setColor(top ? kGoldColor : kScoreColor);
}

void LassoLevelLayer::updateHighScore(long score)
{
    highScoreLabel_->setString(Localization::localizedString("Best") + " " + Localization::formattedInteger(score));
}

long LassoLevelLayer::getModifier(long n) const
{
    return n * kModifiers[modifierIndex_];
}

void LassoLevelLayer::setModifierIndex(unsigned index)
{
    // Callers may ask for more than the top step; the index is held there, which also keeps the
    // lookup in kModifiers within range.
    modifierIndex_ = std::min(index, kTopModifierIndex);
    lasso_->setCurrentModifierIndex(modifierIndex_, kModifiers.size());
    const bool top = modifierIndex_ == kTopModifierIndex;
    // Sent on each call that ends at the top, also when the index was there already.
    if (top && delegate_)
        delegate_->lassoDidUpgrade();
    updateMultiplier(Localization::formattedInteger(getModifier(1)) + "X", top);
}

int LassoLevelLayer::getActiveAnimalsCount() const
{
    // A caught animal stays in animals_ until its capture animation ends, so it has to be left out
    // by its state.
    return static_cast<int>(std::count_if(animals_.begin(), animals_.end(), [](const engine::RefPtr<LassoSprite>& a) {
        return a->getState() != LassoAnimalStateCaught;
    }));
}

int LassoLevelLayer::getSlowBullsCount() const
{
    return static_cast<int>(std::count_if(animals_.begin(), animals_.end(), [](const engine::RefPtr<LassoSprite>& a) {
        return a->getType() == LassoAnimalBull && a->getState() == LassoAnimalStateSlowed;
    }));
}

void LassoLevelLayer::updateSpriteZPosition(AnimatedSprite* sprite)
{
    // Lower sprites are drawn in front: with a height of 768, a sprite at y = 200 gets order 568
    // and one at y = 500 gets 268. The sprite needs its parent and its position before this call.
    if (sprite && sprite->getParent())
        sprite->getParent()->reorderChild(sprite, static_cast<int>(getContentSize().height - sprite->getPosition().y));
}

// Touches.

bool LassoLevelLayer::isAimingTouchIn(const std::vector<engine::Touch*>& touches) const
{
    return touch_ && std::find(touches.begin(), touches.end(), touch_.get()) != touches.end();
}

void LassoLevelLayer::onTouchesBegan(const std::vector<engine::Touch*>& touches)
{
    // One finger aims at a time; further touches are ignored until dropAim lets go of the first.
    if (touch_ || touches.empty())
        return;
    touch_ = touches.front();
    touchStart_ = touch_->getLocation();
    lasso_->setVisible(true);
}

void LassoLevelLayer::onTouchesMoved(const std::vector<engine::Touch*>& touches)
{
    if (!isAimingTouchIn(touches))
        return;
    // Pulling back past the start moves the start, so a throw never goes
    // backwards.
    const engine::Point location = touch_->getLocation();
    // For a right-handed player who starts at x = 500 and moves to 520, the start becomes 520;
    // moving on to 400 then gives a pull of 120, not 100.
    if (leftHandedSetting() ? location.x < touchStart_.x : location.x > touchStart_.x)
        touchStart_.x = location.x;
    lasso_->setTargetPosition(currentTargetPosition());
}

void LassoLevelLayer::onTouchesEnded(const std::vector<engine::Touch*>& touches)
{
    if (!isAimingTouchIn(touches))
        return;
    lasso_->setTargetPosition(currentTargetPosition());
    touchesEnded();
}

void LassoLevelLayer::onTouchesCancelled(const std::vector<engine::Touch*>& touches)
{
    if (!isAimingTouchIn(touches))
        return;
    // A cancelled touch throws too, at the target set by the last move; its final location is not
    // read.
    touchesEnded();
}

void LassoLevelLayer::setTouchEnabled(bool enabled)
{
    LevelLayer::setTouchEnabled(enabled);
    // Giving up the touch matters in the middle of a drag: while touch_ is held, onTouchesBegan
    // accepts no new one.
    if (!enabled)
        dropAim();
}

void LassoLevelLayer::dropAim()
{
    touch_ = nullptr;
    touchStart_ = {0, 0};
    // setTouchEnabled can lead here before the lasso has been made.
    if (lasso_) {
        lasso_->setTargetPosition({0, 0});
        lasso_->setVisible(false);
    }
}

engine::Point LassoLevelLayer::currentTargetPosition() const
{
    if (!touch_)
        return {0, 0};
    const engine::Point location = touch_->getLocation();
    engine::Point drag(location.x - touchStart_.x, location.y - touchStart_.y);
    // In the mirrored playfield a drag to the left of the screen points towards larger x.
    if (!leftHandedSetting())
        drag.x = -drag.x;
    return drag;
}

// The throw and the catch.

void LassoLevelLayer::touchesEnded()
{
    const engine::Size& size = getContentSize();
    const bool big = modifierIndex_ == kTopModifierIndex;
    // The target and the rope's path must be read before dropAim at the end, which resets the
    // target to zero.
    const engine::Point target = lasso_->getTargetPosition();
    const engine::Point origin = lasso_->getPosition();
    const float diagonal = std::hypot(size.width, size.height);
    // The pull as a share of the screen's diagonal sets both the flight time and the kind of
    // throw. A pull of 500 on a diagonal of 1000 gives 0.5: a flight of 0.35 s and a medium throw.
    const float ratio = diagonal > 0 ? std::hypot(target.x, target.y) / diagonal : 0;

    if (LassoLoopSprite* loop = LassoLoopSprite::create(big)) {
        playfield_->addChild(loop, static_cast<int>(size.height));
        loops_.emplace_back(loop);
        loop->playAnimation(big ? kBigLoopAnimation : kLoopAnimation, true, false, kAnimationDefaultFPS);
        loop->setPosition(origin);
        loop->setScaleX(-kLoopScale);
        loop->setScaleY(kLoopScale);
        // The rope's points are relative to the lasso node, while the loop is a child of the
        // playfield, so each point is shifted by the lasso's position.
        const engine::BezierConfig rope = lasso_->getRopePath();
        const engine::BezierConfig path = {rope.controlPoint1 + origin, rope.controlPoint2 + origin,
                                           rope.endPosition + origin};
        // The landing callback owns a reference, so the loop still exists when lassoDidLand
        // receives it.
        engine::RefPtr<LassoLoopSprite> held(loop);
        loop->runAction(engine::Sequence::create(engine::BezierTo::create(kFlightSecondsPerDiagonal * ratio, path),
                                                 engine::CallFunc::create([this, held] { lassoDidLand(held); })));
    }

    const int length = ratio < 1.0f / 3 ? RopeThrowShort : ratio < 2.0f / 3 ? RopeThrowMedium : RopeThrowLong;
    cowboy_->playThrowAnimation(static_cast<RopeThrowType>(big ? (length | RopeThrowBig) : length));
    dropAim();
}

void LassoLevelLayer::lassoDidLand(engine::Ref* object)
{
    auto* loop = dynamic_cast<LassoLoopSprite*>(object);
    if (!loop)
        return;
    // Keeps the loop alive to the end of this method, past its removal from loops_ and from the
    // playfield.
    engine::RefPtr<LassoLoopSprite> held(loop);
    const engine::Size& size = getContentSize();
    // The playfield has the layer's size and is mirrored about its own middle, so this rectangle
    // is the visible area in playfield coordinates too.
    const engine::Rect screen(0, 0, size.width, size.height);
    const engine::Rect loopBox = loop->getBoundingBox();
    constexpr float kFullHit = kLassoSize * kLassoSize * 0.5f;

    long hits = 0;
    bool offScreen = false;
    bool cowCaught = false;
    std::vector<LassoSprite*> caught;
    // Slowing a bull changes no list; the copy keeps the walk simple.
    const std::vector<engine::RefPtr<LassoSprite>> animals = animals_;
    for (LassoSprite* animal : animals) {
        if (animal->getState() == LassoAnimalStateCaught)
            continue;
        const engine::Rect box = animal->getBoundingBox();
        // Only a real overlap counts: an empty box is never caught.
        const float overlap = area(overlapOf(loopBox, box));
        // Enough is half the lasso's square or half the animal's box, whichever is smaller. An
        // animal box of 100 by 60 is therefore caught by an overlap of 3000 at the latest, however
        // large the lasso.
        if (overlap <= 0 || (overlap < kFullHit && overlap < area(box) / 2))
            continue;
        // A bull roped for the first time counts as a hit here but does not enter caught, so hits
        // can be larger than the number of animals caught.
        ++hits;
        if (!box.intersectsRect(screen))
            offScreen = true;
        if (animal->getType() != LassoAnimalBull) {
            caught.push_back(animal);
            cowCaught = true;
        } else if (animal->getState() == LassoAnimalStateSlowed) {
            caught.push_back(animal);
        } else {
            slowBull(animal);
        }
    }

    // A miss drops the multiplier to its first step, a single hit keeps it, and several hits raise
    // it by one step fewer than their number: three hits at index 1 ask for index 3, which
    // setModifierIndex limits to the top.
    if (hits == 0)
        setModifierIndex(0);
    else if (hits >= 2)
        setModifierIndex(modifierIndex_ + static_cast<unsigned>(std::min<long>(hits - 1, kModifiers.size())));
    // Read after the index has moved, so a multiple catch already earns the higher multiplier. It
    // includes the number of hits: two cows worth 10 each at a multiplier of 3 earn 10 × 2 × 3 =
    // 60 each, 120 together.
    const long modifier = getModifier(hits);

    long total = 0;
    for (LassoSprite* animal : caught)
        total += (delegate_ ? delegate_->scoreForAnimal(animal->getType()) : 0) * modifier;
    for (std::size_t i = 0; i < caught.size(); ++i) {
        LassoSprite* animal = caught[i];
        // Ends the run together with its callbacks, so a caught animal can no longer reach the end
        // and count as escaped.
        animal->stopAllActions();
        LassoSpriteScore* record = nullptr;
        // A single hit shows its own points. With several hits the first caught animal carries the
        // whole total, highlighted and offset to where the loop landed; the others carry 0 and so
        // show no label.
        if (hits <= 1) {
            const long points = delegate_ ? delegate_->scoreForAnimal(animal->getType()) : 0;
            record = LassoSpriteScore::create(animal, points * modifier, false, {0, 0});
        } else if (i == 0) {
            record = LassoSpriteScore::create(animal, total, true, loop->getPosition() - animal->getPosition());
        } else {
            record = LassoSpriteScore::create(animal, 0, false, {0, 0});
        }
        // No target: a pending capture must not keep the layer alive.
        animal->setState(LassoAnimalStateCaught, nullptr,
                         [this](engine::Ref* score) { animalCaptureAnimationDidFinish(score); }, record);
    }

    if (hits == 0) {
        // A missed loop drops below the animals and stays in loops_, from where restart takes it
        // away.
        playfield_->reorderChild(loop, 0);
        loop->playAnimation(loop->getBig() ? kBigFlopAnimation : kFlopAnimation, false, false, kAnimationDefaultFPS);
    } else {
        // caught may be empty here, when the one hit only slowed a bull.
        if (delegate_)
            delegate_->animalsWereCaptured(caught, modifier, hits, offScreen);
        std::erase(loops_, held);
        loop->removeFromParent();
        playRandom(kRopeHitSounds);
    }
    // A cow roped off screen always moos, one on screen about half the time; a catch of bulls
    // alone stays silent.
    if (cowCaught && (offScreen || randomIndex(2) == 0))
        playRandom(kMooSounds);
}

void LassoLevelLayer::slowBull(LassoSprite* bull)
{
    // The old run was timed for full speed and must end before the slower one begins, otherwise
    // two moves would pull at the bull.
    bull->stopAllActions();
    bull->setState(LassoAnimalStateSlowed);
    const float w = bull->getContentSize().width;
    const float x = bull->getPosition().x, y = bull->getPosition().y;
    const float x0 = -w / 2, x1 = getContentSize().width + w / 2, x2 = x1 + w;
    const float left = std::fabs(x2 - x);
    const float slowed = delegate_ ? delegate_->runTimeForAnimalState(LassoAnimalBull, LassoAnimalStateSlowed) : 0;
    // The slowed run time covers the whole way, so the rest takes its share. With a bull 100 wide
    // in a layer 1000 wide the way runs from −50 to 1150; at x = 450 there are 700 of 1200 points
    // left, so a slowed time of 12 s leaves 7 s.
    const float t = x2 > x0 ? left / (x2 - x0) * slowed : 0;
    engine::RefPtr<LassoSprite> held(bull);
    engine::FiniteTimeAction* reachEnd = engine::CallFunc::create([this, held] { animalDidReachEnd(held); });
    // This branch also keeps a distance of zero away from the divisions by left below.
    if (x >= x1 || left <= 0) {
        // Already out of sight: straight on to the exit, its arrow fading
        // over the time left.
        bull->runAction(engine::Sequence::create(engine::MoveTo::create(t, {x2, y}), reachEnd));
        // The arrow was fading at the pace of the faster run, so its fade restarts from the
        // present opacity and ends with the slowed one.
        if (CoinArrowIndicator* arrow = arrowForAnimal(bull)) {
            arrow->stopAllActions();
            arrow->runAction(engine::ActionTween::create(t, kCoinArrowFadeKey, arrow->getOpacity(), 0));
        }
        return;
    }
    // The last stretch, past the visible edge. In the example above it takes 7 × 100 / 700 = 1 s,
    // after 6 s spent getting to x1.
    const float beyond = t * (x2 - x1) / left;
    engine::RefPtr<SpriteRunner> runner(SpriteRunner::create(bull, beyond));
    bull->runAction(engine::Sequence::create(engine::MoveTo::create(t * (x1 - x) / left, {x1, y}),
                                             engine::CallFunc::create([this, runner] { animalDidGoOffScreen(runner); }),
                                             engine::MoveTo::create(beyond, {x2, y}), reachEnd));
}

// Runs.

LassoSprite* LassoLevelLayer::spawnAnimal(LassoAnimal type)
{
    LassoSprite* animal = LassoSprite::create(type);
    if (!animal)
        return nullptr;
    playfield_->addChild(animal);
    animals_.emplace_back(animal);

    const engine::Size size = animal->getContentSize();
    const float w = size.width, h = size.height;
    const float x0 = -w / 2, x1 = getContentSize().width + w / 2, x2 = x1 + w;
    // Animals run above the cowboy's head and below the bonus caption. The caption belongs to the
    // layer, but mirroring changes x only, so its height holds in the playfield as well.
    const float lowest = cowboy_->getBoundingBox().maxY();
    const float highest = bonusCaption_->getBoundingBox().minY() - h / 2;
    const float y = randomBetween(lowest, highest);
    animal->setPosition({x0, y});
    animal->setScaleX(-1);

    const float runTime = delegate_ ? delegate_->runTimeForAnimalState(type, LassoAnimalStateRunning) : 0;
    // Time is split by distance to keep the speed even: with an animal 100 wide, a layer 1000 wide
    // and a run of 12 s, 11 s bring it to x1, just past the far edge, and 1 s takes it on to x2.
    const float across = runTime * (x1 - x0) / (x2 - x0);
    const float beyond = runTime * (x2 - x1) / (x2 - x0);
    // Carries the animal and the time it spends out of sight to animalDidGoOffScreen, which needs
    // both for the arrow.
    engine::RefPtr<SpriteRunner> runner(SpriteRunner::create(animal, beyond));
    engine::RefPtr<LassoSprite> held(animal);
    animal->runAction(engine::Sequence::create(engine::MoveTo::create(across, {x1, y}),
                                               engine::CallFunc::create([this, runner] { animalDidGoOffScreen(runner); }),
                                               engine::MoveTo::create(beyond, {x2, y}),
                                               engine::CallFunc::create([this, held] { animalDidReachEnd(held); })));
    updateSpriteZPosition(animal);
    return animal;
}

void LassoLevelLayer::animalDidGoOffScreen(engine::Ref* object)
{
    auto* runner = dynamic_cast<SpriteRunner*>(object);
    if (!runner || !runner->getSprite())
        return;
    LassoSprite* animal = runner->getSprite();
    CoinArrowIndicator* arrow = CoinArrowIndicator::create(kArrowColor);
    if (!arrow)
        return;
    // Overwriting the map entry alone would leave an earlier arrow standing in the playfield.
    removeArrow(animal);
    arrow->setAnchorPoint({0.5f, 1});
    arrow->setContentSize(kArrowSize);
    arrow->setRotation(kArrowRotation);
    arrow->setPosition({playfield_->getContentSize().width, animal->getPosition().y});
    playfield_->addChild(arrow);
    arrows_[animal] = arrow;
    // The arrow fades out just as the animal reaches its end, so its opacity shows how long a
    // catch is still possible.
    arrow->runAction(engine::ActionTween::create(runner->getDuration(), kCoinArrowFadeKey, kArrowOpacity, 0));
}

void LassoLevelLayer::animalDidReachEnd(engine::Ref* object)
{
    auto* animal = dynamic_cast<LassoSprite*>(object);
    // The list and the playfield both let go of the animal below, while the delegate still needs
    // it.
    engine::RefPtr<LassoSprite> held(animal);
    // An animal no longer listed has been dealt with already, so each escape is reported once.
    if (!animal || !unlistAnimal(animal))
        return;
    removeArrow(animal);
    if (delegate_)
        delegate_->animalDidEscape(animal);
    animal->removeFromParent();
    playRandom(kMooSounds);
    // The volume stays like this until restart sets it back to 1.
    AudioPlayer::sharedPlayer()->setBackgroundMusicVolume(kEscapedMusicVolume);
}

void LassoLevelLayer::animalCaptureAnimationDidFinish(engine::Ref* object)
{
    auto* record = dynamic_cast<LassoSpriteScore*>(object);
    if (!record || !record->getSprite())
        return;
    engine::RefPtr<LassoSprite> animal(record->getSprite());
    unlistAnimal(animal);
    // Forward along the run, since animals move towards larger x in the playfield.
    animal->setPositionX(animal->getPosition().x + kPopStep);
    // Zero marks the further animals of a multiple catch, whose points are in the first one's
    // total.
    if (record->getScore() > 0) {
        // The label is added to the layer, because in the mirrored playfield its text would read
        // backwards. The point therefore goes through world coordinates from one to the other.
        const engine::Point at = animal->getPosition() + record->getOffset();
        showCaptureScore(record->getScore(), record->getHighlighted(),
                         convertToNodeSpace(playfield_->convertToWorldSpace(at)));
    }
    playRandom(kPopSounds, animal->getType() == LassoAnimalBull ? kBullPopVibration : kCowPopVibration);
    animal->playPopAnimation();
    // An animal caught beyond the edge still has its arrow.
    removeArrow(animal);
}

void LassoLevelLayer::showCaptureScore(long score, bool highlighted, const engine::Point& at)
{
    engine::Label* label = engine::Label::create("+" + Localization::formattedInteger(score), MenuFont::kFile,
                                                 MenuFont::scale() * kCaptureFontSize);
    if (!label)
        return;
    label->setColor(highlighted ? kGoldColor : kPlainCaptureColor);
    label->setPosition(at);
    addChild(label);
    // A label that would be cut off slides inwards instead of rising. In a layer 1000 wide, a
    // label 80 wide at x = −10 moves by 40 + 10 + 60 = 110 to x = 100, which puts its left edge 60
    // inside.
    const float halfWidth = label->getContentSize().width / 2;
    const float w = getContentSize().width;
    engine::Point move(0, kCaptureRise);
    if (at.x < halfWidth)
        move = {halfWidth - at.x + kCaptureEdgeMargin, 0};
    else if (at.x > w - halfWidth)
        move = {-(at.x - (w - halfWidth) + kCaptureEdgeMargin), 0};
    label->runAction(engine::Sequence::create(
        engine::EaseOut::create(engine::MoveBy::create(kCaptureMoveSeconds, move), kCaptureEaseRate),
        engine::DelayTime::create(kCaptureWaitSeconds), engine::FadeOut::create(kCaptureFadeSeconds),
        engine::RemoveSelf::create()));
}

void LassoLevelLayer::forgetAnimals()
{
    // A caught animal's pending completion holds its score record, which
    // holds the animal: dropping it lets both go.
    for (LassoSprite* animal : animals_)
        animal->setAnimationCompletion(nullptr, {}, nullptr);
    animals_.clear();
}

bool LassoLevelLayer::unlistAnimal(LassoSprite* animal)
{
    auto found = std::find(animals_.begin(), animals_.end(), engine::RefPtr<LassoSprite>(animal));
    if (found == animals_.end())
        return false;
    animals_.erase(found);
    return true;
}

CoinArrowIndicator* LassoLevelLayer::arrowForAnimal(LassoSprite* animal) const
{
    auto found = arrows_.find(engine::RefPtr<LassoSprite>(animal));
    return found == arrows_.end() ? nullptr : found->second.get();
}

void LassoLevelLayer::removeArrow(LassoSprite* animal)
{
    auto found = arrows_.find(engine::RefPtr<LassoSprite>(animal));
    if (found == arrows_.end())
        return;
    // The map only holds a reference; the arrow must also leave the playfield to disappear.
    found->second->removeFromParent();
    arrows_.erase(found);
}

// A game's start and end.

void LassoLevelLayer::stopGame()
{
    // The callbacks of a run go with its actions, so no animal escapes after the end. The animals
    // stay in place and in the list until restart.
    for (LassoSprite* animal : animals_)
        animal->stopAllActions();
    // A loop still in the air never lands, so a throw under way at the end scores nothing.
    for (LassoLoopSprite* loop : loops_)
        loop->stopAllActions();
    dropAim();
    cowboy_->stopAllActions();
}

void LassoLevelLayer::restart()
{
    // The nodes leave the playfield before their lists are cleared, as the lists are what finds
    // them.
    dropAim();
    for (LassoSprite* animal : animals_)
        animal->removeFromParent();
    forgetAnimals();
    for (LassoLoopSprite* loop : loops_)
        loop->removeFromParent();
    loops_.clear();
    for (const auto& entry : arrows_)
        entry.second->removeFromParent();
    arrows_.clear();
    setModifierIndex(0);
    cowboy_->playStartAnimation(true);
    AudioPlayer* audio = AudioPlayer::sharedPlayer();
    audio->setAmbience(kAmbience);
    audio->setBackgroundMusic(kMusic);
    audio->playBackgroundMusic();
    audio->setBackgroundMusicVolume(1);
}

// The sharing picture.

void LassoLevelLayer::setupScreenshot()
{
    setModifierIndex(kTopModifierIndex);
    updateScore(Localization::formattedInteger(4470));
    // Clears the field of movement before the poses are set; the cowboy's start has to come after
    // it, or it would be stopped as well.
    stopGame();
    stopAllActions();
    cowboy_->playStartAnimation(true);
    freezeAfterFrames(cowboy_, 25);

    struct Pose {
        LassoAnimal type;
        LassoAnimalState state;
        float x, y; // fractions of the layer's size
        int freezeFrames;
    };
    static constexpr Pose kPoses[] = {
        {LassoAnimalBull, LassoAnimalStateSlowed, 0.7f, 0.5f, 3},
        {LassoAnimalCow3, LassoAnimalStateRunning, 0.75f, 0.35f, 3},
        {LassoAnimalCow1, LassoAnimalStateRunning, 0.57f, 0.48f, 7},
        {LassoAnimalCow2, LassoAnimalStateRunning, 0.3f, 0.6f, 13},
        {LassoAnimalCow2, LassoAnimalStateRunning, 0.15f, 0.75f, 15},
    };
    const engine::Size& size = getContentSize();
    for (const Pose& pose : kPoses) {
        // Made directly and not through spawnAnimal, which would choose a random height and start
        // a run.
        LassoSprite* animal = LassoSprite::create(pose.type);
        if (!animal)
            continue;
        animal->setState(pose.state);
        animal->setScaleX(-1);
        animal->setPosition({pose.x * size.width, pose.y * size.height});
        playfield_->addChild(animal);
        // Listed like running animals, so that restart removes them too.
        animals_.emplace_back(animal);
        updateSpriteZPosition(animal);
        freezeAfterFrames(animal, pose.freezeFrames);
    }
    if (engine::Label* bonus = engine::Label::create("+" + Localization::formattedInteger(80), MenuFont::kFile,
                                                     MenuFont::scale() * kCaptureFontSize)) {
        bonus->setColor(kGoldColor);
        bonus->setPosition({0.5f * size.width, 0.8f * size.height});
        addChild(bonus);
    }
}

/*
 * Runs the revolver cylinder: it builds the bullets, fires and turns on shots, and refills on a
 * tap or swipe. One counter, shotsFired_, ties it together, choosing the bullet to hide, telling
 * whether any is left and giving the angle from which the next turn starts. Bullets are therefore
 * hidden before the turn, which advances the counter.
 */
#include "shooting/GunChamberLayer.h"

#include "platform/AudioPlayer.h"
#include "shooting/GunChamberLayerDelegate.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/time/CallFunc.h"
#include "engine/time/DelayTime.h"
#include "engine/time/EaseIn.h"
#include "engine/time/RotateBy.h"
#include "engine/time/RotateTo.h"
#include "engine/time/Sequence.h"

#include <cmath>
#include <numbers>

namespace {

// Turn: past the next chamber in 0.16 s, then back onto it in 0.08 s.
constexpr float kTurnOvershootDegrees = -67.5f;
constexpr float kTurnOvershootSeconds = 0.16f;
// Together with the overshoot this must make exactly one chamber: -67.5 + 7.5 = -60. Any other sum
// would jump when the next turn sets its start angle.
constexpr float kTurnSettleDegrees = 7.5f;
constexpr float kTurnSettleSeconds = 0.08f;
// Reload: a fast clockwise spin, cut short and settled upright.
constexpr float kSpinDegrees = 420;
constexpr float kSpinSeconds = 0.5f;
constexpr float kSpinEaseRate = 0.75f;
// Cut and settle add up to the spin's full time, 0.42 + 0.08 = 0.5 s.
constexpr float kSpinCutSeconds = 0.42f;
constexpr float kSpinSettleSeconds = 0.08f;

// The image, or an empty sprite when it cannot be loaded, so a missing file
// only shows nothing.
engine::Sprite* spriteOrEmpty(const char* file)
{
    if (engine::Sprite* sprite = engine::Sprite::create(file))
        return sprite;
    return engine::Sprite::create();
}

} // namespace

GunChamberLayer* GunChamberLayer::create()
{
    auto* layer = new GunChamberLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool GunChamberLayer::init()
{
    if (!GestureLayer::init())
        return false;
    cylinderNode_ = engine::Node::create();
    cylinderSprite_ = spriteOrEmpty(kCylinderImage);
    if (!cylinderNode_ || !cylinderSprite_)
        return false;
    const engine::Size size = cylinderSprite_->getContentSize();
    cylinderNode_->setContentSize(size);
    cylinderSprite_->setPosition({0, 0});
    cylinderNode_->addChild(cylinderSprite_, 1);

    // Bullet 0 at the top, the others clockwise.
    const float radius = kBulletRadiusRatio * size.width;
    for (int i = 0; i < CHAMBER_BULLETS; ++i) {
        engine::Sprite* bullet = spriteOrEmpty(kBulletImage);
        if (!bullet)
            return false;
        // Sine goes to x and cosine to y, so angles run clockwise from the top: bullet 1, at 60
        // degrees, sits at about (0.87, 0.5) times the radius.
        const double angle = i * kChamberAngle * std::numbers::pi / 180;
        bullet->setPosition({radius * static_cast<float>(std::sin(angle)), radius * static_cast<float>(std::cos(angle))});
        cylinderNode_->addChild(bullet, 0);
        bullets_[static_cast<std::size_t>(i)] = bullet;
    }
    addChild(cylinderNode_);
    setContentSize(size);
    setSwipeRecognitionEnabled(true);
    // Has to follow the loop, since it dereferences every bullet.
    emptyChamber();

    AudioPlayer::sharedPlayer()->preloadEffects({kTurnSound, kDryFireSound});
    return true;
}

GunChamberLayer::~GunChamberLayer()
{
    AudioPlayer::sharedPlayer()->unloadEffects({kTurnSound, kDryFireSound});
}

engine::Sprite* GunChamberLayer::getBullet(int index) const
{
    // Dry fires push the shot count past the last index, so out-of-range values answer null.
    if (index < 0 || index >= CHAMBER_BULLETS)
        return nullptr;
    return bullets_[static_cast<std::size_t>(index)];
}

void GunChamberLayer::shootBullet()
{
    if (hasBulletInChamber())
        shootTopBulletAndTurn();
    else
        click();
}

void GunChamberLayer::shootTopBulletAndTurn()
{
    if (engine::Sprite* bullet = getBullet(shotsFired_))
        bullet->setVisible(false);
    turnChamber();
}

void GunChamberLayer::click()
{
    AudioPlayer::sharedPlayer()->playEffect(kDryFireSound);
    turnChamber();
}

void GunChamberLayer::turnChamber()
{
    AudioPlayer::sharedPlayer()->playEffect(kTurnSound);
    // An unfinished earlier turn snaps to its end, so the cylinder never
    // drifts from a multiple of one chamber.
    cylinderNode_->stopAllActions();
    // Uses the count before this shot: with two shots fired the turn starts at -120 and ends at
    // -180, where the third shot's successor begins.
    cylinderNode_->setRotation(-kChamberAngle * static_cast<float>(shotsFired_));
    cylinderNode_->runAction(engine::Sequence::create(
        engine::EaseIn::create(engine::RotateBy::create(kTurnOvershootSeconds, kTurnOvershootDegrees), 1),
        engine::RotateBy::create(kTurnSettleSeconds, kTurnSettleDegrees)));
    ++shotsFired_;
}

void GunChamberLayer::reload()
{
    // The delegate is told first and so still sees the old shot count and bullets.
    if (delegate_)
        delegate_->gunChamberDidReload(*this);
    // Also drops the pending cut of an earlier reload, which would otherwise stop the new spin by
    // its tag.
    cylinderNode_->stopAllActions();
    fillChamber();
    cylinderNode_->setRotation(0);

    engine::Action* spin = engine::EaseIn::create(engine::RotateBy::create(kSpinSeconds, kSpinDegrees), kSpinEaseRate);
    spin->setTag(kSpinActionTag);
    cylinderNode_->runAction(spin);
    engine::Node* cylinder = cylinderNode_;
    // Runs beside the spin, not after it. Only the spin carries the tag, so the cut leaves this
    // sequence alive to turn the cylinder upright.
    cylinderNode_->runAction(engine::Sequence::create(
        engine::DelayTime::create(kSpinCutSeconds),
        engine::CallFunc::create([cylinder] { cylinder->stopActionByTag(kSpinActionTag); }),
        engine::RotateTo::create(kSpinSettleSeconds, 0)));
}

// Leaves the rotation alone; reload resets it separately.
void GunChamberLayer::fillChamber()
{
    shotsFired_ = 0;
    for (const auto& bullet : bullets_)
        bullet->setVisible(true);
}

void GunChamberLayer::emptyChamber()
{
    // A full count is what makes hasBulletInChamber false, so the next shot is a dry fire.
    shotsFired_ = CHAMBER_BULLETS;
    for (const auto& bullet : bullets_)
        bullet->setVisible(false);
}

engine::Rect GunChamberLayer::touchFrame()
{
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    return engine::Rect(0, 0, window.width, window.height / 3);
}

void GunChamberLayer::tapEnded(const engine::Point& location)
{
    const engine::Size& size = getContentSize();
    // The image is centred on the layer's origin, so a 200 by 200 cylinder spans -100 to 100 both
    // ways. The box is moved to world space to compare it with the touch.
    const engine::Rect box(-size.width / 2, -size.height / 2, size.width, size.height);
    if (nodeToWorldTransform().apply(box).containsPoint(location))
        reload();
}

// Unlike a tap, a swipe is not tested against the cylinder's box.
void GunChamberLayer::swiped(SwipeDirection)
{
    reload();
}

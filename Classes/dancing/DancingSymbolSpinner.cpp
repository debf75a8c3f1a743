/*
 * Turns a wheel of sprites one segment per beat and carries symbols on it past the crosshair. spin
 * starts a step: the wheel and the counter-turning bases move, a symbol may be placed, and the one
 * at the fading place fades. Half-way through, incrementIndexes settles the old target and moves
 * the three indexes on; at the end hasStoppedSpinning makes a pending mirror before the caller's
 * onStepEnd runs. judge leaves its result as flags on the target sprite, which incrementIndexes
 * reads later. The indexes point into two parallel sprite vectors.
 */
#include "dancing/DancingSymbolSpinner.h"

#include "dancing/DancingSymbolCluster.h"
#include "dancing/DancingSymbolSprite.h"
#include "level/LevelLayer.h"
#include "model/GameSettingsBool.h"
#include "model/GameSettingsLeftHanded.h"
#include "model/GameSettingsManager.h"
#include "model/GameSettingsType.h"

#include "engine/io/NotificationCenter.h"
#include "engine/scene/Director.h"
#include "engine/time/CallFunc.h"
#include "engine/time/DelayTime.h"
#include "engine/time/EaseIn.h"
#include "engine/time/FadeTo.h"
#include "engine/time/RotateTo.h"
#include "engine/time/Sequence.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <utility>

namespace {

constexpr engine::Color3B kWhite{255, 255, 255};
// Grey while a symbol waits for its answer; incrementIndexes turns an answered one white.
constexpr engine::Color3B kPlacedTint{200, 200, 200};
constexpr float kBaseScale = 0.5f;
// Fractions of the last segment that place the appearing and fading
// segments (8 and 4 of twelve).
constexpr float kAppearFraction = 0.2f;
constexpr float kFadeFraction = 0.4f;
// Screenshot pose.
constexpr float kScreenshotRotation = 5; // degrees

bool rightHandedSetting()
{
    // A missing setting counts as right-handed.
    const GameSettingsBool* setting = GameSettingsManager::sharedManager()->getSettings(GameSettingsTypeLeftHanded);
    return !(setting && setting->isEnabled());
}

float radians(float degrees)
{
    return degrees * std::numbers::pi_v<float> / 180;
}

} // namespace

DancingSymbolSpinner* DancingSymbolSpinner::create(LevelLayer* layer, int segments, const engine::Point& centre,
                                                   float radius, int z)
{
    auto* spinner = new DancingSymbolSpinner();
    if (!spinner->init(layer, segments, centre, radius, z)) {
        // The object is not in the autorelease pool yet, so this drops its one reference.
        spinner->release();
        return nullptr;
    }
    spinner->autorelease();
    return spinner;
}

// The observer added in init captures this, so it must be removed before the object goes.
DancingSymbolSpinner::~DancingSymbolSpinner()
{
    engine::NotificationCenter::getInstance()->removeObserver(this, kGameSettingsLeftHandedToggled);
}

bool DancingSymbolSpinner::init(LevelLayer* layer, int segments, const engine::Point& centre, float radius, int z)
{
    // Zero segments would mean a division by zero in segmentAngle_ and in wrap.
    if (!layer || segments <= 0 || radius < 0)
        return false;
    radius_ = radius;
    segments_ = segments;
    rightHanded_ = rightHandedSetting();
    // For twelve segments last is 11: appear is 11 - 2.2 cut to 8, and fade is 4.4 cut to 4.
    // Segment 8 lies low on the left and segment 4 low on the right, each four places from the
    // top, so the other hand only needs the two exchanged.
    const int last = segments - 1;
    const int appear = static_cast<int>(static_cast<float>(last) - kAppearFraction * static_cast<float>(last));
    const int fade = static_cast<int>(kFadeFraction * static_cast<float>(last));
    initialTargetIndex_ = targetIndex_ = 0;
    initialNewSymbolIndex_ = newSymbolIndex_ = rightHanded_ ? appear : fade;
    initialFadeIndex_ = fadeIndex_ = rightHanded_ ? fade : appear;

    wheel_ = engine::Node::create();
    stepTimer_ = engine::Node::create();
    if (!wheel_ || !stepTimer_)
        return false;
    wheel_->setPosition(centre);
    layer->addChild(wheel_, z);
    layer->addChild(stepTimer_, z);

    segmentAngle_ = 360.0f / static_cast<float>(segments);
    for (int i = 0; i < segments; ++i) {
        DancingSymbolSprite* base = DancingSymbolSprite::create(SymbolTypeClear, false);
        DancingSymbolSprite* symbol = DancingSymbolSprite::create(SymbolTypeClear, false);
        if (!base || !symbol)
            return false;
        base->setAnchorPoint({0.5f, 0.5f});
        base->setScale(kBaseScale);
        symbol->setAnchorPoint({0.5f, 0.5f});
        wheel_->addChild(base, z);
        base->addChild(symbol, z);
        baseSprites_.emplace_back(base);
        symbolSprites_.emplace_back(symbol);
    }
    layOut();

    // Registered last, so an init that fails earlier leaves no observer behind.
    engine::NotificationCenter::getInstance()->addObserver(
        this, kGameSettingsLeftHandedToggled, [this](engine::Ref* object) { leftHandSettingsChanged(object); });
    return true;
}

void DancingSymbolSpinner::layOut()
{
    for (int i = 0; i < segments_; ++i) {
        DancingSymbolSprite* base = baseSprites_[static_cast<std::size_t>(i)];
        DancingSymbolSprite* symbol = symbolSprites_[static_cast<std::size_t>(i)];
        // Segment 0 is at the top and the numbers run clockwise: with twelve segments and a radius
        // of 100, segment 3 has theta 0 and lies at (100, 0) in the wheel's own coordinates.
        const float theta = radians(90 - static_cast<float>(i) * segmentAngle_);
        resetSprite(base);
        base->setOpacity(255);
        base->setRotation(0);
        base->setPosition({radius_ * std::cos(theta), radius_ * std::sin(theta)});
        resetSprite(symbol);
        symbol->setOpacity(0);
        const engine::Size size = base->getContentSize();
        symbol->setPosition({size.width / 2, size.height / 2});
    }
    topPosition_ = baseSprites_.front()->getPosition();
}

int DancingSymbolSpinner::wrap(int index) const
{
    // The remainder of a negative number is negative in C++, hence the second step: with twelve
    // segments -1 stays -1, becomes 11 and ends as 11, while 12 ends as 0.
    return ((index % segments_) + segments_) % segments_;
}

DancingSymbolSprite* DancingSymbolSpinner::getSymbolSprite(int segment) const
{
    return segment >= 0 && segment < segments_ ? symbolSprites_[static_cast<std::size_t>(segment)].get() : nullptr;
}

DancingSymbolSprite* DancingSymbolSpinner::getBaseSprite(int segment) const
{
    return segment >= 0 && segment < segments_ ? baseSprites_[static_cast<std::size_t>(segment)].get() : nullptr;
}

DancingSymbolSprite* DancingSymbolSpinner::getTargetSprite() const
{
    return getSymbolSprite(targetIndex_);
}

// The indexes used here are those from before the turn, as incrementIndexes runs only half-way
// through the step. With twelve segments, the right hand and the target at 0, a symbol placed now
// at segment 8 becomes the target at the fourth half-step, this step's included: 11, 10, 9, 8.
float DancingSymbolSpinner::spin(float duration, float correction, std::function<void()> onStepEnd)
{
    setSpinActions(duration, correction, std::move(onStepEnd));
    if (clusterActive_ && cluster_) {
        const std::vector<float>& gaps = cluster_->getBeatGaps();
        const int index = cluster_->getCurrentSymbolIndex();
        // The gap is cut to a whole number, and the counter is back at 1 when a call that places a
        // symbol returns. With a gap of 2 the next call finds 1 and waits, and the one after finds
        // 2 and places. After a placement, gaps of 0 and 1 act alike, since a call places at most
        // one symbol.
        if (index >= 0 && static_cast<std::size_t>(index) < gaps.size() &&
            stepsSinceSymbol_ >= static_cast<int>(gaps[static_cast<std::size_t>(index)])) {
            placeSymbol();
            stepsSinceSymbol_ = 0;
            if (static_cast<std::size_t>(index) + 1 < gaps.size()) {
                cluster_->setCurrentSymbolIndex(index + 1);
            } else {
                // The index stays on the last entry, so the cluster must also be made inactive, or
                // that entry would be played again while the caller has yet to supply a new
                // cluster.
                needsNewCluster_ = true;
                clusterActive_ = false;
            }
        }
    }
    DancingSymbolSprite* fading = getSymbolSprite(fadeIndex_);
    if (fading && fading->getType() != SymbolTypeClear) {
        // The answer marks go at once, but the type and image stay until the fade ends and
        // changeToTarget clears them.
        fading->setPerfectHit(false);
        fading->setIsHit(false);
        fading->stopActionByTag(kFadeActionTag);
        engine::RefPtr<DancingSymbolSprite> held(fading);
        engine::Action* fade = engine::Sequence::create(
            engine::FadeTo::create(kSymbolFadeSeconds, 0),
            engine::CallFunc::create([held] { DancingSymbolSprite::changeToTarget(held.get()); }));
        fade->setTag(kFadeActionTag);
        fading->runAction(fade);
    }
    // Counts with or without an active cluster, so steps spent waiting for one count towards its
    // first gap.
    ++stepsSinceSymbol_;
    return lastStepSeconds_;
}

void DancingSymbolSpinner::setSpinActions(float duration, float correction, std::function<void()> onStepEnd)
{
    // The turn is kept as an absolute angle. With twelve segments the twelfth step to the right
    // reaches 360 and is stored as 0, so the step after it aims at 30 again.
    wheelRotation_ += rightHanded_ ? segmentAngle_ : -segmentAngle_;
    if (std::abs(wheelRotation_) >= 360)
        wheelRotation_ = 0;
    // However late the last step ended, this one lasts at least a frame.
    const float frame = engine::Director::getInstance()->getAnimationInterval();
    // A duration of 0.5 with a correction of 0.05 gives 0.45 seconds; a correction of 0.6 would
    // give a negative time and so falls back to one frame.
    const float seconds = std::max(duration - correction, frame);
    lastStepSeconds_ = seconds;

    // hasStoppedSpinning comes before onStepEnd, so if the caller starts the next step from there,
    // a pending mirror is already made and the wheel turns in the new direction.
    engine::Action* step = engine::Sequence::create(
        engine::EaseIn::create(engine::RotateTo::create(seconds, wheelRotation_), kEaseRate),
        engine::CallFunc::create([this] { hasStoppedSpinning(); }),
        engine::CallFunc::create([onStepEnd = std::move(onStepEnd)] {
            if (onStepEnd)
                onStepEnd();
        }));
    step->setTag(kStepActionTag);
    wheel_->runAction(step);
    // The symbols turn back as the wheel turns, so they stay upright.
    for (DancingSymbolSprite* base : baseSprites_)
        base->runAction(engine::EaseIn::create(engine::RotateTo::create(seconds, -wheelRotation_), kEaseRate));
    // This is the middle of the step in time, not in angle: because of the ease-in, the wheel has
    // turned less than half a segment by then.
    engine::Action* halfStep = engine::Sequence::create(engine::DelayTime::create(seconds * 0.5f),
                                                        engine::CallFunc::create([this] { incrementIndexes(); }));
    halfStep->setTag(kHalfStepActionTag);
    stepTimer_->runAction(halfStep);
}

void DancingSymbolSpinner::placeSymbol()
{
    SymbolType kind = SymbolTypeReload;
    // Six other symbols in a row bring the counter to 6; the seventh then skips the draw and keeps
    // the reload set above.
    if (symbolsSinceReload_ < kSymbolsBeforeForcedReload) {
        // Rounding maps the draw to the types 0 to 4: 0.3 gives 1.2 and so 1, the middle. The two
        // end types, left and reload, are each reached from a range half as wide as the others,
        // one eighth against one quarter.
        const long r = std::lround(drand48() * 4.0);
        if (r == SymbolTypeReload) {
            symbolsSinceReload_ = 0;
        } else {
            kind = static_cast<SymbolType>(r);
            ++symbolsSinceReload_;
        }
    } else {
        symbolsSinceReload_ = 0;
    }
    DancingSymbolSprite* symbol = getSymbolSprite(newSymbolIndex_);
    DancingSymbolSprite* base = getBaseSprite(newSymbolIndex_);
    if (!symbol || !base)
        return;
    // A fade-out still running on this sprite would end by clearing the new symbol.
    symbol->stopActionByTag(kFadeActionTag);
    symbol->changeSymbolImage(kind);
    symbol->setIsHit(false);
    symbol->setPerfectHit(false);
    symbol->setColor(kPlacedTint);
    base->setColor(kPlacedTint);
    engine::Action* fadeIn = engine::FadeTo::create(kSymbolFadeSeconds, 255);
    fadeIn->setTag(kFadeActionTag);
    symbol->runAction(fadeIn);
}

bool DancingSymbolSpinner::isSpinning() const
{
    const engine::Action* step = wheel_ ? wheel_->getActionByTag(kStepActionTag) : nullptr;
    // A step that is done but still attached to the wheel does not count as spinning.
    return step && !step->isDone();
}

// The cluster's own index is not touched, so placing starts wherever it stands. A cluster already
// played to its end stands on its last entry and needs its index set back before it is used again.
void DancingSymbolSpinner::setNewCluster(DancingSymbolCluster* cluster)
{
    cluster_ = cluster;
    needsNewCluster_ = false;
    clusterActive_ = cluster && !cluster->getBeatGaps().empty();
}

std::optional<SymbolHitType> DancingSymbolSpinner::judge(SymbolType kind, float crosshairX)
{
    DancingSymbolSprite* target = getTargetSprite();
    if (!target || target->getType() == SymbolTypeClear || target->getIsHit())
        return std::nullopt;
    SymbolHitType hit = SymbolHitWrong;
    // An answer of another kind is wrong at once, whatever its distance from the crosshair.
    if (kind == target->getType()) {
        const engine::Size size = target->getContentSize();
        const engine::Point left = target->convertToWorldSpace({0, size.height / 2});
        const engine::Point right = target->convertToWorldSpace({size.width, size.height / 2});
        // Measured between the side edges in world points, so the sprite's scale and the wheel's
        // turn are included. With a width of 40, an answer 1 point off gives 0.025 and is perfect,
        // 20 off gives 0.5 and is good, and 60 off gives 1.5 and is a miss.
        const float width = left.distance(right);
        if (width <= 0)
            return std::nullopt;
        const float x = target->convertToWorldSpace({size.width / 2, size.height / 2}).x;
        const float d = std::abs(crosshairX - x) / width;
        hit = d <= kPerfectWindow ? SymbolHitPerfect : d <= kGoodWindow ? SymbolHitGood : SymbolHitMiss;
    }
    if (hit == SymbolHitPerfect)
        target->setPerfectHit(true);
    // A miss leaves the target open, so the player can answer it again until the next half-step.
    if (hit != SymbolHitMiss)
        target->setIsHit(true);
    return hit;
}

// The old target is settled before the indexes move, because afterwards judge and getTargetSprite
// look at the next segment. didMiss_ stays raised until reset or setDidMissed lowers it.
void DancingSymbolSpinner::incrementIndexes()
{
    DancingSymbolSprite* target = getTargetSprite();
    if (target && target->getType() != SymbolTypeClear) {
        if (!target->getIsHit()) {
            didMiss_ = true;
        } else {
            ++symbolsHit_;
            target->setColor(kWhite);
            if (DancingSymbolSprite* base = getBaseSprite(targetIndex_))
                base->setColor(kWhite);
        }
    }
    // Segment numbers run clockwise, so on a wheel turning clockwise the next segment to reach the
    // top has the lower number: of twelve, 11 follows 0.
    const int delta = rightHanded_ ? -1 : 1;
    targetIndex_ = wrap(targetIndex_ + delta);
    newSymbolIndex_ = wrap(newSymbolIndex_ + delta);
    fadeIndex_ = wrap(fadeIndex_ + delta);
}

void DancingSymbolSpinner::hasStoppedSpinning()
{
    if (!mirrorPending_)
        return;
    mirrorPending_ = false;
    swapSprites();
}

void DancingSymbolSpinner::swapSprites()
{
    // Two toggles within one step leave the wheel as it was.
    const bool rightHanded = rightHandedSetting();
    if (rightHanded == rightHanded_)
        return;
    rightHanded_ = rightHanded;
    // With twelve segments and the target at 0, this exchanges 11 with 1, 10 with 2 and so on to 7
    // with 5. The target and segment 6 opposite it lie on the mirror line and stay.
    for (int k = 1; k < segments_ / 2; ++k) {
        const auto a = static_cast<std::size_t>(wrap(targetIndex_ - k));
        const auto b = static_cast<std::size_t>(wrap(targetIndex_ + k));
        const engine::Point position = baseSprites_[a]->getPosition();
        baseSprites_[a]->setPosition(baseSprites_[b]->getPosition());
        baseSprites_[b]->setPosition(position);
        // Positions and entries are both exchanged, so a number keeps its place on the circle
        // while the sprites change sides. Bases and symbols must be swapped together, as one index
        // serves both vectors.
        std::swap(baseSprites_[a], baseSprites_[b]);
        std::swap(symbolSprites_[a], symbolSprites_[b]);
    }
    // Symbols now appear on the side where they used to fade. The initial pair follows, so that a
    // full reset also starts with the current hand.
    std::swap(newSymbolIndex_, fadeIndex_);
    std::swap(initialNewSymbolIndex_, initialFadeIndex_);
}

void DancingSymbolSpinner::leftHandSettingsChanged(engine::Ref*)
{
    // During a step the target is not at the top, and mirroring about it would use a slanted line,
    // so the swap waits for hasStoppedSpinning.
    if (isSpinning())
        mirrorPending_ = true;
    else
        swapSprites();
}

// Opacity is left to the callers, because bases go back to 255 and symbols to 0.
void DancingSymbolSpinner::resetSprite(DancingSymbolSprite* sprite)
{
    if (!sprite)
        return;
    sprite->stopActionByTag(kFadeActionTag);
    sprite->changeSymbolImage(SymbolTypeClear);
    sprite->setColor(kWhite);
    sprite->setVisible(true);
    sprite->setIsHit(false);
    sprite->setPerfectHit(false);
}

// A partial reset leaves the turn and the three indexes alone, so a step in progress runs on.
// Either kind makes the spinner ask for a new cluster.
void DancingSymbolSpinner::reset(bool full)
{
    if (full) {
        targetIndex_ = initialTargetIndex_;
        newSymbolIndex_ = initialNewSymbolIndex_;
        fadeIndex_ = initialFadeIndex_;
        stepsSinceSymbol_ = 0;
        symbolsSinceReload_ = 0;
        wheelRotation_ = 0;
        segmentAngle_ = 360.0f / static_cast<float>(segments_);
        mirrorPending_ = false;
        // Stopping the wheel and the timer drops the rest of the step: neither its half-step nor
        // the caller's onStepEnd will come, so spin has to be called anew.
        wheel_->stopAllActions();
        wheel_->setRotation(0);
        stepTimer_->stopAllActions();
        for (DancingSymbolSprite* base : baseSprites_)
            base->stopAllActions();
        layOut();
    } else {
        for (DancingSymbolSprite* base : baseSprites_) {
            resetSprite(base);
            base->setOpacity(255);
        }
        for (DancingSymbolSprite* symbol : symbolSprites_) {
            resetSprite(symbol);
            symbol->setOpacity(0);
        }
    }
    symbolsHit_ = 0;
    clusterActive_ = false;
    needsNewCluster_ = true;
    didMiss_ = false;
}

// Only the opacity goes; types and answer marks stay until a reset. Stopping an older fade-out
// also drops its closing call to changeToTarget.
void DancingSymbolSpinner::endLevelTransition()
{
    for (DancingSymbolSprite* symbol : symbolSprites_) {
        symbol->stopActionByTag(kFadeActionTag);
        symbol->setColor(kWhite);
        engine::Action* fade = engine::FadeTo::create(kSymbolFadeSeconds, 0);
        fade->setTag(kFadeActionTag);
        symbol->runAction(fade);
    }
    for (DancingSymbolSprite* base : baseSprites_)
        base->setColor(kWhite);
}

void DancingSymbolSpinner::setupScreenshot()
{
    wheel_->stopAllActions();
    wheel_->setRotation(kScreenshotRotation);
    if (DancingSymbolSprite* base = getBaseSprite(targetIndex_))
        base->setColor(kPlacedTint);
    // With twelve segments these are 11 and 9, one and three places before the top on the left.
    // With fewer than three segments the second number is negative, finds no sprite and is
    // skipped.
    const std::pair<int, SymbolType> poses[] = {{segments_ - 1, SymbolTypeLeft}, {segments_ - 3, SymbolTypeRight}};
    for (const auto& [segment, type] : poses) {
        DancingSymbolSprite* symbol = getSymbolSprite(segment);
        DancingSymbolSprite* base = getBaseSprite(segment);
        if (!symbol || !base)
            continue;
        symbol->stopActionByTag(kFadeActionTag);
        symbol->changeSymbolImage(type);
        symbol->setOpacity(255);
        symbol->setColor(kPlacedTint);
        base->setColor(kPlacedTint);
        base->stopAllActions();
        // Turned back by the wheel's angle, so that the posed segment stands upright.
        base->setRotation(-kScreenshotRotation);
    }
}

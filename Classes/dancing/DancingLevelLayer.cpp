/*
 * Runs the rhythm game's playing field: the turning wheel of symbols, the crosshair they pass,
 * four pads and the cowboy. Each wheel step starts the next through a callback and corrects for
 * its own lateness, which keeps the wheel with the music. A shot is mapped to a region, judged by
 * the spinner against the crosshair, and turned into a reaction or a death that the delegate is
 * told of. Two flags steer it all: cowboyKilled_ ends judging and spinning, and waitForNextLevel_
 * holds shots and new symbols back between stages. Two cowboy sprites share one spot, and
 * switching their visibility changes from dance to reaction.
 */
#include "dancing/DancingLevelLayer.h"

#include "dancing/DancingCowboy.h"
#include "dancing/DancingLevelLayerDelegate.h"
#include "dancing/DancingSymbolSpinner.h"
#include "dancing/DancingSymbolSprite.h"
#include "platform/AudioPlayer.h"
#include "sprites/AnimatedSprite.h"
#include "sprites/Animation.h"
#include "sprites/ColouredNode.h"
#include "sprites/Scenery.h"
#include "widgets/RoundButton.h"

#include "engine/base/Color4F.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/time/CallFunc.h"
#include "engine/time/DelayTime.h"
#include "engine/time/FadeIn.h"
#include "engine/time/FadeOut.h"
#include "engine/time/Sequence.h"

#include <algorithm>

namespace {

// The design width the layout's sizes are given for.
constexpr float kDesignWidth = 1536;
const engine::Color4F kFloorColor{0.964706f, 0.964706f, 0.964706f, 1.0f};
constexpr float kFloorHeight = 20;
// The cowboy stands this far below two thirds of the height; the wheel's
// centre is this far above him.
constexpr float kCowboyDrop = 26;
constexpr float kCowboyScale = 0.7f;
constexpr float kDyingScale = 1.0f;
constexpr engine::Color3B kPadColor{250, 250, 250};
// Pads stand this far from the wheel's centre, times the layout scale.
constexpr float kPadDistance = 275;
constexpr int kWheelSegments = 12;
constexpr float kCrosshairScale = 0.5f;
constexpr float kIconScale = 0.5f;
constexpr float kPadFlashInSeconds = 0.25f;
constexpr float kPadFlashOutSeconds = 1.5f;
constexpr float kPadsFadeSeconds = 1.25f;
constexpr float kMusicTempo = 120; // beats a minute

// Where a shot's mark lands near the dancing cowboy, by region: x and y
// ranges of the offset from his position, in points.
struct MarkRange {
    float x0, x1, y0, y1;
};
// Indexed by the region's SymbolType value, so the rows must stay in the order left, middle,
// right, hat.
constexpr MarkRange kMarkRanges[] = {
    {-50, -10, -80, -80}, // left
    {-30, 50, -80, -50},  // middle
    {10, 50, -80, -80},   // right
    {-35, 35, 100, 130},  // hat
};

// Screenshot staging.
constexpr float kScreenshotMargin = 80;
constexpr float kScreenshotFreezeSeconds = 5 / kAnimationDefaultFPS;
const engine::Point kScreenshotHoleOffset{-12, 130};

// Stops a sprite's animation in mid-play by setting its speed to 0. The action runs on the sprite
// itself, so the raw pointer in the callback belongs to the node that is running it.
void freezeAfter(AnimatedSprite* sprite, float seconds)
{
    sprite->runAction(engine::Sequence::create(engine::DelayTime::create(seconds),
                                               engine::CallFunc::create([sprite] { sprite->setPlaybackSpeed(0); })));
}

} // namespace

DancingLevelLayer* DancingLevelLayer::create(const engine::Color4B& color)
{
    auto* layer = new DancingLevelLayer();
    if (!layer->initWithColor(color)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

DancingLevelLayer::~DancingLevelLayer()
{
    // Pairs with the two preloads at the end of initWithColor().
    AnimatedSprite::unloadAnimation(kPerfectIcon);
    AnimatedSprite::unloadAnimation(kGoodIcon);
}

void DancingLevelLayer::setDodgingCowboy(DancingCowboy* cowboy)
{
    dodgingCowboy_ = cowboy;
}

void DancingLevelLayer::setDancingCowboy(DancingCowboy* cowboy)
{
    dancingCowboy_ = cowboy;
}

void DancingLevelLayer::setDelegate(LevelLayerDelegate* delegate)
{
    ShootingLevelLayer::setDelegate(delegate);
    // The cast gives null for a delegate that is not a dancing one, which is why each use of
    // delegate_ tests it first.
    delegate_ = dynamic_cast<DancingLevelLayerDelegate*>(delegate);
}

void DancingLevelLayer::setDelegate(DancingLevelLayerDelegate* delegate)
{
    // The cast selects the overload taking the base type; without it this method would call itself
    // forever.
    setDelegate(static_cast<LevelLayerDelegate*>(delegate));
}

double DancingLevelLayer::now()
{
    return engine::Director::getInstance()->getTotalTime();
}

bool DancingLevelLayer::initWithColor(const engine::Color4B& color)
{
    if (!ShootingLevelLayer::initWithColor(color))
        return false;
    const engine::Size size = getContentSize();
    const float w = size.width, h = size.height;
    // Scales the layout from its design width: a layer 768 wide gives 0.5, and the pads then stand
    // 137.5 from the centre instead of 275.
    const float k = w / kDesignWidth;
    stepsPerSecond_ = kStepsPerSecond;

    ColouredNode* floor = ColouredNode::create(kFloorColor);
    dodgingCowboy_ = DancingCowboy::create();
    dancingCowboy_ = DancingCowboy::create();
    // A false return from here or any later check makes create() delete the layer and return null.
    if (!floor || !dodgingCowboy_ || !dancingCowboy_)
        return false;
    floor->setContentSize({w, kFloorHeight});
    floor->setAnchorPoint({0.5f, 0});
    floor->setPosition({w / 2, h / 3});
    addChild(floor, kPlayZOrder);
    // Above the floor strip; the scores cover, which hides the labels until
    // the first game, shows the same scenery rather than a blank field.
    Scenery::add(getBackground(), kSceneryImage, {0, h / 3}, {w, h * 2 / 3});
    Scenery::add(getScoresCover(), kSceneryImage, {0, 0}, {w, h * 2 / 3});

    const engine::Point p(w / 2, h * 2 / 3 - kCowboyDrop);
    // Both cowboys get the same place, anchor and scale, so that switching between them looks like
    // one figure changing its move.
    for (DancingCowboy* cowboy : {dancingCowboy_.get(), dodgingCowboy_.get()}) {
        cowboy->setPosition(p);
        cowboy->setAnchorPoint({0.5f, 0.5f});
        cowboy->setScale(kCowboyScale);
        addChild(cowboy, kPlayZOrder);
    }
    dodgingCowboy_->setVisible(false);
    dancingCowboy_->playReadyLoop();

    const engine::Point centre = p + engine::Point(0, kCowboyDrop);
    const float d = kPadDistance * k;
    // Indexed by kind like the pads: left, below the centre for the middle, right, and above for
    // the hat.
    const engine::Point padOffsets[] = {{-d, 0}, {0, -d}, {d, 0}, {0, d}};
    for (int kind = SymbolTypeLeft; kind <= SymbolTypeHat; ++kind) {
        DancingSymbolSprite* pad = DancingSymbolSprite::create(static_cast<SymbolType>(kind), true);
        if (!pad)
            return false;
        pad->setAnchorPoint({0.5f, 0.5f});
        pad->setColor(kPadColor);
        pad->setScale(k);
        pad->setPosition(centre + padOffsets[kind]);
        addChild(pad, kPadZOrder);
        pads_[static_cast<std::size_t>(kind)] = pad;
    }

    // The wheel's rim runs halfway between a pad's outer edge and the layer's edge, and the
    // tighter of the right and top sides decides. With a width of 800, a centre at 400 and a right
    // pad ending at 600, the sideways radius is 700 - 400 = 300. The pads must therefore be placed
    // and scaled before this.
    const float radius = std::min((w + pads_[SymbolTypeRight]->getBoundingBox().maxX()) * 0.5f - p.x,
                                  (h + pads_[SymbolTypeHat]->getBoundingBox().maxY()) * 0.5f - centre.y);
    spinner_ = DancingSymbolSpinner::create(this, kWheelSegments, centre, radius, kPlayZOrder);
    if (!spinner_)
        return false;

    crosshair_ = DancingSymbolSprite::create(SymbolTypeClear, false);
    engine::Sprite* mark = engine::Sprite::create(kCrosshairImage);
    if (!crosshair_ || !mark)
        return false;
    crosshair_->setScale(kCrosshairScale);
    const engine::Size box = crosshair_->getContentSize();
    mark->setPosition({box.width / 2, box.height / 2});
    crosshair_->addChild(mark);
    // The top of the wheel is given in the wheel's own space, so it goes through world space to
    // reach the layer's, where the crosshair is placed.
    crosshair_->setPosition(convertToNodeSpace(spinner_->getWheel()->convertToWorldSpace(spinner_->getTopPosition())));
    addChild(crosshair_, kPlayZOrder);

    AnimatedSprite::preloadAnimation(kPerfectIcon);
    AnimatedSprite::preloadAnimation(kGoodIcon);
    scheduleUpdate();
    return true;
}

DancingSymbolSprite* DancingLevelLayer::getPad(SymbolType kind) const
{
    // Reload, missed and clear have no pad and give null, which handlePadTap() accepts.
    return kind >= SymbolTypeLeft && kind <= SymbolTypeHat ? pads_[static_cast<std::size_t>(kind)].get() : nullptr;
}

void DancingLevelLayer::restart()
{
    ShootingLevelLayer::restart();
    for (DancingSymbolSprite* pad : pads_) {
        pad->stopAllActions();
        pad->setOpacity(255);
        pad->setVisible(true);
    }
    // Drops a stage change still waiting on its delay, which would otherwise break into the new
    // game.
    stopAllActions();
    scheduleUpdate();
    dodgingCowboy_->stopAllActions();
    dancingCowboy_->stopAllActions();
    cowboyKilled_ = false;
    hatHitCount_ = 0;
    deathType_ = SymbolTypeMissed;
    switchToDancing();
    dancingCowboy_->setScale(kCowboyScale);
    dancingCowboy_->playReadyLoop();
    spinner_->reset(true);
    lastStepDuration_ = 0;
    // Makes the next step skip the lateness correction, as the last step of the old game says
    // nothing about this one.
    firstStep_ = true;
    waitForNextLevel_ = false;
}

void DancingLevelLayer::gameStarted()
{
    ShootingLevelLayer::gameStarted();
    startGame();
}

void DancingLevelLayer::startGame()
{
    waitForNextLevel_ = false;
    switchToDancing();
    dancingCowboy_->setScale(kCowboyScale);
    // Between stages the wheel, the music and the dance go on: the dance
    // starts with the first step, so restarting it later would put it off
    // the beat.
    if (!spinner_->isSpinning())
        dancingCowboy_->playDanceLoop(kMusicTempo);
    if (delegate_)
        delegate_->playMusic();
    gameStartTime_ = now();
    startSpinning();
}

// Starts one wheel step and passes itself as the callback for its end, so the steps form a chain.
// The chain stops when the cowboy is dead, and the isSpinning() test keeps a second chain from
// starting beside a running one.
void DancingLevelLayer::startSpinning()
{
    if (cowboyKilled_ || spinner_->isSpinning())
        return;
    const float interval = 1.0f / static_cast<float>(stepsPerSecond_);
    // Taken even on a first step, so a pause before it is not kept for later.
    const float paused = delegate_ ? delegate_->getPausedDelay() : 0;
    const double time = now();
    float correction = 0;
    if (firstStep_)
        firstStep_ = false;
    else
        correction = static_cast<float>(time - lastStepTime_) - lastStepDuration_ - paused;
    if (delegate_ && !delegate_->getNeedsToResume())
        AudioPlayer::sharedPlayer()->resumeBackgroundMusic();
    // No cluster is taken while waiting between stages, so the wheel then turns without new
    // symbols.
    if (delegate_ && spinner_->needNewCluster() && !waitForNextLevel_)
        spinner_->setNewCluster(delegate_->getLevelCluster());
    lastStepDuration_ = spinner_->spin(interval, correction, [this] { startSpinning(); });
    // Keeps the time read before the work above, so that the time this work took shows up as
    // lateness in the next step.
    lastStepTime_ = time;
}

void DancingLevelLayer::update(float dt)
{
    ShootingLevelLayer::update(dt);
    if (spinner_->getDidMissed()) {
        // Cleared even when the cowboy is already dead, so that an old miss is not acted on in a
        // later frame.
        spinner_->setDidMissed(false);
        if (!cowboyKilled_) {
            killCowboy(SymbolTypeMissed);
            if (delegate_)
                delegate_->symbolPressed(SymbolHitMiss, false);
        }
    }
    // A dead cowboy's answers no longer count towards the next stage.
    if (!cowboyKilled_ && delegate_)
        delegate_->checkNextLevelReached(spinner_->getSymbolsHit());
}

// Tells the region by which side of each diagonal the point lies on. The lines have no ends here,
// so points in the lower third are sorted too.
SymbolType DancingLevelLayer::regionAt(const engine::Point& point) const
{
    // The upper two thirds cut by their two diagonals into four triangles.
    const engine::Size size = getContentSize();
    const engine::Point a(size.width, size.height / 3), b(0, size.height);
    const engine::Point c(0, size.height / 3), d(size.width, size.height);
    // Cross products: e is negative below the falling diagonal, f negative above the rising one.
    // In a 300 by 300 layer the point (150, 250) gives e = 15000 and f = -15000, which is the hat.
    const float e = (point.x - a.x) * (b.y - a.y) - (point.y - a.y) * (b.x - a.x);
    const float f = (point.x - c.x) * (d.y - c.y) - (point.y - c.y) * (d.x - c.x);
    if (f < 0 && e < 0)
        return SymbolTypeLeft;
    if (f < 0 && e > 0)
        return SymbolTypeHat;
    if (f > 0 && e < 0)
        return SymbolTypeMiddle;
    // Takes what is right of both diagonals, and also any point exactly on one of them.
    return SymbolTypeRight;
}

void DancingLevelLayer::pointShot(const engine::Point& point)
{
    if (waitForNextLevel_)
        return;
    const SymbolType kind = regionAt(point);
    if (kind == SymbolTypeHat)
        ++hatHitCount_;
    // Judging comes before the mark is drawn, because it can set cowboyKilled_: the shot that
    // kills already leaves blood and not a hole.
    handleSymbolTap(kind, true);
    handlePadTap(getPad(kind));

    const MarkRange& range = kMarkRanges[kind];
    // A random spot within the region's range. For the left foot x falls between -50 and -10 while
    // y is fixed at -80, since both its ends are equal.
    const float x = range.x0 + static_cast<float>(drand48()) * (range.x1 - range.x0);
    const float y = range.y0 + static_cast<float>(drand48()) * (range.y1 - range.y0);
    const engine::Point mark =
        dancingCowboy_->getParent()->convertToWorldSpace(dancingCowboy_->getPosition() + engine::Point(x, y));
    if (cowboyKilled_)
        addBloodSplat(mark);
    else
        addBulletHole(mark);
}

void DancingLevelLayer::addBulletHole(const engine::Point& point)
{
    AnimatedSprite* hole = makeBulletHole(point);
    if (!hole)
        return;
    // Lifts the hole to the pads' level.
    reorderChild(hole, kPadZOrder);
    hole->runAction(engine::Sequence::create(engine::FadeOut::create(kHoleFadeSeconds),
                                             engine::CallFunc::create([this, hole] { removeBulletHole(hole); })));
}

void DancingLevelLayer::handleSymbolTap(SymbolType kind, bool shot)
{
    if (cowboyKilled_)
        return;
    const float crosshairX = convertToWorldSpace(crosshair_->getPosition()).x;
    // Read before judging, so that the sprite hidden below is the one that was the target when the
    // answer came.
    DancingSymbolSprite* target = spinner_->getTargetSprite();
    const std::optional<SymbolHitType> hit = spinner_->judge(kind, crosshairX);
    // Without a verdict or a target the tap counts for nothing: no reaction, no death and no word
    // to the delegate.
    if (!hit || !target)
        return;
    switch (*hit) {
    case SymbolHitPerfect:
    case SymbolHitGood:
        showIcon(*hit == SymbolHitPerfect ? kPerfectIcon : kGoodIcon);
        target->setOpacity(0);
        break;
    case SymbolHitMiss:
        // A mistimed answer dies the missed death, while a wrong symbol dies by the kind the
        // player chose.
        killCowboy(SymbolTypeMissed);
        break;
    case SymbolHitWrong:
        killCowboy(kind);
        break;
    }
    // Returns at once if the switch has just killed the cowboy, so a reaction never covers the
    // death.
    playDancingCowboyAnimation(kind);
    if (delegate_)
        delegate_->symbolPressed(*hit, shot);
}

void DancingLevelLayer::showIcon(const char* animation)
{
    AnimatedSprite* icon = AnimatedSprite::create();
    if (!icon)
        return;
    icon->setPosition(crosshair_->getPosition());
    icon->setScale(kIconScale);
    addChild(icon, kPadZOrder);
    // The icon takes itself off the layer when its animation ends, so nothing else has to keep
    // track of it.
    icon->playAnimation(animation, false, false, kAnimationDefaultFPS, nullptr,
                        [icon](engine::Ref*) { icon->removeFromParent(); });
}

void DancingLevelLayer::handlePadTap(DancingSymbolSprite* pad)
{
    // Pads flash only in the stage where they fade away; elsewhere a tap leaves them as they are.
    if (!pad || !delegate_ || !delegate_->isFadeAwayStage() || waitForNextLevel_)
        return;
    // A second tap during the 1.75 s flash starts it over instead of running two fades on one pad.
    pad->stopAllActions();
    pad->runAction(engine::Sequence::create(engine::FadeIn::create(kPadFlashInSeconds),
                                            engine::FadeOut::create(kPadFlashOutSeconds)));
}

void DancingLevelLayer::handleReloadHit()
{
    if (waitForNextLevel_) {
        // A reload skips the wait between stages.
        stopAllActions();
        nextLevelExitTransition();
        return;
    }
    handleSymbolTap(SymbolTypeReload, false);
}

// The first death wins, and later calls return at once. A stage change still pending is dropped,
// so it cannot start play again for a dead cowboy. The delegate hears twice: here as the death
// starts, and from cowboyKilled() when its animation has ended.
void DancingLevelLayer::killCowboy(SymbolType kind)
{
    if (cowboyKilled_)
        return;
    stopAllActions();
    // The death plays on the dancing sprite, so a reaction in progress has to give way to it.
    switchToDancing();
    dancingCowboy_->setScale(kDyingScale);
    dancingCowboy_->playDeathAnimation(kind, nullptr, [this](engine::Ref*) { cowboyKilled(); }, nullptr);
    deathType_ = kind;
    cowboyKilled_ = true;
    if (delegate_)
        delegate_->cowboyKillStarted();
}

void DancingLevelLayer::cowboyKilled()
{
    if (delegate_)
        delegate_->cowboyKilled();
}

// Plays the reaction on the second sprite and shows the dancer again when it ends. The dance loop
// is only hidden meanwhile and not restarted, so it does not lose the beat.
void DancingLevelLayer::playDancingCowboyAnimation(SymbolType kind)
{
    if (cowboyKilled_)
        return;
    using Reaction = void (DancingCowboy::*)(float, engine::Ref*, AnimationCallback, engine::Ref*);
    // The cowboy jumps away from the foot that is shot at.
    static constexpr Reaction kReactions[] = {
        &DancingCowboy::playRightFootShot, &DancingCowboy::playBetweenLegsShot, &DancingCowboy::playLeftFootShot,
        &DancingCowboy::playHeadShot, &DancingCowboy::playReload,
    };
    // Missed and clear have no entry in the table, which is indexed by the kind's value from left
    // to reload.
    if (kind < SymbolTypeLeft || kind > SymbolTypeReload)
        return;
    const Reaction reaction = kReactions[static_cast<std::size_t>(kind)];
    DancingCowboy* cowboy = dodgingCowboy_;
    // Ends a reaction still running from a quick earlier answer, before the new one starts.
    cowboy->stopAllActions();
    switchToDodging();
    (cowboy->*reaction)(kMusicTempo, nullptr, [this](engine::Ref*) { switchToDancing(); }, nullptr);
}

void DancingLevelLayer::switchToDancing()
{
    dancingCowboy_->setVisible(true);
    dodgingCowboy_->setVisible(false);
}

void DancingLevelLayer::switchToDodging()
{
    dodgingCowboy_->setVisible(true);
    dancingCowboy_->setVisible(false);
}

void DancingLevelLayer::resetForNextLevel()
{
    // The wheel keeps turning on its own clock between stages, so the beat
    // stays with the music.
    scheduleUpdate();
    dodgingCowboy_->stopAllActions();
    switchToDancing();
    // From here until the exit transition shots are ignored and a reload means skipping the wait.
    waitForNextLevel_ = true;
    nextLevelEnterTransition();
    spinner_->reset(false);
}

void DancingLevelLayer::nextLevelEnterTransition()
{
    spinner_->endLevelTransition();
    // Runs on the layer, so stopAllActions() in restart(), killCowboy() or handleReloadHit()
    // cancels it.
    runAction(engine::Sequence::create(engine::DelayTime::create(kNextLevelDelay),
                                       engine::CallFunc::create([this] { nextLevelExitTransition(); })));
}

void DancingLevelLayer::nextLevelExitTransition()
{
    // Must be cleared before startGame(), or the wheel would go on without taking a cluster for
    // the new stage.
    waitForNextLevel_ = false;
    hideReloadIndicator();
    if (delegate_ && (delegate_->isFadeAwayStage() || delegate_->isInvisibleStage())) {
        for (DancingSymbolSprite* pad : pads_) {
            // A flash left over from the last stage would compete with this fade for the pad's
            // opacity.
            pad->stopAllActions();
            pad->setVisible(true);
            pad->runAction(engine::FadeOut::create(kPadsFadeSeconds));
        }
    }
    spinner_->reset(false);
    // With the wheel still turning this leaves the dance alone and starts no second chain of
    // steps; the running chain picks up the new stage's cluster.
    startGame();
}

void DancingLevelLayer::setupScreenshot()
{
    clearAllNodes();
    hideReloadIndicator();
    getPauseButton()->setPosition({getContentSize().width - kScreenshotMargin, kScreenshotMargin});
    getChamberHolder()->setRotation(0);
    switchToDodging();
    // Without a callback nothing switches back to the dancer, so the hat flip stays in view once
    // frozen.
    dodgingCowboy_->playHeadShot(kMusicTempo, nullptr, {}, nullptr);
    freezeAfter(dodgingCowboy_, kScreenshotFreezeSeconds);
    spinner_->setupScreenshot();
    // Calls makeBulletHole() directly, since addBulletHole() would also fade the hole out and
    // remove it.
    if (AnimatedSprite* hole = makeBulletHole(convertToWorldSpace(dodgingCowboy_->getPosition() + kScreenshotHoleOffset))) {
        reorderChild(hole, kPadZOrder);
        freezeAfter(hole, kScreenshotFreezeSeconds);
    }
    if (AnimatedSprite* icon = AnimatedSprite::create()) {
        icon->setPosition(crosshair_->getPosition());
        icon->setScale(kIconScale);
        addChild(icon, kPadZOrder);
        // Unlike showIcon() this gives no callback, so the icon is not removed and can be frozen.
        icon->playAnimation(kPerfectIcon, false, false, kAnimationDefaultFPS);
        freezeAfter(icon, kScreenshotFreezeSeconds);
    }
}

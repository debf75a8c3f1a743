/*
 * Runs the play of a side-scrolling jumping game, from the gate's opening to the rider's death.
 * The rider stays near one x while the course scrolls left under him, so x velocities of the
 * course are negative and the distance run is the course's negated x. restart clears the last game
 * and builds the first ledge, openGate times the start, and startSchedules turns on two callbacks:
 * update moves everything and resolves contacts, and surfaceUpdate drops passed pieces and adds
 * ledges ahead. Contacts branch into landing, head bump, side hit, obstacle hit or barrel launch,
 * and results go to the delegate. Generator and physics share lastSurface_ and courseVelocity_.
 */
#include "hobbyhorse/HobbyHorseLevelLayer.h"

#include "hobbyhorse/Blink.h"
#include "hobbyhorse/CowboyOnHorseSprite.h"
#include "hobbyhorse/DynamiteBonusIndicator.h"
#include "hobbyhorse/HobbyHorseLevelLayerDelegate.h"
#include "hobbyhorse/HobbyHorseRandom.h"
#include "hobbyhorse/ObstacleNode.h"
#include "hobbyhorse/SurfaceNode.h"
#include "hobbyhorse/TunnelNode.h"
#include "hobbyhorse/TunnelSupportNode.h"
#include "hobbyhorse/VultureNode.h"
#include "model/GameScore.h"
#include "model/GameSettingsBool.h"
#include "model/GameSettingsLeftHanded.h"
#include "model/GameSettingsManager.h"
#include "model/HobbyHorseLevel.h"
#include "platform/AudioPlayer.h"
#include "platform/Localization.h"
#include "sprites/AnimatedSprite.h"
#include "sprites/Animation.h"
#include "sprites/ColouredNode.h"
#include "sprites/PhysicsNode.h"
#include "sprites/PhysicsSprite.h"
#include "widgets/AlertLabel.h"
#include "widgets/MenuFont.h"
#include "widgets/RoundButton.h"

#include "engine/io/NotificationCenter.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/render/DrawNode.h"
#include "engine/time/ActionTween.h"
#include "engine/time/CallFunc.h"
#include "engine/time/DelayTime.h"
#include "engine/time/EaseIn.h"
#include "engine/time/EaseInOut.h"
#include "engine/time/EaseOut.h"
#include "engine/time/MoveBy.h"
#include "engine/time/RepeatForever.h"
#include "engine/time/ScaleTo.h"
#include "engine/time/Sequence.h"
#include "engine/scene/Director.h"
#include "engine/time/Scheduler.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// The callbacks are scheduled under names so that one can be stopped alone: stop ends the ledge
// generator by its key and leaves update running.
constexpr char kSurfaceUpdateKey[] = "HobbyHorseLevelLayer.surfaceUpdate";
constexpr char kStartAnimationKey[] = "HobbyHorseLevelLayer.startAnimation";
constexpr char kStartSchedulesKey[] = "HobbyHorseLevelLayer.startSchedules";

constexpr char kGateSound[] = "Hoofwhirl/HH-Gate_open_d";
constexpr char kGateAnimation[] = "HobbyHorseJumping/Gate";
constexpr char kAlertImage[] = "Hoofwhirl/Alert.png";
constexpr char kRipSound[] = "Hoofwhirl/TWK-HH-RIP Church bell gong";
constexpr char kLandingSparkleAnimation[] = "HobbyHorseJumping/landing sparkle";

// Seconds from the gate's opening to the rider's start and to the play.
constexpr float kStartAnimationDelay = 4 / kAnimationDefaultFPS;
constexpr float kStartSchedulesDelay = 7 / kAnimationDefaultFPS;

// Points every ledge reaches below its top (and so below the screen).
constexpr float kLedgeDepth = 200;
// The largest change of height from one ledge to the next.
constexpr float kHeightStep = 200;
// Share of the course's displacement the backdrop moves by.
constexpr float kBackgroundParallax = 0.05f;
constexpr float kScoreFontSize = 20;
constexpr engine::Color3B kScoreColor{129, 129, 129};
constexpr float kScreenMargin = 60;
constexpr unsigned kBonusBlocks = 5;
constexpr engine::Color3B kBackgroundTint{253, 253, 253};
constexpr engine::Color3B kCloudTint{250, 250, 250};
const engine::Color4F kShadowColor{224 / 255.0f, 224 / 255.0f, 224 / 255.0f, 1};
const engine::Color4F kTunnelInteriorColor{185 / 255.0f, 185 / 255.0f, 185 / 255.0f, 1};
const engine::Color4F kFloorShadeColor{0, 0, 0, 0.1f};
constexpr float kTunnelSupportWidth = 450;
// Centre to centre, so neighbours 450 wide stand 100 apart. Three of them span 2 * 550 + 450 =
// 1550 points, which fits the narrowest tunnel of 1850 made in createNextSurface.
constexpr float kTunnelSupportSpacing = 550;
constexpr float kVultureScale = 0.75f;
constexpr float kAlertWidthShare = 0.9f;
constexpr float kAlertHeightShare = 0.95f;
constexpr float kAlertSeconds = 1;
constexpr float kAlertDrift = 30;
constexpr float kWarningBlinkSeconds = 1;
constexpr unsigned kWarningBlinks = 2;

// Loaded together in initWithColor and unloaded together in the destructor. The names are written
// out again in the sound constants further down, so a sound added or renamed there has to be
// changed here as well to be loaded ahead of play.
const std::vector<std::string> kLayerSounds = {
    kGateSound,
    "Hoofwhirl/TWK_HH-Barrel explosion new",
    "Hoofwhirl/HH-Barrel_bang-2",
    "Hoofwhirl/HH-Barrel_bang-4",
    "Hoofwhirl/HH-Barrel_bang-6",
    "Hoofwhirl/HH-Barrel_bang-7",
    "Hoofwhirl/HH-Barrel_wind_whoosh-1",
    "Hoofwhirl/HH-Barrel_wind_whoosh-2",
    "Hoofwhirl/HH-Barrel_wind_whoosh-3",
    "Hoofwhirl/HH-Barrel_wind_whoosh-7",
    "Hoofwhirl/Barrel jump landing impact",
    "Hoofwhirl/TWK_HH- Big Canyon Leap Voice",
    "Hoofwhirl/TWK_HH- Big Canyon Leap - Wind fx",
    "TWK HH Cowboy Voices (higher Pitched)/TWK_HH-Cowboy perfect landing yee haw",
    "TWK HH Cowboy Voices (higher Pitched)/TWK_HH-Cowboy jump effort 1k",
    "TWK HH Cowboy Voices (higher Pitched)/TWK_HH-Cowboy landing 1a",
    "Hoofwhirl/TWK_HH-Cowboy voice heavy edge impact combo",
    "TWK HH Cowboy Voices (higher Pitched)/TWK_HH-Cowboy voice impact heavy",
    "Hoofwhirl/TWK_HH- Fence impact",
    "Hoofwhirl/TWK_HH-impact fall 1e",
    "TWK HH Cowboy Voices (higher Pitched)/TWK_HH-Cowboy voice canyon fail fall",
    "Hoofwhirl/tunnel hit",
    "Hoofwhirl/TWK_HH-Cowboy voice canyon fall impact combo",
    kRipSound,
};

// A setting that cannot be found counts as right-handed.
bool leftHanded()
{
    const GameSettingsBool* setting = GameSettingsManager::sharedManager()->getSettings(GameSettingsTypeLeftHanded);
    return setting && setting->isEnabled();
}

// The format must take one unsigned number: "Hoofwhirl/cloud%02u.png" with 3 gives
// "Hoofwhirl/cloud03.png". The result is cut at 63 characters, so longer paths need a larger
// buffer.
std::string numberedImage(const char* format, unsigned number)
{
    char name[64];
    std::snprintf(name, sizeof name, format, number);
    return name;
}

// The first child of parent, when it is a T whose box has left the layer's
// left edge, leaves the node.
template <typename T>
void clearChildren(const engine::Node& layer, engine::Node* parent)
{
    const auto& children = parent->getChildren();
    if (children.empty())
        return;
    T* first = dynamic_cast<T*>(children.front().get());
    if (!first)
        return;
    // The box is taken into the layer's space, where the left edge is x = 0 and the camera's pan
    // and zoom count. At most one child goes per call; clearFinishedObjects repeats the call, so
    // several passed pieces go over several frames. Looking at the front child alone relies on
    // pieces being appended from left to right.
    if (layer.worldToNodeTransform().apply(first->colliderBox()).maxX() < 0)
        first->removeFromParent();
}

} // namespace

// Solves y0 + v * t + a * t * t = y1 for the later time, with a as half of gravity. With gravity
// -1000, v 500 and equal heights, s is 500 and the roots are 0 and 1, so the result is 1 second. A
// target above the peak makes disc negative; s is then 0 and the time of the peak comes back: for
// y1 200 higher, 0.5 seconds.
float jumpTime(float y0, float y1, float v)
{
    const double a = kGravity.y / 2.0;
    const double disc = static_cast<double>(v) * v - 4 * a * (static_cast<double>(y0) - y1);
    const double s = disc > 0 ? std::sqrt(disc) : 0;
    const double t1 = (s - v) / (2 * a);
    const double t2 = (-v - s) / (2 * a);
    return static_cast<float>(std::max(t1, t2));
}

HobbyHorseLevelLayer* HobbyHorseLevelLayer::create(const engine::Color4B& color)
{
    auto* layer = new HobbyHorseLevelLayer();
    if (!layer->initWithColor(color)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

// The observer's callback captures this, so it has to be taken off before the layer is gone.
HobbyHorseLevelLayer::~HobbyHorseLevelLayer()
{
    engine::NotificationCenter::getInstance()->removeObserver(this, kGameSettingsLeftHandedToggled);
    AudioPlayer::sharedPlayer()->unloadEffects(kLayerSounds);
}

bool HobbyHorseLevelLayer::initWithColor(const engine::Color4B& color)
{
    if (!LevelLayer::initWithColor(color))
        return false;
    AudioPlayer::sharedPlayer()->preloadEffects(kLayerSounds);

    backgroundNode_ = engine::Node::create();
    worldNode_ = engine::Node::create();
    cloudsNode_ = engine::Node::create();
    vulturesNode_ = engine::Node::create();
    course_ = PhysicsNode::create();
    shadow_ = ColouredNode::create(kShadowColor);
    cowboy_ = CowboyOnHorseSprite::create();
    tunnelsNode_ = engine::Node::create();
    scoreLabel_ = engine::Label::create("", MenuFont::kFile, kScoreFontSize * MenuFont::scale(), engine::Size(),
                                        engine::TextHAlignment::Right);
    bonusIndicator_ = DynamiteBonusIndicator::create(kBonusBlocks);
    if (!backgroundNode_ || !worldNode_ || !cloudsNode_ || !vulturesNode_ || !course_ || !shadow_ || !cowboy_ ||
        !tunnelsNode_ || !scoreLabel_ || !bonusIndicator_)
        return false;

    // Children are added from back to front. The tunnels come after the rider so that their shade
    // is drawn over him, while the ledges and the shadow lie behind him.
    addChild(backgroundNode_);
    addChild(worldNode_);
    worldNode_->addChild(cloudsNode_);
    worldNode_->addChild(vulturesNode_);
    worldNode_->addChild(course_);
    shadow_->setAnchorPoint({1, 1});
    worldNode_->addChild(shadow_);
    worldNode_->addChild(cowboy_);
    worldNode_->addChild(tunnelsNode_);
    scoreLabel_->setAnchorPoint({1, 1});
    scoreLabel_->setColor(kScoreColor);
    addChild(scoreLabel_, kOverlayZOrder);
    if (RoundButton* pause = getPauseButton())
        reorderChild(pause, kOverlayZOrder);
    bonusIndicator_->setAnchorPoint({0, 1});
    addChild(bonusIndicator_);

    // setPixelsRun returns early when the score has not changed. Starting from 1 makes the call
    // for distance 0 count as a change, so the label gets its text.
    currentScore_ = 1;
    setPixelsRun(0);
    engine::TextureCache* textures = engine::TextureCache::getInstance();
    // Covers the same four images that createBackground picks from, so the first use of a tile
    // during play need not load it.
    for (unsigned i = 1; i <= 4; ++i)
        textures->addImage(numberedImage("Hoofwhirl/Canyon%02u.png", i));
    for (const char* animation : {kExplosionCloudletAnimation, kExplosionShockwaveAnimation, kCactusAnimation,
                                  kExplosionPowerAnimation, kLandingSparkleAnimation, kRockFallAnimation})
        AnimatedSprite::preloadAnimation(animation);
    textures->addImage(kAlertImage);
    engine::NotificationCenter::getInstance()->addObserver(
        this, kGameSettingsLeftHandedToggled, [this](engine::Ref* object) { leftHandedSettingsToggled(object); });
    return true;
}

void HobbyHorseLevelLayer::setCowboy(CowboyOnHorseSprite* cowboy)
{
    if (cowboy == cowboy_)
        return;
    if (cowboy_)
        cowboy_->removeFromParent();
    cowboy_ = cowboy;
    if (cowboy_ && worldNode_)
        worldNode_->addChild(cowboy_);
}

// The delegate is kept twice: typed here for the game's own events, and in the base class for the
// general ones. The qualified call goes straight to the base version, so it does not come back
// through the override below.
void HobbyHorseLevelLayer::setDelegate(HobbyHorseLevelLayerDelegate* delegate)
{
    delegate_ = delegate;
    LevelLayer::setDelegate(delegate);
}

// A delegate of another kind turns into null in the cast, which clears both stored pointers.
void HobbyHorseLevelLayer::setDelegate(LevelLayerDelegate* delegate)
{
    setDelegate(dynamic_cast<HobbyHorseLevelLayerDelegate*>(delegate));
}

// Lays out the overlay for the given size. The null checks let it run before initWithColor has
// made the label and the indicator. Each anchor is the corner nearest the screen's corner, so the
// margin is the same whatever the size of the node.
void HobbyHorseLevelLayer::setContentSize(const engine::Size& size)
{
    LevelLayer::setContentSize(size);
    if (scoreLabel_)
        scoreLabel_->setPosition({size.width - kScreenMargin, size.height - kScreenMargin});
    if (RoundButton* pause = getPauseButton()) {
        if (leftHanded()) {
            pause->setAnchorPoint({1, 0});
            pause->setPosition({size.width - kScreenMargin, kScreenMargin});
        } else {
            pause->setAnchorPoint({0, 0});
            pause->setPosition({kScreenMargin, kScreenMargin});
        }
    }
    if (bonusIndicator_)
        bonusIndicator_->setPosition({kScreenMargin, size.height - kScreenMargin});
}

// The size stays as it is; setting it again runs the layout, which reads the setting afresh and
// moves the pause button to the other side.
void HobbyHorseLevelLayer::leftHandedSettingsToggled(engine::Ref*)
{
    setContentSize(getContentSize());
}

void HobbyHorseLevelLayer::onEnterTransitionDidFinish()
{
    // The scene restarts the game once its entry has finished, through the
    // same path as playing again.
    LevelLayer::onEnterTransitionDidFinish();
}

// A canyon flight slows the scheduler through a tween. Leaving in the middle of one would
// otherwise keep the slow time scale, so it is put back here and again in onExit.
void HobbyHorseLevelLayer::onExitTransitionDidStart()
{
    LevelLayer::onExitTransitionDidStart();
    getScheduler()->setTimeScale(1);
}

void HobbyHorseLevelLayer::onExit()
{
    LevelLayer::onExit();
    getScheduler()->setTimeScale(1);
}

void HobbyHorseLevelLayer::tapStarted(const engine::Point& location)
{
    LevelLayer::tapStarted(location);
    if (delegate_)
        delegate_->tapStarted();
}

void HobbyHorseLevelLayer::tapEnded(const engine::Point& location)
{
    LevelLayer::tapEnded(location);
    if (delegate_)
        delegate_->tapEnded();
}

// Life cycle.

void HobbyHorseLevelLayer::restart()
{
    // Stops pending gate callbacks along with the running ones. runUpdate(false) has to follow so
    // that updateRunning_ agrees: with the flag still true, startSchedules would return early from
    // runUpdate and the game would stand still.
    unscheduleAllCallbacks();
    runUpdate(false);
    // Ends the pan, shake and slow-motion tweens and the delayed end of an explosion, all of which
    // run on the layer. The canyon zoom runs on worldNode_ and is stopped there. Stopped tweens
    // leave their last value behind, hence the explicit reset of time scale, position and scale.
    stopAllActions();
    getScheduler()->setTimeScale(1);
    setTouchEnabled(false);
    worldNode_->stopAllActions();
    worldNode_->setPosition({0, 0});
    worldNode_->setScale(1);
    if (speedLines_) {
        speedLines_->removeFromParent();
        speedLines_ = nullptr;
    }
    // From zero, the first movement to the left makes both countdowns negative, so a cloud and a
    // vulture appear as soon as the course moves.
    vultureCountdown_ = 0;
    cloudCountdown_ = 0;
    canyonCounter_ = kSurfacesBetweenCanyons;
    perfectLandings_ = 0;
    bonusIndicator_->setValue(0);
    barrelBoostsLeft_ = 0;
    barrelBoostPending_ = false;
    beatenNames_.clear();
    graves_.clear();
    alertQueue_.clear();
    if (alertLabel_) {
        alertLabel_->removeFromParent();
        alertLabel_ = nullptr;
    }

    const engine::Size& size = getContentSize();
    cowboy_->setVisible(true);
    cowboy_->setVelocity({0, 0});
    cowboy_->getReady();
    cowboy_->setState(CowboyOnHorseSpriteStateRunning);
    // Up to a width of 2048 the rider stands half his own width from the left edge; beyond that
    // the surplus is added, so a layer 2400 wide puts him 352 further right. The y of 0 is
    // provisional until the first ledge exists.
    cowboy_->setPosition(
        {cowboy_->getContentSize().width / 2 + std::max(size.width - 2048, 0.0f), 0});
    // cloudsNode_ is missing from this list because moveClouds shifts the clouds themselves and
    // leaves their parent where it is.
    for (engine::Node* node : {static_cast<engine::Node*>(course_.get()), tunnelsNode_.get(), backgroundNode_.get(),
                               vulturesNode_.get()})
        node->setPosition({0, 0});
    for (engine::Node* node : {static_cast<engine::Node*>(course_.get()), tunnelsNode_.get(), backgroundNode_.get(),
                               vulturesNode_.get(), cloudsNode_.get()})
        node->removeAllChildren();
    lastSurface_ = nullptr;
    removeCanyonWarning();
    // The last game's distance leaves the label and the scene's score now,
    // not when the course first moves.
    currentScore_ = 1;
    setPixelsRun(0);

    // The course must already be back at its origin and empty, since the ledge is placed relative
    // to the course's position. The rider is then raised by the distance from the bottom of his
    // box to the ledge's top, which also draws his shadow.
    SurfaceNode* first = createFirstSurface();
    const engine::Rect box = cowboyBox();
    setCowboyPosition(cowboy_->getPosition() + engine::Point(0, surfaceBox(first).maxY() - box.minY()));

    gate_ = AnimatedSprite::create();
    if (gate_) {
        // Starting the animation and stopping its action at once sets the gate up without opening
        // it; openGate plays it for real.
        gate_->playAnimation(kGateAnimation, false, false, kAnimationDefaultFPS);
        gate_->stopAllActions();
        gate_->setAnchorPoint({0.5f, 0});
        first->addChild(gate_, 2);
        // Just in front of the rider, standing on the first ledge.
        const engine::Point front =
            first->convertToNodeSpace(worldNode_->convertToWorldSpace(cowboy_->getPosition()));
        gate_->setPosition(
            {front.x + box.size.width + 50, first->getContentSize().height + kFloorHeight / 2});
    }
    // This sets the speed, but nothing moves yet: update applies it, and update begins in
    // startSchedules.
    setCourseVelocity({kStartCourseSpeed, 0});
    fillBackground();
    // Vultures drift at half the course's speed. The tween of a barrel flight also ends at 0.5, so
    // the two values belong together.
    vultureFactor_ = 0.5f;
    openGate(0);
}

void HobbyHorseLevelLayer::openGate(float)
{
    AudioPlayer::sharedPlayer()->playEffect(kGateSound);
    if (gate_) {
        // The ledge owns the gate as its child, so the pointer can be dropped once the animation
        // is running; the gate leaves with its ledge.
        gate_->playAnimation(kGateAnimation, false, false, kAnimationDefaultFPS);
        gate_ = nullptr;
    }
    // The rider's animation begins three animation frames before play does. At 10 frames a second,
    // for example, he starts after 0.4 seconds and the course after 0.7. Both callbacks are
    // scheduled ones, so restart cancels them.
    scheduleOnce([this](float) { cowboy_->playStartAnimation(); }, kStartAnimationDelay, kStartAnimationKey);
    scheduleOnce([this](float) { startSchedules(); }, kStartSchedulesDelay, kStartSchedulesKey);
}

// Touches are refused until this point, so no tap reaches the game while the gate is still
// opening.
void HobbyHorseLevelLayer::startSchedules()
{
    setTouchEnabled(true);
    runUpdate(true);
    schedule([this](float dt) { surfaceUpdate(dt); }, kSurfaceUpdateKey);
}

// Halts the course and the generator but not update, so gravity still acts on the rider and a fall
// can run to its end.
void HobbyHorseLevelLayer::stop()
{
    cowboy_->stopAllActions();
    setCourseVelocity({0, 0});
    unschedule(kSurfaceUpdateKey);
    setTouchEnabled(false);
}

// Keeps updateRunning_ in step with the scheduler and makes repeated calls harmless. update also
// reads the flag after its scan, to learn whether a contact has ended the frame, so the scheduler
// should not be called directly for this.
void HobbyHorseLevelLayer::runUpdate(bool on)
{
    if (on == updateRunning_)
        return;
    updateRunning_ = on;
    if (on)
        scheduleUpdate();
    else
        unscheduleUpdate();
}

// Two speeds are kept. courseVelocity_ is the running speed that the generator plans with and that
// a landing restores; the node's own velocity is what moves the course now. They differ during a
// barrel flight and after stopCourse. This method sets both.
void HobbyHorseLevelLayer::setCourseVelocity(const engine::Point& velocity)
{
    courseVelocity_ = velocity;
    course_->setVelocity(velocity);
}

// Halts the movement but keeps courseVelocity_, unlike zeroCourseVelocity, which clears both.
void HobbyHorseLevelLayer::stopCourse()
{
    course_->setVelocity({0, 0});
}

void HobbyHorseLevelLayer::zeroCourseVelocity()
{
    setCourseVelocity({0, 0});
}

bool HobbyHorseLevelLayer::isCowboyDying() const
{
    const CowboyOnHorseSpriteState state = cowboy_->getState();
    return state == CowboyOnHorseSpriteStateDying || state == CowboyOnHorseSpriteStateHeadSmackDying;
}

// Spaces and boxes.

engine::Rect HobbyHorseLevelLayer::toWorldSpace(const engine::Rect& box) const
{
    // Collider boxes are brought into worldNode_'s space, so the contacts and the generator work
    // with the same numbers whether or not the camera is panned, shaken or zoomed.
    return worldNode_->worldToNodeTransform().apply(box);
}

engine::Rect HobbyHorseLevelLayer::cowboyBox() const
{
    return toWorldSpace(cowboy_->colliderBox());
}

engine::Rect HobbyHorseLevelLayer::surfaceBox(const SurfaceNode* surface) const
{
    return toWorldSpace(surface->colliderBox());
}

// The generator.

float HobbyHorseLevelLayer::plannedSpeed() const
{
    // Turns the negative course velocity into a positive speed between the start and the maximum.
    // If those were -500 and -1000, a velocity of -700 would give 700, and a course halted at 0
    // would still give 500, so planned distances do not shrink to nothing.
    return std::clamp(-courseVelocity_.x, -kStartCourseSpeed, -kMaximumCourseSpeed);
}

// A full jump is counted in two parts: the rider climbs at the jump speed for kJumpDuration, then
// flies freely from the height gained. At a speed of 600 held for 0.2 seconds the free flight
// starts 120 up, and the 0.2 seconds are added to its time.
float HobbyHorseLevelLayer::maxJumpDistance() const
{
    const float hold = kJumpVelocity.y * kJumpDuration;
    return plannedSpeed() * (jumpTime(hold, 0, kJumpVelocity.y) + kJumpDuration);
}

// Ledges are anchored at their top left corner, so position.y is the height of the ground he
// leaves. A lower y1 lengthens the reach and a higher one shortens it.
float HobbyHorseLevelLayer::maxJumpDistance(SurfaceNode* surface, float y1) const
{
    const float hold = kJumpVelocity.y * kJumpDuration;
    return plannedSpeed() * (jumpTime(surface->getPosition().y + hold, y1, kJumpVelocity.y) + kJumpDuration);
}

// Barrels give their whole speed at once, so there is no holding phase, and the flight has its own
// course speed rather than the planned one.
float HobbyHorseLevelLayer::maxDynamiteDistance(float y0, float y1)
{
    return -kDynamiteCourseSpeed * jumpTime(y0, y1, kDynamiteLaunchSpeed);
}

float HobbyHorseLevelLayer::maxDynamiteDistance(SurfaceNode* surface, float y1)
{
    return maxDynamiteDistance(surface->getPosition().y, y1);
}

// Picks the top of the next ledge within the middle half of the layer's height. low and high are
// offsets from the previous top. In a layer 800 high with the last top at 300, they are -100 and
// 200 for a result from 200 to 500. From 600, allowDrop permits anything down to 200, while
// without it the limit is 400.
float HobbyHorseLevelLayer::nextSurfaceHeight(SurfaceNode* previous, bool allowDrop) const
{
    const float h = getContentSize().height;
    const float a = previous ? previous->getPosition().y : 0;
    const float low = allowDrop || a - kHeightStep < h / 4 ? h / 4 - a : -kHeightStep;
    const float high = a + kHeightStep > 3 * h / 4 ? 3 * h / 4 - a : kHeightStep;
    return a + static_cast<float>(low + drand48() * (static_cast<double>(high) - low));
}

// Returns the x where the next ledge should begin, not the gap itself. The gap lies between three
// rider widths and the longest jump less two widths. With a width of 100 and a reach of 900 that
// is 300 to 700; with a reach of 400 both limits become 200, so the gap can still be jumped.
float HobbyHorseLevelLayer::randomJumpDistance(SurfaceNode* surface, float y1) const
{
    const float w = cowboyBox().size.width;
    const float longest = maxJumpDistance(surface, y1) - 2 * w;
    const float shortest = std::min(3 * w, longest);
    const float right = surface->getPosition().x + surface->getContentSize().width;
    return right + shortest + static_cast<float>(drand48()) * (longest - shortest);
}

SurfaceNode* HobbyHorseLevelLayer::createFirstSurface()
{
    const engine::Size& size = getContentSize();
    auto* obstacles = engine::Array<ObstacleNode>::create();
    if (ObstacleNode* cactus = ObstacleNode::create(ObstacleNodeTypeCactus))
        obstacles->addObject(cactus);
    SurfaceNode* surface =
        SurfaceNode::create(2 * size.width, size.height / 4 + kLedgeDepth, obstacles, ObstaclePositionCentre, true);
    if (!surface)
        return nullptr;
    surface->setAnchorPoint({0, 1});
    // Subtracting the course's own offset puts the ledge's left end at x = 0 of the world,
    // wherever the course stands.
    surface->setPosition({-course_->getPosition().x, size.height / 4});
    course_->addChild(surface);
    lastSurface_ = surface;
    return surface;
}

// Makes a ledge without obstacles, at least two and a half rider widths wide. The height follows
// previous, but the x follows lastSurface_, which then becomes the new ledge. Repeated calls with
// the same previous therefore move on to the right while their heights stay near that one ledge.
SurfaceNode* HobbyHorseLevelLayer::createBlankSurface(SurfaceNode* previous)
{
    const float y = nextSurfaceHeight(previous, false);
    const float w = cowboyBox().size.width;
    const float shortest = 2.5f * w;
    const float width = shortest + static_cast<float>(drand48()) * (maxJumpDistance() - shortest);
    const float x = lastSurface_ ? randomJumpDistance(lastSurface_, y) : 0;
    SurfaceNode* surface = SurfaceNode::create(width, y + kLedgeDepth, nullptr, ObstaclePositionSpread, true);
    if (!surface)
        return nullptr;
    surface->setAnchorPoint({0, 1});
    surface->setPosition({x, y});
    course_->addChild(surface);
    lastSurface_ = surface;
    return surface;
}

// Chooses and adds the next ledge. Barrels on the last ledge come first, since the flight fixes
// where he lands; then a canyon that is due, then an earned boost, then a random kind. A tunnel
// brings extra nodes. At the end, names of beaten challengers are handed to the obstacles and
// lastSurface_ moves on.
SurfaceNode* HobbyHorseLevelLayer::createNextSurface()
{
    const engine::Size& size = getContentSize();
    const float jump = maxJumpDistance();
    const engine::Rect cb = cowboyBox();
    // Between 2 and 2.5 rider heights, measured from the tunnel's floor to its ceiling.
    const float tunnelHeight = cb.size.height * static_cast<float>(2 + 0.5 * drand48());
    const float y = nextSurfaceHeight(lastSurface_, true);
    const float lastY = lastSurface_ ? lastSurface_->getPosition().y : 0;

    engine::Array<ObstacleNode>* obstacles = nullptr;
    ObstaclePosition position = ObstaclePositionSpread;
    float width = jump;
    bool tunnel = false;
    float x = 0;
    auto single = [&obstacles](ObstacleNodeType type) {
        obstacles = engine::Array<ObstacleNode>::create();
        if (ObstacleNode* obstacle = ObstacleNode::create(type))
            obstacles->addObject(obstacle);
    };

    // After barrels: the flight's landing ledge, over blank ledges unless
    // the barrels stand at a canyon's edge.
    ObstacleNode* barrels = nullptr;
    if (lastSurface_ && lastSurface_->getObstacles()) {
        for (ObstacleNode* obstacle : *lastSurface_->getObstacles()) {
            if (obstacle->getType() == ObstacleNodeTypeBarrels) {
                barrels = obstacle;
                break;
            }
        }
    }
    if (barrels) {
        // createBlankSurface moves lastSurface_ on, so the barrel ledge is held separately for its
        // height and as the stopping point of the clean-up loop below.
        engine::RefPtr<SurfaceNode> barrelLedge = lastSurface_;
        const engine::Point& ledge = barrelLedge->getPosition();
        const engine::Size& barrelSize = barrels->getContentSize();
        // The take-off is put one and a half barrel widths left of the barrels' left edge. For
        // barrels 100 wide at x 400 with anchor 0.5, that edge is 350 and the take-off 200. This
        // brings the landing ledge forward, so that it already lies under him when he comes down.
        const float launchX =
            ledge.x + barrels->getPosition().x - barrelSize.width * (barrels->getAnchorPoint().x + 1.5f);
        const float launchY = ledge.y + barrelSize.height;
        const float landX = launchX + maxDynamiteDistance(launchY, y);
        width = 2 * jump;
        if (barrelLedge->getObstaclePosition() != ObstaclePositionRight) {
            SurfaceNode* blank = nullptr;
            // Each blank starts beyond the one before, so the loop ends; the
            // bound only guards against a broken size.
            for (int i = 0; i < 1000; ++i) {
                blank = createBlankSurface(barrelLedge);
                if (!blank || blank->getPosition().x + blank->getContentSize().width > landX)
                    break;
            }
            if (blank) {
                const float margin = 3 * cb.size.width;
                const float blankWidth = blank->getContentSize().width;
                // Amounts to landX - margin - the blank's x. A blank at 1000 that is 800 wide,
                // with a landing at 1700 and a margin of 300, overshoots by 100 and is cut to 400,
                // so it ends at 1400. A remainder narrower than the margin is not kept.
                const float newWidth = blankWidth - ((blank->getPosition().x + blankWidth - landX) + margin);
                if (newWidth >= margin) {
                    blank->setContentSize({newWidth, blank->getContentSize().height});
                } else {
                    // The blank before it takes its place, stretched to end
                    // three rider widths before the landing; blanks that
                    // would not keep their shortest width then go as well.
                    // The barrel ledge itself is never changed.
                    blank->removeFromParent();
                    const float shortest = 2.5f * cb.size.width;
                    // Blanks were appended after the barrel ledge, so walking back from the end of
                    // the children meets them newest first.
                    while (!course_->getChildren().empty()) {
                        engine::Node* stretched = course_->getChildren().back();
                        if (stretched == barrelLedge.get())
                            break;
                        if (landX - margin - stretched->getPosition().x >= shortest) {
                            stretched->setContentSize(
                                {landX - margin - stretched->getPosition().x, stretched->getContentSize().height});
                            break;
                        }
                        stretched->removeFromParent();
                    }
                }
            }
        }
        x = landX;
    } else {
        // The counter falls only when a ledge of random kind is made; landing ledges and boost
        // barrels leave it alone. A canyon that is due goes ahead of a pending boost, whose flag
        // stays set meanwhile.
        if (canyonCounter_ < 1) {
            single(ObstacleNodeTypeBarrels);
            position = ObstaclePositionRight;
            width = 2 * jump;
            showCanyonWarning();
            canyonCounter_ = kSurfacesBetweenCanyons;
        } else if (barrelBoostPending_) {
            barrelBoostPending_ = false;
            single(ObstacleNodeTypeBarrels);
            position = ObstaclePositionCentre;
            width = 1.5f * jump;
        } else {
            --canyonCounter_;
            // Of the five values, 0 gives barrels, 1 and 2 give one to three mixed obstacles, and
            // 3 and 4 leave the ledge bare or make it a tunnel. randomInt's upper bound is
            // exclusive, which the index into kKinds depends on.
            const unsigned k = randomInt(0, 5);
            if (k == 0) {
                single(ObstacleNodeTypeBarrels);
                position = ObstaclePositionCentre;
                width = 1.5f * jump;
            } else if (k <= 2) {
                static constexpr ObstacleNodeType kKinds[] = {ObstacleNodeTypeCactus, ObstacleNodeTypeFence,
                                                              ObstacleNodeTypeRocks};
                obstacles = engine::Array<ObstacleNode>::create();
                const unsigned n = randomInt(1, 4);
                for (unsigned i = 0; i < n; ++i) {
                    if (ObstacleNode* obstacle = ObstacleNode::create(kKinds[randomInt(0, 3)]))
                        obstacles->addObject(obstacle);
                }
                position = ObstaclePositionSpread;
                width = jump;
            } else if (y >= lastY + 100 && y + tunnelHeight < size.height - cb.size.height && randomInt(0, 3) == 0) {
                // A tunnel needs a ledge at least 100 above the last one and room over its ceiling
                // for another rider height. The draw of one in three comes last in the condition,
                // so it is made only when both hold.
                tunnel = true;
                width = 1850 + 1600 * static_cast<float>(drand48());
            }
        }
        if (obstacles && !obstacles->empty()) {
            // Share of the way from the start speed to the maximum: 0 at the start, 1 at full
            // speed. Ledges with obstacles are widened by the square root of 1 / f, so at a
            // quarter of the way they are twice as wide and at full speed keep their plain width.
            // At f = 0 the division is skipped.
            const float f = (courseVelocity_.x - kStartCourseSpeed) / (kMaximumCourseSpeed - kStartCourseSpeed);
            if (f > 0)
                width *= std::sqrt(1 / std::min(f, 1.0f));
        } else if (!tunnel) {
            // Bare ledges vary between 75 and 125 percent of the width chosen above.
            width *= 0.75f + 0.5f * static_cast<float>(drand48());
        }
        x = lastSurface_ ? randomJumpDistance(lastSurface_, y) : 0;
    }

    SurfaceNode* surface = SurfaceNode::create(width, y + kLedgeDepth, obstacles, position, true);
    if (!surface)
        return nullptr;
    course_->addChild(surface);
    surface->setAnchorPoint({0, 1});
    surface->setPosition({x, y});

    if (tunnel) {
        const float sw = surface->getContentSize().width;
        // The ledge's top in its own space, where y runs up from its bottom. A ledge with its top
        // at 300 is 500 high, so its children stand at 500.
        const float top = y + kLedgeDepth;
        surface->setHasRoof(true);
        // The shade goes into tunnelsNode_, in front of the rider, while the interior and the
        // supports are children of the ledge and stay behind him. update keeps tunnelsNode_ at the
        // course's position, so the same x serves both.
        if (TunnelNode* shade = TunnelNode::create()) {
            shade->setContentSize({sw, tunnelHeight - kFloorHeight / 2});
            shade->setAnchorPoint({0, 0});
            shade->setPosition({x, y + kFloorHeight / 2});
            tunnelsNode_->addChild(shade);
            if (ColouredNode* floor = ColouredNode::create(kFloorShadeColor)) {
                floor->setAnchorPoint({0, 1});
                floor->setPosition({0, 0});
                floor->setContentSize({shade->shaftLength(), kFloorHeight});
                shade->addChild(floor);
            }
        }
        if (ColouredNode* interior = ColouredNode::create(kTunnelInteriorColor)) {
            interior->setContentSize({sw, tunnelHeight - kFloorHeight / 2});
            interior->setAnchorPoint({0, 0});
            interior->setPosition({0, top + kFloorHeight / 2});
            surface->addChild(interior);
        }
        for (float offset : {-kTunnelSupportSpacing, 0.0f, kTunnelSupportSpacing}) {
            if (TunnelSupportNode* support = TunnelSupportNode::create({kTunnelSupportWidth, tunnelHeight})) {
                support->setPosition({sw / 2 + offset, top});
                surface->addChild(support);
            }
        }
        // The ceiling is a second SurfaceNode on the course, from the tunnel's height to the
        // layer's top, so update tests it like a ledge. Its bottom lies above 0, which is how
        // hitSide tells it from ground. It is not stored in lastSurface_, so the generator goes on
        // from the floor.
        if (SurfaceNode* ceiling = SurfaceNode::create(sw, size.height - (y + tunnelHeight), nullptr,
                                                       ObstaclePositionSpread, false)) {
            ceiling->setAnchorPoint({0, 0});
            ceiling->setPosition({x, y + tunnelHeight});
            course_->addChild(ceiling);
        }
    }

    // Graves for the challengers this ledge's far end beats.
    const long reached = scoreForPixelsRun(x + surface->getContentSize().width - cb.minX());
    // A point of the course reaches the rider's left edge once the distance run is its x less that
    // edge. For a ledge ending at 6000 and an edge at 200, the challenges taken here are those
    // beaten after 5800 points, before he gets there.
    if (delegate_) {
        if (engine::Array<GameScore>* beaten = delegate_->popBeatenChallenges(reached)) {
            for (GameScore* record : *beaten)
                beatenNames_.push_back(record->getPlayerName());
        }
    }
    if (!beatenNames_.empty() && surface->getObstacles()) {
        for (ObstacleNode* obstacle : *surface->getObstacles()) {
            if (beatenNames_.empty())
                break;
            // Barrels keep their type because the launch depends on it. Names that find no
            // obstacle here wait in beatenNames_ for a later ledge.
            if (obstacle->getType() == ObstacleNodeTypeBarrels)
                continue;
            obstacle->setType(ObstacleNodeTypeGrave);
            graves_.emplace_back(scoreForPixelsRun(x + obstacle->getPosition().x - cb.minX()), beatenNames_.front());
            beatenNames_.pop_front();
        }
    }
    lastSurface_ = surface;
    return surface;
}

long HobbyHorseLevelLayer::scoreForPixelsRun(float pixels)
{
    return std::lround(pixels / kPointsPerMetre);
}

// Called with the distance in every frame, but the label and the graves are touched only when the
// rounded score changes. The graves are checked from the front, so they have to be queued in the
// order in which he reaches them.
void HobbyHorseLevelLayer::setPixelsRun(float pixels)
{
    const long score = scoreForPixelsRun(pixels);
    if (score == currentScore_)
        return;
    currentScore_ = score;
    scoreLabel_->setString(HobbyHorseLevel::formattedLevelScore(score));
    while (!graves_.empty() && graves_.front().first == currentScore_) {
        const std::string format = Localization::localizedString("RIP");
        std::string text = format;
        // The name is spliced in by hand rather than through printf, so percent signs in a name do
        // no harm. "A %s B" with "Sam" gives "A Sam B"; a text without the slot is shown
        // unchanged.
        const std::size_t slot = format.find("%s");
        if (slot != std::string::npos)
            text = format.substr(0, slot) + graves_.front().second + format.substr(slot + 2);
        showAlert(text);
        graves_.pop_front();
        AudioPlayer::sharedPlayer()->playEffect(kRipSound);
    }
}

void HobbyHorseLevelLayer::showCanyonWarning()
{
    if (canyonWarning_)
        return;
    canyonWarning_ = engine::Sprite::create(kAlertImage);
    if (!canyonWarning_)
        return;
    const engine::Size& size = getContentSize();
    canyonWarning_->setPosition({size.width / 2, size.height / 2});
    // A child of the layer rather than of the world, so it stays centred while the camera moves.
    // It blinks until the canyon launch or a restart removes it.
    addChild(canyonWarning_);
    canyonWarning_->runAction(engine::RepeatForever::create(createBlink(kWarningBlinkSeconds, kWarningBlinks)));
}

void HobbyHorseLevelLayer::removeCanyonWarning()
{
    if (!canyonWarning_)
        return;
    canyonWarning_->removeFromParent();
    canyonWarning_ = nullptr;
}

// One alert is on screen at a time. While alertLabel_ is set, further texts queue up, and
// alertFinished shows them in the order they came.
void HobbyHorseLevelLayer::showAlert(const std::string& text)
{
    if (alertLabel_) {
        alertQueue_.push_back(text);
        return;
    }
    const engine::Size& size = getContentSize();
    AlertLabel* label = AlertLabel::create(kAlertLabelBackgroundColor, AlertLabelArrowDirectionRight,
                                           kAlertLabelTextColor, text.c_str(), kAlertWidthShare * size.width, 0);
    if (!label)
        return;
    alertLabel_ = label;
    label->setPosition({size.width / 2, kAlertHeightShare * size.height});
    addChild(label, kOverlayZOrder);
    label->playSlideThroughAnimation(kAlertSeconds, kAlertDrift, [this] { alertFinished(); });
}

void HobbyHorseLevelLayer::alertFinished()
{
    // Has to be cleared before showAlert is called, or the next text would go back into the queue
    // with nothing left to bring it out.
    alertLabel_ = nullptr;
    if (alertQueue_.empty())
        return;
    // A copy, because pop_front destroys the string in the queue.
    const std::string next = alertQueue_.front();
    alertQueue_.pop_front();
    showAlert(next);
}

// Scenery.

void HobbyHorseLevelLayer::createBackground(float x)
{
    // The drawn number 0 to 3 is raised by one to match the images Canyon01 to Canyon04.
    PhysicsSprite* tile = PhysicsSprite::create(numberedImage("Hoofwhirl/Canyon%02u.png", randomInt(0, 4) + 1).c_str());
    if (!tile)
        return;
    tile->setColor(kBackgroundTint);
    backgroundNode_->addChild(tile);
    tile->setAnchorPoint({0, 0});
    tile->setPosition({x, 0});
}

void HobbyHorseLevelLayer::fillBackground()
{
    const float w = getContentSize().width;
    if (backgroundNode_->getChildren().empty())
        createBackground(0);
    // Stops on a missing tile or a tile of no width, which would never fill.
    while (!backgroundNode_->getChildren().empty()) {
        auto* tile = dynamic_cast<PhysicsSprite*>(backgroundNode_->getChildren().back().get());
        if (!tile || tile->getContentSize().width <= 0 || tile->colliderBox().maxX() >= w)
            return;
        // A tile that could not be made leaves the count unchanged. Comparing the counts then ends
        // the loop, which would otherwise test the same last tile for ever.
        const std::size_t before = backgroundNode_->getChildrenCount();
        createBackground(tile->getPosition().x + tile->getContentSize().width);
        if (backgroundNode_->getChildrenCount() == before)
            return;
    }
}

void HobbyHorseLevelLayer::createCloud()
{
    PhysicsSprite* cloud = PhysicsSprite::create(numberedImage("Hoofwhirl/cloud%02u.png", randomInt(1, 4)).c_str());
    if (!cloud)
        return;
    const engine::Size& size = getContentSize();
    cloud->setColor(kCloudTint);
    cloudsNode_->addChild(cloud);
    // One number between 7/12 and 1 sets both height and size, so clouds higher up are larger;
    // moveClouds makes the larger ones faster, which reads as nearness.
    const float c = 7.0f / 12 + 5.0f / 12 * static_cast<float>(drand48());
    const engine::Size& cloudSize = cloud->getContentSize();
    // Starts the cloud half its width beyond the right edge. Dividing by the parent's scale turns
    // the layer's width into the parent's units.
    cloud->setPosition({size.width / cloudsNode_->getScale() + cloudSize.width / 2,
                        c * size.height - cloudSize.height * cloud->getAnchorPoint().y});
    cloud->setScale(c);
    if (drand48() < 0.5)
        cloud->setScaleX(-c);
    if (drand48() < 0.5)
        cloud->setScaleY(-c);
}

void HobbyHorseLevelLayer::moveClouds(const engine::Point& delta)
{
    // The scale may be negative from mirroring, so its absolute value counts. At a vultureFactor_
    // of 0.5 a full-sized cloud moves at half the course's speed and the smallest at about 0.08 of
    // it. At 1, early in a barrel flight, they move at 1 and about 0.58.
    for (engine::Node* cloud : cloudsNode_->getChildren())
        cloud->setPosition(cloud->getPosition() + delta * (std::fabs(cloud->getScaleX()) - (1 - vultureFactor_)));
    // The count-down runs down as the course scrolls left.
    cloudCountdown_ += delta.x;
    if (cloudCountdown_ < 0) {
        createCloud();
        const float w = getContentSize().width;
        // The next cloud comes after one to two layer widths of scrolling, measured in course
        // distance and not in time, so a halted course brings no more clouds.
        cloudCountdown_ = w + static_cast<float>(drand48()) * w;
    }
}

void HobbyHorseLevelLayer::createVulture()
{
    VultureNode* vulture = VultureNode::create();
    if (!vulture)
        return;
    const engine::Size& size = getContentSize();
    vulture->setScale(kVultureScale);
    vulturesNode_->addChild(vulture);
    const engine::Size& vultureSize = vulture->getContentSize();
    // Vultures move with their parent, so the parent's offset is taken away. With the parent at
    // -3000, a layer 1000 wide and a vulture 100 wide, x is 4050, which is 1050 on the layer.
    vulture->setPosition(
        {size.width / vulturesNode_->getScale() + vultureSize.width / 2 - vulturesNode_->getPosition().x,
         size.height * (7.0f / 12 + 5.0f / 12 * static_cast<float>(drand48())) -
             vultureSize.height * vulture->getAnchorPoint().y});
}

void HobbyHorseLevelLayer::moveVultures(const engine::Point& delta)
{
    vulturesNode_->setPosition(vulturesNode_->getPosition() + delta);
    // delta already carries vultureFactor_, so the wait of one to three layer widths is counted in
    // the vultures' own slower travel.
    vultureCountdown_ += delta.x;
    if (vultureCountdown_ < 0) {
        createVulture();
        const float w = getContentSize().width;
        vultureCountdown_ = w + static_cast<float>(drand48()) * 2 * w;
    }
}

void HobbyHorseLevelLayer::removeAllVultures()
{
    vulturesNode_->removeAllChildren();
}

void HobbyHorseLevelLayer::clearFinishedObjects()
{
    clearChildren<SurfaceNode>(*this, course_);
    clearChildren<PhysicsSprite>(*this, backgroundNode_);
    clearChildren<VultureNode>(*this, vulturesNode_);
    clearChildren<PhysicsSprite>(*this, cloudsNode_);
    clearChildren<TunnelNode>(*this, tunnelsNode_);
}

// Adds at most one ledge a frame, once the right end of the last one has come inside the layer's
// width. A last ledge without a parent has been removed from the course; lastSurface_ still holds
// it, and the check lets the generator continue. Clearing first keeps that check up to date.
void HobbyHorseLevelLayer::surfaceUpdate(float)
{
    clearFinishedObjects();
    // A dead rider only falls: the course he leaves behind is not extended.
    if (!isCowboyDying() &&
        (!lastSurface_ || !lastSurface_->getParent() || surfaceBox(lastSurface_).maxX() < getContentSize().width))
        createNextSurface();
    fillBackground();
}

// The physics of a frame.

namespace {

constexpr char kVoices[] = "TWK HH Cowboy Voices (higher Pitched)/";
const std::string kFallOutSound = std::string(kVoices) + "TWK_HH-Cowboy voice canyon fail fall";
const std::string kPerfectSound = std::string(kVoices) + "TWK_HH-Cowboy perfect landing yee haw";
const std::string kCornerVoice = std::string(kVoices) + "TWK_HH-Cowboy voice impact heavy";
const std::array<std::string, 2> kHeadBumpSounds = {std::string(kVoices) + "TWK_HH-Cowboy jump effort 1k",
                                                     std::string(kVoices) + "TWK_HH-Cowboy landing 1a"};
constexpr char kDynamiteLandingSound[] = "Hoofwhirl/Barrel jump landing impact";
constexpr char kFaceplantSound[] = "Hoofwhirl/TWK_HH-impact fall 1e";
constexpr char kCornerSound[] = "Hoofwhirl/TWK_HH-Cowboy voice heavy edge impact combo";
constexpr char kWallSound[] = "Hoofwhirl/TWK_HH-Cowboy voice canyon fall impact combo";
constexpr char kTunnelHitSound[] = "Hoofwhirl/tunnel hit";
constexpr char kFenceSound[] = "Hoofwhirl/TWK_HH- Fence impact";
constexpr char kExplosionSound[] = "Hoofwhirl/TWK_HH-Barrel explosion new";
constexpr char kCanyonVoice[] = "Hoofwhirl/TWK_HH- Big Canyon Leap Voice";
constexpr char kCanyonWind[] = "Hoofwhirl/TWK_HH- Big Canyon Leap - Wind fx";
constexpr std::array<const char*, 4> kBangSounds = {"Hoofwhirl/HH-Barrel_bang-2", "Hoofwhirl/HH-Barrel_bang-4",
                                                    "Hoofwhirl/HH-Barrel_bang-6", "Hoofwhirl/HH-Barrel_bang-7"};
constexpr std::array<const char*, 4> kWhooshSounds = {
    "Hoofwhirl/HH-Barrel_wind_whoosh-1", "Hoofwhirl/HH-Barrel_wind_whoosh-2", "Hoofwhirl/HH-Barrel_wind_whoosh-3",
    "Hoofwhirl/HH-Barrel_wind_whoosh-7"};
constexpr int kDynamiteLandingVibration = 5;
constexpr int kExplosionVibration = 7;
constexpr int kBangVibration = 4;

constexpr char kSlowKey[] = "slow";
constexpr char kSlowVulturesKey[] = "slow_vultures";
// The camera's own tweens: they write the world node's x (pan) and y
// (shake) separately, so the two can run together.
constexpr char kPanKey[] = "pan";
constexpr char kShakeKey[] = "shake";
// The slow-motion tween passes through 0 in the middle of the flight. Without this floor, time
// would come to a stop there.
constexpr float kSlowestTimeScale = 0.25f;
constexpr float kCanyonZoom = 0.5f;
constexpr float kCameraEaseRate = 2;
constexpr float kExplosionSeconds = 0.72f;
constexpr float kHeadSmackSpeed = 500;
constexpr float kSparkleLift = 30;
constexpr int kSparkleZOrder = 127;
// How far below a ledge's top the rider may be and still cast a shadow on it.
constexpr float kShadowTolerance = 15;
constexpr float kShadowHeight = 10;
constexpr float kShadowLengthInWidths = 1.5f;
constexpr float kShadowEndMargin = 50;

const engine::Color4F kSpeedLineColor{0.9412f, 0.9412f, 0.9412f, 0.5f};
constexpr float kSpeedLineLength = 1300;
constexpr float kSpeedLineThickness = 28;
constexpr float kSpeedLineGap = 100;
constexpr float kSpeedLineGapRange = 400;

constexpr float kShakeFirstMove = 100;
constexpr float kShakeSwing = 200;
constexpr float kShakeDamping = -0.75f;
constexpr int kShakeSwings = 11;
constexpr float kShakeStepSeconds = 0.04f;

void silence()
{
    AudioPlayer* audio = AudioPlayer::sharedPlayer();
    // The ambience first: clearing the music alone would leave the wind on.
    audio->setAmbience("");
    audio->setBackgroundMusic("");
}

void play(const std::string& sound, int vibration = 0)
{
    AudioPlayer::sharedPlayer()->playEffect(sound, vibration);
}

// A barrel flight is not counted, so a rider sent up by dynamite does not bump his head on the
// underside of a ledge.
bool isInAir(CowboyOnHorseSpriteState state)
{
    return state == CowboyOnHorseSpriteStateJumping || state == CowboyOnHorseSpriteStateFalling;
}

} // namespace

void HobbyHorseLevelLayer::update(float frameTime)
{
    // A long frame is cut short, so that after a stall the rider and the course do not take one
    // step large enough to pass through a ledge.
    const float dt = std::min(frameTime, kMaximumFrameTime);
    LevelLayer::update(dt);

    const engine::Rect before = cowboyBox();
    const float maxX0 = before.maxX();
    const float minY0 = before.minY();

    // The velocity is updated first and the new value moves the rider. Even on level ground he
    // therefore sinks a little each frame, touches the ledge and is set back by land.
    engine::Point velocity = cowboy_->getVelocity() + kGravity * dt;
    cowboy_->setVelocity(velocity);
    setCowboyPosition(cowboy_->getPosition() + velocity * dt);

    const engine::Point delta = course_->getVelocity() * dt;
    course_->setPosition(course_->getPosition() + delta);
    // Copied rather than moved by delta, so the tunnels cannot drift away from the ledges they
    // belong to.
    tunnelsNode_->setPosition(course_->getPosition());
    setPixelsRun(-course_->getPosition().x);
    moveVultures(delta * vultureFactor_);
    moveClouds(delta);
    backgroundNode_->setPosition(backgroundNode_->getPosition() + delta * kBackgroundParallax);

    // Pieces added or removed by what the rider meets are left for the next
    // frame: the scan walks the course as it was.
    const std::vector<engine::RefPtr<engine::Node>> pieces = course_->getChildren();
    for (engine::Node* piece : pieces) {
        auto* surface = dynamic_cast<SurfaceNode*>(piece);
        if (!surface || surface->getParent() != course_)
            continue;
        const engine::Rect box = cowboyBox();
        const bool hit = cowboy_->collides(surface);
        if (hit) {
            const engine::Rect now = surfaceBox(surface);
            // The course is moved back by one step to read where the ledge was before this frame,
            // then restored. Comparing the two moments tells a run into a side from a drop onto
            // the top.
            course_->setPosition(course_->getPosition() - delta);
            const engine::Rect earlier = surfaceBox(surface);
            course_->setPosition(course_->getPosition() + delta);
            const bool frontNow = box.maxX() < now.maxX() && box.maxX() > now.minX();
            const bool frontBefore = maxX0 < earlier.maxX() && maxX0 > earlier.minX();
            const bool topInside = box.maxY() < now.maxY() && box.maxY() > now.minY();
            // It is a side hit when the rider's front edge came over the ledge during this frame.
            // With his front at 300 and a ledge edge going from 305 to 295, it does; with an edge
            // at 200 he was already over it, and the contact is a head bump or a landing.
            if (frontNow && !frontBefore) {
                hitSide(box, now);
            } else if (topInside) {
                if (isInAir(cowboy_->getState()))
                    bumpHead(box, now);
            } else {
                land(surface, box, now, dt);
            }
        }
        bool obstacleHit = false;
        if (engine::Array<ObstacleNode>* obstacles = surface->getObstacles()) {
            // A copy that holds its obstacles, because hitObstacle can change or remove the ledge
            // and its list while the loop runs.
            const std::vector<engine::RefPtr<ObstacleNode>> standing(obstacles->begin(), obstacles->end());
            for (ObstacleNode* obstacle : standing) {
                if (cowboy_->collides(obstacle)) {
                    hitObstacle(surface, obstacle, cowboyBox(), minY0);
                    obstacleHit = true;
                    break;
                }
                // Barrels that have passed behind him untouched are reported once; switching them
                // off keeps the next frames from reporting them again. Barrels that were hit are
                // inactive already and are not taken as jumped over.
                if (obstacle->getType() == ObstacleNodeTypeBarrels && obstacle->PhysicsObject::isActive() &&
                    toWorldSpace(obstacle->colliderBox()).maxX() < cowboyBox().minX()) {
                    obstacle->setActive(false);
                    if (delegate_)
                        delegate_->cowboyJumpedOverDynamite(cowboy_);
                }
            }
        }
        if (hit || obstacleHit)
            break;
    }
    // A corner or a tunnel mouth stops update during the scan. The checks for falling must then
    // not run, as they could change the state of a rider whose animation has taken over.
    if (!updateRunning_)
        return;

    const engine::Rect box = cowboyBox();
    if (box.maxY() < 0) {
        runUpdate(false);
        // The scene hears first: it tells a trip from a wall by the state.
        if (delegate_)
            delegate_->cowboyFellToHisDeath(cowboy_);
        if (cowboy_->getState() != CowboyOnHorseSpriteStateDying) {
            play(kFallOutSound);
            cowboy_->setState(CowboyOnHorseSpriteStateDying);
        }
        return;
    }
    const CowboyOnHorseSpriteState state = cowboy_->getState();
    // Gravity pulls in every frame and a ledge underneath resets the speed to 0 in land. A
    // negative speed left here means that nothing carried him, so he ran off an edge or passed the
    // top of his jump.
    if ((state == CowboyOnHorseSpriteStateJumping || isOnGround(state)) && cowboy_->getVelocity().y < 0)
        cowboy_->setState(CowboyOnHorseSpriteStateFalling);
}

// Runs in every frame in which he stands on a ledge, not just on touching down. The first part
// sets his feet on the top and, if he was in the air, ends the flight; the switch then speeds up a
// runner or finishes a trip or head smack begun earlier.
void HobbyHorseLevelLayer::land(SurfaceNode* surface, const engine::Rect& box, const engine::Rect& surfaceBox,
                                float dt)
{
    setCowboyPosition(cowboy_->getPosition() + engine::Point(0, surfaceBox.maxY() - box.minY()));
    cowboy_->setVelocity({0, 0});
    const CowboyOnHorseSpriteState state = cowboy_->getState();
    if (state == CowboyOnHorseSpriteStateFalling || state == CowboyOnHorseSpriteStateJumping ||
        state == CowboyOnHorseSpriteStateDynamiteJumping) {
        bool perfect = false;
        if (state == CowboyOnHorseSpriteStateDynamiteJumping) {
            play(kDynamiteLandingSound, kDynamiteLandingVibration);
            cowboy_->playDynamiteLandingAnimation();
        } else {
            // Perfect means coming down at the very start of the ledge. A negative difference,
            // with his back still over the gap, counts too. Landings from a barrel flight leave
            // perfect false.
            perfect = box.minX() - surfaceBox.minX() <= kPerfectLandingMargin;
            if (perfect)
                perfectLanding(surface, cowboyBox());
            if (cowboy_->isPlayingAnimation(cowboy_->getJumpingAnimation()))
                cowboy_->playRunningAnimation();
            else
                cowboy_->playJumpLandedAnimation();
        }
        cowboy_->setState(surface->getHasRoof() ? CowboyOnHorseSpriteStateRunningInTunnel
                                                : CowboyOnHorseSpriteStateRunning);
        // Back to the course's own speed before the scene hears of the
        // landing, so a jump it starts at once is not carried by the flight's.
        course_->setVelocity(courseVelocity_);
        if (delegate_)
            delegate_->cowboyLanded(cowboy_, perfect);
    }

    // The state is read again because the delegate may have started a jump in cowboyLanded; such a
    // jump falls to the default case and gains no speed.
    switch (cowboy_->getState()) {
    case CowboyOnHorseSpriteStateRunning:
    case CowboyOnHorseSpriteStateRunningInTunnel:
        // Speeding up means going further below zero, so the gain is subtracted and std::max stops
        // it at the maximum. From -500 with an acceleration of 10, a frame of 0.1 seconds gives
        // -501.
        setCourseVelocity(
            {std::max(courseVelocity_.x - kCourseAcceleration * dt, kMaximumCourseSpeed), courseVelocity_.y});
        break;
    // The second half of a trip begun in hitObstacle: he has tumbled through the air and now hits
    // the ground. Setting the state to Dying keeps the next contact from starting this again.
    case CowboyOnHorseSpriteStateTripping:
        silence();
        play(kFaceplantSound);
        if (delegate_)
            delegate_->cowboyDeathAnimationStarted(cowboy_);
        stopCourse();
        cowboy_->playAnimation(cowboy_->getFaceplantAnimation(), nullptr,
                               [this](engine::Ref* object) { deathAnimationEnded(object); });
        cowboy_->setState(CowboyOnHorseSpriteStateDying);
        break;
    case CowboyOnHorseSpriteStateHeadSmacking:
        if (delegate_)
            delegate_->cowboyDeathAnimationStarted(cowboy_);
        stopCourse();
        cowboy_->playAnimation(cowboy_->getHeadSmackEndAnimation(), nullptr,
                               [this](engine::Ref* object) { deathAnimationEnded(object); });
        cowboy_->setState(CowboyOnHorseSpriteStateHeadSmackDying);
        break;
    default:
        break;
    }
}

void HobbyHorseLevelLayer::perfectLanding(SurfaceNode* surface, const engine::Rect& box)
{
    play(kPerfectSound);
    surface->playRockFallAnimation();
    if (AnimatedSprite* sparkle = AnimatedSprite::create()) {
        // The foot point goes through screen space into the ledge's own space, so the sparkle is
        // tied to the ledge and scrolls away with it.
        const engine::Point foot = worldNode_->convertToWorldSpace({box.midX(), box.minY()});
        sparkle->setPosition(surface->convertToNodeSpace(foot) + engine::Point(0, kSparkleLift));
        surface->addChild(sparkle, kSparkleZOrder);
        sparkle->playAnimation(kLandingSparkleAnimation, false, false, kAnimationDefaultFPS, nullptr,
                               [sparkle](engine::Ref*) { sparkle->removeFromParent(); });
    }
    showAlert(Localization::localizedString("PerfectLanding"));
    // The count stops at the target and stays there, with the row full, until the last boost
    // launch sets it back to 0. Perfect landings in between earn nothing more, so a running chain
    // is not refilled.
    if (perfectLandings_ < kPerfectLandingsForBoost) {
        ++perfectLandings_;
        bonusIndicator_->setValue(perfectLandings_);
        if (perfectLandings_ == kPerfectLandingsForBoost) {
            barrelBoostsLeft_ = kBarrelBoosts;
            barrelBoostPending_ = true;
        }
    }
}

void HobbyHorseLevelLayer::bumpHead(const engine::Rect& box, const engine::Rect& surfaceBox)
{
    // Lowers him until the top of his head meets the underside. The state is left alone; gravity
    // gives him a downward speed in the next frame, and update then marks him as falling.
    setCowboyPosition(cowboy_->getPosition() - engine::Point(0, box.maxY() - surfaceBox.minY()));
    cowboy_->setVelocity({0, 0});
    if (delegate_)
        delegate_->cowboyBumpedHisHead(cowboy_);
    play(kHeadBumpSounds[randomInt(0, 2)]);
}

void HobbyHorseLevelLayer::hitSide(const engine::Rect& box, const engine::Rect& surfaceBox)
{
    silence();
    // Takes him back by the overlap and one point more, so the boxes no longer touch. With his
    // front at 310 and the ledge at 300, he moves 11 and ends at 299.
    const engine::Point pushedBack = cowboy_->getPosition() - engine::Point(box.maxX() - surfaceBox.minX() + 1, 0);
    // Ground ledges reach below the bottom of the world, ceilings do not, so the height of the
    // lower edge separates the two kinds of crash.
    if (surfaceBox.minY() <= 0) {
        setCowboyPosition(pushedBack);
        zeroCourseVelocity();
        cowboy_->setVelocity({0, 0});
        if (box.minY() < surfaceBox.maxY() && surfaceBox.maxY() < box.maxY()) {
            // The ledge's corner: he is planted on it.
            play(kCornerSound);
            play(kCornerVoice);
            // Freezes the rider on the corner; with gravity still running he would slide off
            // before the animation ends.
            runUpdate(false);
            cowboy_->playAnimation(cowboy_->getCornerPlantAnimation(), nullptr,
                                   [this](engine::Ref* object) { deathAnimationEnded(object); });
            setCowboyPosition({surfaceBox.minX(), surfaceBox.maxY()});
        } else {
            // The ledge's face: he drops into the gap and falls out.
            play(kWallSound);
            // update keeps running here. He drops until his box is below 0, where update reports
            // the death; the state is already Dying by then, so the fall-out sound is not played.
            cowboy_->setState(CowboyOnHorseSpriteStateDying);
            cowboy_->playAnimation(cowboy_->getFailureAnimation());
        }
        return;
    }
    // The ceiling's lower edge cuts through the rider. Later contacts in the HeadSmacking state
    // are ignored, since he moves on into the same edge after the first animation and would
    // otherwise start it over.
    if (box.minY() < surfaceBox.minY() && surfaceBox.minY() < box.maxY()) {
        // A tunnel mouth.
        if (cowboy_->getState() == CowboyOnHorseSpriteStateHeadSmacking)
            return;
        play(kTunnelHitSound);
        cowboy_->setState(CowboyOnHorseSpriteStateHeadSmacking);
        // The course is stopped, so he travels forward himself. The speed takes effect once
        // headSmackStartAnimationEnded turns update on again.
        cowboy_->setVelocity({kHeadSmackSpeed, 0});
        zeroCourseVelocity();
        runUpdate(false);
        setCowboyPosition({surfaceBox.minX(), surfaceBox.minY()});
        cowboy_->playAnimation(cowboy_->getHeadSmackStartAnimation(), nullptr,
                               [this](engine::Ref* object) { headSmackStartAnimationEnded(object); });
        return;
    }
    play(kWallSound);
    cowboy_->setState(CowboyOnHorseSpriteStateDying);
    setCowboyPosition(pushedBack);
    zeroCourseVelocity();
    cowboy_->setVelocity({0, 0});
    cowboy_->playAnimation(cowboy_->getFailureAnimation());
}

void HobbyHorseLevelLayer::hitObstacle(SurfaceNode* surface, ObstacleNode* obstacle, const engine::Rect& box,
                                       float minY0)
{
    // Both are held because the calls below can take the ledge off the course while it is still in
    // use here.
    engine::RefPtr<ObstacleNode> held(obstacle);
    engine::RefPtr<SurfaceNode> heldSurface(surface);
    if (obstacle->getType() == ObstacleNodeTypeBarrels) {
        const engine::Rect barrels = toWorldSpace(obstacle->colliderBox());
        // Launching needs his feet to have been above the barrels in the previous frame and at or
        // below their top now. Barrels at the left of a ledge, as a boost chain places them,
        // launch him from any side, since he flies into them.
        const bool fromAbove = minY0 > barrels.maxY() && box.minY() <= barrels.maxY();
        if (surface->getObstaclePosition() == ObstaclePositionLeft || fromAbove) {
            // Shifts the course so that the barrels' middle lies under the rider's, which makes
            // the real take-off match the planned one. Barrels at 420 and a rider at 400 move the
            // course 20 to the left.
            course_->setPosition(course_->getPosition() - engine::Point(barrels.midX() - box.midX(), 0));
            // The flight needs a ledge to land on before its time can be worked out, so one is
            // made now if the generator has not got there yet.
            if (surface == lastSurface_)
                createNextSurface();
            cowboyHitDynamiteToSurface(surface, lastSurface_, surface->getObstaclePosition() == ObstaclePositionRight);
            obstacle->hit(false);
            obstacle->setActive(false);
            return;
        }
        silence();
        play(kExplosionSound, kExplosionVibration);
        cowboy_->setState(CowboyOnHorseSpriteStateDying);
        cowboy_->setVelocity({0, 0});
        zeroCourseVelocity();
        cowboy_->setVisible(false);
        if (delegate_)
            delegate_->cowboyDeathAnimationStarted(cowboy_);
        // The rider is hidden, so there is no animation of his to wait for and a timer ends the
        // scene instead. It runs on the layer, where restart's stopAllActions cancels it.
        runAction(engine::Sequence::create(engine::DelayTime::create(kExplosionSeconds),
                                           engine::CallFunc::create([this] { dynamiteAnimationEnded(); })));
        obstacle->hit(true);
        obstacle->setActive(false);
        return;
    }
    // On the ground he goes down at once and the course halts. In the air he is thrown upwards and
    // tumbles on with the course still moving; land then completes the fall through the Tripping
    // state.
    if (isOnGround(cowboy_->getState())) {
        silence();
        play(kFenceSound);
        if (delegate_)
            delegate_->cowboyDeathAnimationStarted(cowboy_);
        cowboy_->setState(CowboyOnHorseSpriteStateDying);
        cowboy_->playAnimation(cowboy_->getFailureAnimation(), nullptr,
                               [this](engine::Ref* object) { deathAnimationEnded(object); });
        cowboy_->setVelocity({0, 0});
        zeroCourseVelocity();
    } else {
        cowboy_->playFallLoopAnimation();
        cowboy_->setState(CowboyOnHorseSpriteStateTripping);
        cowboy_->setVelocity({0, kBumpSpeed});
        if (delegate_)
            delegate_->cowboyDeathAnimationStarted(cowboy_);
    }
    obstacle->hit(true);
    obstacle->setActive(false);
}

void HobbyHorseLevelLayer::cowboyHitDynamiteToSurface(SurfaceNode* from, SurfaceNode* to, bool canyon)
{
    engine::RefPtr<SurfaceNode> heldFrom(from);
    engine::RefPtr<SurfaceNode> heldTo(to);
    // Everything read of the two ledges is read now: the boost chain below
    // may replace the landing ledge.
    const float fromY = from->getPosition().y;
    const float fromMaxX = surfaceBox(from).maxX();
    const float toY = to ? to->getPosition().y : fromY;
    const float toMinX = to ? surfaceBox(to).minX() : fromMaxX;

    play(kBangSounds[randomInt(0, 4)], kBangVibration);
    barrelBoostPending_ = false;
    cowboy_->setVelocity({0, kDynamiteLaunchSpeed});
    course_->setVelocity({kDynamiteCourseSpeed, 0});
    cowboy_->playDynamiteJumpingAnimation();
    cowboy_->setState(CowboyOnHorseSpriteStateDynamiteJumping);

    // Each boost launch puts barrels on the ledge where he will land. With three boosts, the
    // first, second and third launches each prepare another one; the fourth finds none left and is
    // an ordinary flight. The count and the indicator are reset at the third, when the last boost
    // is used up.
    if (barrelBoostsLeft_ > 0) {
        --barrelBoostsLeft_;
        if (barrelBoostsLeft_ == 0) {
            perfectLandings_ = 0;
            bonusIndicator_->setValue(0);
            if (delegate_)
                delegate_->cowboyJumpedOffBarrelBoost(cowboy_);
        }
        if (engine::RefPtr<SurfaceNode> old = lastSurface_) {
            const engine::Point oldPosition = old->getPosition();
            const float oldWidth = old->getContentSize().width;
            auto* obstacles = engine::Array<ObstacleNode>::create();
            if (ObstacleNode* barrels = ObstacleNode::create(ObstacleNodeTypeBarrels))
                obstacles->addObject(barrels);
            // The replacement keeps the old width, height and place, so the planned landing still
            // fits. The old ledge goes only once the new one exists; if none can be made, he lands
            // on the plain one.
            if (SurfaceNode* replacement = SurfaceNode::create(oldWidth, oldPosition.y + kLedgeDepth, obstacles,
                                                               ObstaclePositionLeft, true)) {
                replacement->setAnchorPoint({0, 1});
                replacement->setPosition(oldPosition);
                course_->addChild(replacement);
                old->removeFromParent();
                lastSurface_ = replacement;
            }
        }
    }
    // Each launch also raises the later running speed. Both limits are negative, so the maximum is
    // the lower bound: with limits of -1000 and -500 and a gain of 50, -980 becomes -1000.
    setCourseVelocity(
        {std::clamp(courseVelocity_.x - kLaunchSpeedGain, kMaximumCourseSpeed, kStartCourseSpeed), 0});
    // The stored velocity waits for the landing; the flight keeps its own.
    course_->setVelocity({kDynamiteCourseSpeed, 0});

    const float flight = jumpTime(fromY, toY, kDynamiteLaunchSpeed);
    const float w = getContentSize().width;
    // Out and back together last a quarter of a second longer than the flight. A flight of 2
    // seconds gives 1.125 seconds each way, so the camera settles just after he lands.
    const float panSeconds = (flight + 0.25f) / 2;
    runAction(engine::Sequence::create(
        engine::EaseOut::create(engine::ActionTween::create(panSeconds, kPanKey, 0, w / 2), kCameraEaseRate),
        engine::EaseInOut::create(engine::ActionTween::create(panSeconds, kPanKey, w / 2, 0), kCameraEaseRate)));
    runAction(engine::ActionTween::create(flight, kSlowVulturesKey, 1, 0.5f));
    if (canyon) {
        play(kCanyonVoice);
        play(kCanyonWind);
        removeCanyonWarning();
        // Runs from -1 to 1, and updateTweenAction uses the absolute value. Time thus slows down
        // towards the middle of the flight and recovers by its end with a single tween.
        runAction(engine::ActionTween::create(flight, kSlowKey, -1, 1));
        worldNode_->runAction(engine::Sequence::create(
            engine::EaseOut::create(engine::ScaleTo::create(flight / 2, kCanyonZoom), kCameraEaseRate),
            engine::EaseIn::create(engine::ScaleTo::create(flight / 2, 1), kCameraEaseRate)));
    } else {
        play(kWhooshSounds[randomInt(0, 4)]);
    }
    shakeScreen();
    // A canyon flight is seen at half size, so the lines are spread over twice the layer's height
    // to fill the view.
    drawSpeedLines(fromMaxX, toMinX, canyon ? 2.0f : 1.0f, flight);
    if (delegate_)
        delegate_->cowboyJumpedOffDynamite(cowboy_, canyon);
}

// Receives the values of the ActionTween actions run on this layer and sorts them by key. For the
// slow-motion key, -0.6 gives a time scale of 0.6 and 0.1 is raised to 0.25. A new tween needs its
// own branch here, as unknown keys are ignored.
void HobbyHorseLevelLayer::updateTweenAction(float value, const std::string& key)
{
    if (key == kSlowKey)
        getScheduler()->setTimeScale(std::max(std::fabs(value), kSlowestTimeScale));
    else if (key == kSlowVulturesKey)
        vultureFactor_ = value;
    else if (key == kPanKey)
        worldNode_->setPositionX(value);
    else if (key == kShakeKey)
        worldNode_->setPositionY(value);
}

void HobbyHorseLevelLayer::drawSpeedLines(float fromX, float toX, float heightFactor, float duration)
{
    if (speedLines_) {
        speedLines_->removeFromParent();
        speedLines_ = nullptr;
    }
    engine::DrawNode* lines = engine::DrawNode::create();
    if (!lines)
        return;
    const float range = heightFactor * getContentSize().height - kSpeedLineThickness;
    // Lines start 100 to 500 points apart from x = 0 until the distance between the ledges is
    // covered. If the landing ledge begins before the take-off ledge ends, none is drawn.
    for (float x = 0; x <= toX - fromX;) {
        const float y = static_cast<float>(drand48()) * range;
        const engine::Point quad[] = {{x + kSpeedLineLength, y},
                                      {x + kSpeedLineLength, y + kSpeedLineThickness},
                                      {x, y + kSpeedLineThickness},
                                      {x, y}};
        lines->drawPolygon(quad, 4, kSpeedLineColor, 0, kSpeedLineColor);
        x += kSpeedLineGap + kSpeedLineGapRange * static_cast<float>(drand48());
    }
    speedLines_ = lines;
    worldNode_->addChild(lines);
    // Held by the callback, so the node still exists when its end is handled, even if speedLines_
    // has been cleared or points to newer lines by then.
    engine::RefPtr<engine::DrawNode> held(lines);
    lines->runAction(engine::Sequence::create(engine::MoveBy::create(duration, {duration * kDynamiteCourseSpeed, 0}),
                                              engine::CallFunc::create([this, held] { endSpeedLinesAnimation(held); })));
}

void HobbyHorseLevelLayer::endSpeedLinesAnimation(engine::DrawNode* lines)
{
    // A second launch may have replaced the lines already; in that case the member belongs to the
    // newer ones and is kept.
    if (lines == speedLines_)
        speedLines_ = nullptr;
    lines->removeFromParent();
}

void HobbyHorseLevelLayer::shakeScreen()
{
    // Offsets from the rest position after each move: up 100, then eleven
    // damped swings, then back to rest.
    std::vector<engine::FiniteTimeAction*> moves;
    float offset = 0;
    float swing = kShakeSwing * kShakeDamping;
    float next = kShakeFirstMove;
    // The first offsets are 100, -50, 62.5 and about -21.9, as the swing goes from -150 to 112.5
    // to about -84.4. With the closing move that makes 13 moves of 0.04 seconds, or 0.52 in all.
    // Ending at 0 matters, since the tween writes the world's y directly.
    for (int i = 0; i <= kShakeSwings; ++i) {
        moves.push_back(engine::ActionTween::create(kShakeStepSeconds, kShakeKey, offset, next));
        offset = next;
        next = offset + swing;
        swing *= kShakeDamping;
    }
    moves.push_back(engine::ActionTween::create(kShakeStepSeconds, kShakeKey, offset, 0));
    runAction(engine::Sequence::create(moves));
}

// Every move of the rider should go through here, because the shadow is worked out again from his
// new place. It falls to his left on the first ledge that fits, and moves further left and is cut
// shorter as he rises.
void HobbyHorseLevelLayer::setCowboyPosition(const engine::Point& position)
{
    cowboy_->setPosition(position);
    if (course_->getChildren().empty())
        return;
    // Emptied first, so over a gap, where no ledge fits, the shadow disappears.
    shadow_->setContentSize({0, 0});
    const engine::Rect box = cowboyBox();
    const float w = box.size.width;
    const float longest = kShadowLengthInWidths * w;
    const float left = box.minX() - longest;
    for (engine::Node* piece : course_->getChildren()) {
        auto* surface = dynamic_cast<SurfaceNode*>(piece);
        if (!surface)
            continue;
        const engine::Rect s = surfaceBox(surface);
        const float gap = box.minY() - s.maxY();
        if (gap < -kShadowTolerance)
            continue;
        if (s.minX() <= box.minX() && box.minX() <= s.maxX()) {
            // His back is over the ledge: the shadow ends half his height above the ground to the
            // left and is cut at the ledge's start. With his back at 400, a gap of 40, a ledge
            // from 300 and a longest shadow of 150, it ends at 380 and is 80 long.
            const float x = box.minX() - gap / 2;
            shadow_->setAnchorPoint({1, 1});
            shadow_->setPosition({x, s.maxY() + kShadowHeight});
            shadow_->setContentSize({std::clamp(x - s.minX(), 0.0f, longest), kShadowHeight});
            return;
        }
        if (s.minX() <= left && left <= s.maxX()) {
            // His back has passed the ledge's end, but the far end of the shadow still lies on it.
            // It is now anchored on the left and stops 50 short of the edge. With left at 250, no
            // gap and a ledge ending at 390, it is 90 long.
            const float x = left - gap / 2;
            shadow_->setAnchorPoint({0, 1});
            shadow_->setPosition({x, s.maxY() + kShadowHeight});
            shadow_->setContentSize({std::clamp(s.maxX() - x - kShadowEndMargin, 0.0f, longest), kShadowHeight});
            return;
        }
    }
}

// Reached at the end of the faceplant, failure, corner and head-smack animations. update stops
// before the delegate is told, so no frame can move the rider or report a second death.
void HobbyHorseLevelLayer::deathAnimationEnded(engine::Ref*)
{
    runUpdate(false);
    if (delegate_)
        delegate_->cowboyHitObstacle(cowboy_);
    removeAllVultures();
}

void HobbyHorseLevelLayer::dynamiteAnimationEnded()
{
    runUpdate(false);
    if (delegate_)
        delegate_->cowboyHitDynamite(cowboy_);
    removeAllVultures();
}

// Turns update on again after hitSide paused it at the tunnel mouth, so the speed set there now
// carries him forward while he falls. land finishes the death when he reaches the ground.
void HobbyHorseLevelLayer::headSmackStartAnimationEnded(engine::Ref*)
{
    runUpdate(true);
    cowboy_->playAnimation(cowboy_->getHeadSmackFallAnimation());
    removeAllVultures();
}

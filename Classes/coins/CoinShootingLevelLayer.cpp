/*
 * Runs the coin tossing game: cowboys enter, toss a coin and run off, and the player keeps the
 * coins in the air by shooting them. Each tosser is driven by a chain of animation completions,
 * while update moves the active coins and pointShot knocks, merges or kills what lies under a
 * shot. The first coin to land sets playOver_, which stops further tosses; when the last coin has
 * come to rest, polling stops and the delegate is told. coins_, arrows_ and bounceCounts_ describe
 * the same coins and have to be changed together.
 */
#include "coins/CoinShootingLevelLayer.h"

#include "coins/CoinArrowIndicator.h"
#include "coins/CoinShootingLevelLayerDelegate.h"
#include "coins/CowboyCoinTosser.h"
#include "platform/AudioPlayer.h"
#include "shooting/CowboySprite.h"
#include "shooting/ShootingRandom.h"
#include "sprites/AnimatedSprite.h"
#include "sprites/ColouredNode.h"
#include "sprites/Scenery.h"

#include "engine/base/Color4F.h"
#include "engine/base/Rect.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/Sprite.h"
#include "engine/time/CallFunc.h"
#include "engine/time/DelayTime.h"
#include "engine/time/FadeOut.h"
#include "engine/time/MoveTo.h"
#include "engine/time/Sequence.h"

#include <algorithm>
#include <cmath>

namespace {

const engine::Color4F kFloorColor{246 / 255.0f, 246 / 255.0f, 246 / 255.0f, 1};
constexpr float kFloorHeight = 80;
// Where a tosser's coin starts, from his box's bottom and near side.
constexpr float kCoinInset = 350;
constexpr float kCoinLift = 300;
constexpr float kRunOffSeconds = 2;
constexpr float kFeetSoundDelay = 15 / kAnimationDefaultFPS;
constexpr float kTosserFadeSeconds = 1;
const engine::Size kArrowSize{100, 50};
// A tosser is hit in the lower-left three quarters of his box; a coin in its
// box grown five times about its centre.
constexpr float kTosserHitShare = 0.75f;
constexpr float kCoinHitGrowth = 5;

// Rotation about the vertical axis: 180 degrees mirrors the sprite.
void setMirrored(engine::Node* node, bool mirrored)
{
    // The absolute value makes repeated calls harmless: a scale of -0.5 mirrored again stays -0.5
    // instead of flipping back.
    node->setScaleX(mirrored ? -std::fabs(node->getScaleX()) : std::fabs(node->getScaleX()));
}

const std::string& randomName(const std::map<CoinSpriteType, std::vector<std::string>>& table, CoinSpriteType type)
{
    // The result is a reference, so the empty answer has to be an object that outlives the call.
    static const std::string none;
    auto found = table.find(type);
    if (found == table.end() || found->second.empty())
        return none;
    return found->second[randomIndex(found->second.size())];
}

void playRandomSound(const std::map<CoinSpriteType, std::vector<std::string>>& table, CoinSpriteType type)
{
    const std::string& name = randomName(table, type);
    if (!name.empty())
        AudioPlayer::sharedPlayer()->playEffect(name);
}

// Stops an animated sprite after frames frames of the default rate.
void freezeAfterFrames(AnimatedSprite* sprite, int frames)
{
    // With no frames to wait, the sprite stops at once. Otherwise the stop is an action on the
    // sprite itself.
    if (frames <= 0) {
        sprite->setPlaybackSpeed(0);
        return;
    }
    sprite->runAction(engine::Sequence::create(
        engine::DelayTime::create(static_cast<float>(frames) / kAnimationDefaultFPS),
        engine::CallFunc::create([sprite] { sprite->setPlaybackSpeed(0); })));
}

} // namespace

const std::map<CoinSpriteType, std::vector<std::string>> CoinShootingLevelLayer::kHitSounds = {
    {CoinSpriteTypeSilver,
     {"Coin Tosser/Coin hits/TWK-CT-Coin_Hit_S-a", "Coin Tosser/Coin hits/TWK-CT-Coin_Hit_S-b",
      "Coin Tosser/Coin hits/TWK-CT-Coin_Hit_S-c", "Coin Tosser/Coin hits/TWK-CT-Coin_Hit_S-d"}},
    {CoinSpriteTypeHalfGold,
     {"Coin Tosser/Coin hits/TWK-CT-Coin_Hit_HG_a", "Coin Tosser/Coin hits/TWK-CT-Coin_Hit_HG_b",
      "Coin Tosser/Coin hits/TWK-CT-Coin_Hit_HG_c"}},
    {CoinSpriteTypeGold,
     {"Coin Tosser/Coin hits/TWK-CT-Coin_Hit_G-a", "Coin Tosser/Coin hits/TWK-CT-Coin_Hit_G-b",
      "Coin Tosser/Coin hits/TWK-CT-Coin_Hit_G_c"}},
    {CoinSpriteTypeSuperDiamond, {"Coin Tosser/Coin hits/TWK-CT-Coin_Hit_G-a"}},
};

// Silver has no entry, and playRandomSound stays silent for a type that is not in its table.
const std::map<CoinSpriteType, std::vector<std::string>> CoinShootingLevelLayer::kBonusSounds = {
    {CoinSpriteTypeHalfGold, {"Coin Tosser/Points Bonus Sounds/TWK-CT-Coin Bonus 01"}},
    {CoinSpriteTypeGold, {"Coin Tosser/Points Bonus Sounds/TWK-CT-Coin Bonus 02"}},
    {CoinSpriteTypeSuperDiamond, {"Coin Tosser/Points Bonus Sounds/TWK-CT-Coin Bonus 03"}},
};

const std::map<CoinSpriteType, std::vector<std::string>> CoinShootingLevelLayer::kFloorSounds = {
    {CoinSpriteTypeSilver,
     {"Coin Tosser/Coin hits/TWK-CT-Silver Coin Bounce 1", "Coin Tosser/Coin hits/TWK-CT-Silver Coin Bounce 2",
      "Coin Tosser/Coin hits/TWK-CT-Silver Coin Bounce 3"}},
    {CoinSpriteTypeHalfGold,
     {"Coin Tosser/Coin hits/TWK-CT-Half Silver Coin Bounce 1", "Coin Tosser/Coin hits/TWK-CT-Half Silver Coin Bounce 2",
      "Coin Tosser/Coin hits/TWK-CT-Half Silver Coin Bounce 3"}},
    {CoinSpriteTypeGold,
     {"Coin Tosser/Coin hits/TWK-CT-Gold Coin Bounce 1", "Coin Tosser/Coin hits/TWK-CT-Gold Coin Bounce 2",
      "Coin Tosser/Coin hits/TWK-CT-Gold Coin Bounce 3"}},
    {CoinSpriteTypeSuperDiamond, {"Coin Tosser/Coin hits/TWK-CT-Diamond Fall sync New 3"}},
};

// One list serves both the preload in initWithColor and the unload in the destructor, so a sound
// added to a table is covered by both. A name may appear twice, as the gold hit sound shared with
// the super diamond does.
std::vector<std::string> CoinShootingLevelLayer::preloadedSounds()
{
    std::vector<std::string> names{kFeetSound};
    for (const auto* table : {&kHitSounds, &kBonusSounds, &kFloorSounds}) {
        for (const auto& [type, sounds] : *table)
            names.insert(names.end(), sounds.begin(), sounds.end());
    }
    return names;
}

CoinShootingLevelLayer* CoinShootingLevelLayer::create(const engine::Color4B& color)
{
    auto* layer = new CoinShootingLevelLayer();
    if (!layer->initWithColor(color)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

CoinShootingLevelLayer::~CoinShootingLevelLayer()
{
    AudioPlayer::sharedPlayer()->unloadEffects(preloadedSounds());
}

bool CoinShootingLevelLayer::initWithColor(const engine::Color4B& color)
{
    if (!ShootingLevelLayer::initWithColor(color))
        return false;
    // The floor is required and its absence fails the layer, while the scenery further down is
    // optional.
    floor_ = ColouredNode::create(kFloorColor);
    if (!floor_)
        return false;
    const engine::Size& size = getContentSize();
    floor_->setContentSize({size.width, kFloorHeight});
    floor_->setAnchorPoint({0.5f, 0});
    // Anchored at its bottom centre, the strip starts a third of the way up: in a layer of 1536 by
    // 2048 it covers heights from about 682.7 to 762.7.
    floor_->setPosition({size.width / 2, size.height / 3});
    addChild(floor_, kFloorZOrder);

    // A child of the background colour, so that it is drawn over the fill
    // and under everything else of the layer.
    scenery_ = Scenery::add(getBackground(), kSceneryImage, {0, 0}, size);
    if (scenery_) {
        // The scores cover hides the labels above the scores line until the
        // first game; it shows the same scenery, not a blank sky. Its top
        // two thirds of the image lie over the cover, which starts a third up.
        const engine::Size& image = scenery_->getContentSize();
        coverScenery_ = engine::Sprite::createWithTexture(scenery_->getTexture(),
                                                          engine::Rect(0, 0, image.width, image.height * 2 / 3));
        if (coverScenery_ && getScoresCover()) {
            coverScenery_->setAnchorPoint({0, 0});
            getScoresCover()->addChild(coverScenery_);
        }
        // Sizes set during the base initialisation found no scenery to fit, so it is fitted here
        // once.
        fitScenery();
    }

    AudioPlayer::sharedPlayer()->preloadEffects(preloadedSounds());
    AnimatedSprite::preloadAnimation(kCoinHitAnimation);
    AnimatedSprite::preloadAnimation(kGoldCoinHitAnimation);
    for (const char* animation : kCoinSpriteAnimations)
        AnimatedSprite::preloadAnimation(animation);
    CowboyCoinTosser::preloadAllDeathAnimations();
    return true;
}

void CoinShootingLevelLayer::setDelegate(CoinShootingLevelLayerDelegate* delegate)
{
    // The cast selects the other overload, where the work is done; without it this function would
    // call itself without end.
    setDelegate(static_cast<LevelLayerDelegate*>(delegate));
}

void CoinShootingLevelLayer::setDelegate(LevelLayerDelegate* delegate)
{
    ShootingLevelLayer::setDelegate(delegate);
    // A delegate that is not a coin delegate still serves the base class, but delegate_ becomes
    // null, so each coin event checks it before calling.
    delegate_ = dynamic_cast<CoinShootingLevelLayerDelegate*>(delegate);
}

void CoinShootingLevelLayer::setContentSize(const engine::Size& size)
{
    ShootingLevelLayer::setContentSize(size);
    // The height at which moveCoin's arrow reaches its faintest, so it has to follow the layer's
    // height.
    apexLevel_ = size.height + kApexHeight;
    fitScenery();
}

void CoinShootingLevelLayer::fitScenery()
{
    if (!scenery_)
        return;
    // Both show the picture at the same scale: the cover's is its top part.
    const engine::Size image = scenery_->getContentSize();
    Scenery::stretch(scenery_, image, getContentSize());
    Scenery::stretch(coverScenery_, image, getContentSize());
}

void CoinShootingLevelLayer::restart()
{
    ShootingLevelLayer::restart();
    // Lets tossers throw again; the flag was set by the first landing of the previous game.
    playOver_ = false;
    // coinFallAnimationEnded stopped the updates when the last game ended, so they have to be
    // started again.
    scheduleUpdate();
}

void CoinShootingLevelLayer::clearAllNodes()
{
    ShootingLevelLayer::clearAllNodes();
    // The nodes leave the layer while the lists still hold them, and the lists are emptied
    // afterwards. Arrows and bounce counts are keyed by coin, so they must go together with
    // coins_.
    for (auto& [coin, arrow] : arrows_)
        arrow->removeFromParent();
    for (CoinSprite* coin : coins_)
        coin->removeFromParent();
    for (CowboyCoinTosser* tosser : tossers_)
        tosser->removeFromParent();
    arrows_.clear();
    bounceCounts_.clear();
    coins_.clear();
    tossers_.clear();
}

void CoinShootingLevelLayer::addBulletHole(const engine::Point& point)
{
    // The new mark is moved to the layer's own depth for marks. The point is in world space,
    // unlike the one pointShot receives.
    if (AnimatedSprite* hole = makeBulletHole(point))
        reorderChild(hole, kMarksZOrder);
}

void CoinShootingLevelLayer::addBloodSplat(const engine::Point& point)
{
    if (AnimatedSprite* splat = makeBloodSplat(point))
        reorderChild(splat, kMarksZOrder);
}

CoinArrowIndicator* CoinShootingLevelLayer::arrowFor(CoinSprite* coin) const
{
    auto found = arrows_.find(coin);
    return found == arrows_.end() ? nullptr : found->second.get();
}

std::int32_t CoinShootingLevelLayer::bounceCountFor(CoinSprite* coin) const
{
    auto found = bounceCounts_.find(coin);
    // A coin that has not bounced has no entry and counts as zero.
    return found == bounceCounts_.end() ? 0 : found->second;
}

// Tossers.

void CoinShootingLevelLayer::spawnCoin(bool centred)
{
    // Starts the tosser's chain: the end of the enter animation tosses the coin, the end of the
    // turn starts the run, and the end of the move takes him off the layer. If he cannot be
    // created, nothing is spawned.
    CowboyCoinTosser* tosser = CowboyCoinTosser::create();
    if (!tosser)
        return;
    tossers_.emplace_back(tosser);
    addChild(tosser, kTosserZOrder);
    engine::Action* feet = engine::Sequence::create(engine::DelayTime::create(kFeetSoundDelay),
                                                    engine::CallFunc::create([this] { playCowboyRunSound(); }));
    // The tag lets fadeOutTosser cancel the sound when he is sent away before it plays.
    feet->setTag(kFeetSoundActionTag);
    tosser->runAction(feet);
    // The completion runs through an action on the tosser, so it runs only
    // while he is on the layer.
    tosser->playAnimation(tosser->getEnterAnimation(), nullptr,
                          [this, tosser](engine::Ref*) { cowboyTosserDidEnter(tosser); });

    const engine::Size& size = getContentSize();
    if (centred) {
        tosser->setPosition({size.width / 2, getTosserLine()});
        // The centred tosser cannot be shot until cowboyTosserDidEnter lifts this, so his coin
        // does get tossed unless the play is over by then.
        tosser->setInvincible(true);
        return;
    }
    const float w = tosser->getContentSize().width;
    // drand48 lies in [0, 1), so he stands at least half his width from either edge. With a layer
    // 1536 wide and w = 400, x runs from 200 up to just under 1336, and a draw of 0.5 gives 768.
    tosser->setPosition({w / 2 + static_cast<float>(drand48()) * (size.width - w), getTosserLine()});
    if (cowboyRunningRight(tosser))
        setMirrored(tosser, true);
}

bool CoinShootingLevelLayer::cowboyRunningRight(CowboyCoinTosser* tosser) const
{
    // A tosser leaves by the nearer side, and one exactly in the middle goes left. The answer
    // depends on his position, so it is asked before the run-off move begins.
    return tosser->getPosition().x > getContentSize().width / 2;
}

void CoinShootingLevelLayer::playCowboyRunSound()
{
    AudioPlayer::sharedPlayer()->playEffect(kFeetSound);
}

void CoinShootingLevelLayer::fadeOutTosser(CowboyCoinTosser* tosser)
{
    // Dropping the completion breaks the chain, so a tosser who is still entering never gets to
    // toss.
    tosser->setAnimationCompletion(nullptr, {}, nullptr);
    tosser->stopActionByTag(kFeetSoundActionTag);
    // Two coins may land while he is fading; the second call leaves the running fade alone.
    if (tosser->getActionByTag(kTosserFadeActionTag))
        return;
    engine::Action* fade = engine::FadeOut::create(kTosserFadeSeconds);
    fade->setTag(kTosserFadeActionTag);
    tosser->runAction(fade);
}

void CoinShootingLevelLayer::cowboyTosserDidEnter(CowboyCoinTosser* tosser)
{
    // A coin may land between his entrance starting and ending; he then fades out without tossing.
    if (playOver_) {
        fadeOutTosser(tosser);
        return;
    }
    tosser->setInvincible(false);
    // Marks him as done, so a later landing leaves him to run off instead of fading him out.
    tosser->setTossedCoin(true);

    CoinSprite* coin = CoinSprite::create();
    CoinArrowIndicator* arrow = CoinArrowIndicator::create({0, 0, 0, 1});
    // Coin and arrow are added together or not at all, so a coin enters coins_ with its arrow. If
    // either is missing, the tosser still turns and runs off.
    if (coin && arrow) {
        coin->setAnchorPoint({0.5f, 0});
        const engine::Rect box = tosser->getBoundingBox();
        // The inset is measured from the box edge on the side he will leave by. A box from 100 to
        // 600 on the left gives x = 450; one from 900 to 1400 on the right gives 1050.
        const float x = cowboyRunningRight(tosser) ? box.maxX() - kCoinInset : box.minX() + kCoinInset;
        coin->setPosition({x, box.minY() + kCoinLift});
        coin->setVelocity({0, kTossSpeed});
        // Marks the coin as still in play; the game cannot end until its fall animation sets this
        // back to true.
        coin->setAtRest(false);
        coin->playSpinAnimation();
        addChild(coin, kCoinZOrder);
        coins_.emplace_back(coin);

        arrow->setVisible(false);
        arrow->setContentSize(kArrowSize);
        // Anchored at the top of its box, the arrow touches the upper edge of the layer with its
        // apex. It stays hidden until moveCoin finds the coin above that edge.
        arrow->setAnchorPoint({0.5f, 1});
        arrow->setPosition({x, getContentSize().height});
        addChild(arrow, kCoinZOrder);
        arrows_[coin] = arrow;
    }

    tosser->playAnimation(tosser->getTurnAnimation(), nullptr,
                          [this, tosser](engine::Ref*) { cowboyTosserDidTurn(tosser); });
    // The delegate hears of the coin only after it is in coins_ and arrows_, so it can look up the
    // arrow at once.
    if (coin && arrow && delegate_)
        delegate_->coinTossed(coin);
}

void CoinShootingLevelLayer::cowboyTosserDidTurn(CowboyCoinTosser* tosser)
{
    tosser->playAnimation(tosser->getRunStartAnimation(), nullptr,
                          [this, tosser](engine::Ref*) { cowboyTosserDidStartRunning(tosser); });
    const float w = tosser->getContentSize().width;
    // The target lies half his width beyond the edge, so he is wholly out of sight before he is
    // removed: with a layer 1536 wide and w = 400 he runs to 1736 or to -200.
    const float x = cowboyRunningRight(tosser) ? getContentSize().width + w / 2 : -w / 2;
    // The move runs beside the run animations, and its end, not theirs, takes him off the layer.
    tosser->runAction(engine::Sequence::create(
        engine::MoveTo::create(kRunOffSeconds, {x, tosser->getPosition().y}),
        engine::CallFunc::create([this, tosser] { cowboyTosserDidRunOffScreen(tosser); })));
}

void CoinShootingLevelLayer::cowboyTosserDidStartRunning(CowboyCoinTosser* tosser)
{
    tosser->playAnimation(tosser->getRunLoopAnimation());
}

void CoinShootingLevelLayer::cowboyTosserDidRunOffScreen(CowboyCoinTosser* tosser)
{
    // Held until he is off the layer: the list may hold his last reference.
    engine::RefPtr<CowboyCoinTosser> held(tosser);
    auto found = std::find(tossers_.begin(), tossers_.end(), held);
    // He may no longer be listed, and erasing the end iterator would be undefined.
    if (found != tossers_.end())
        tossers_.erase(found);
    tosser->removeFromParent();
}

// Shots.

bool CoinShootingLevelLayer::pointShot(const engine::Point& point)
{
    // The point and the sprites' boxes are in the layer's space; the marks
    // take a point of the world.
    const engine::Point world = convertToWorldSpace(point);
    // Works in stages: collect the coins under the point, merge those of equal type, knock the
    // ones that remain, then kill tossers. Collecting first keeps coins_ from changing while it is
    // walked, since merging destroys coins.
    bool hit = false;

    CoinHits hits;
    for (CoinSprite* coin : coins_) {
        // A landed coin was made inactive by moveCoin and can no longer be knocked up.
        if (!coin->PhysicsObject::isActive())
            continue;
        engine::Rect box = coin->getBoundingBox();
        // Moving the origin by two sizes and growing the size fivefold keeps the centre. A box of
        // 100 by 120 at (200, 300) becomes 500 by 600 at (0, 60), still centred on (250, 360).
        box.origin.x -= 2 * box.size.width;
        box.origin.y -= 2 * box.size.height;
        box.size.width *= kCoinHitGrowth;
        box.size.height *= kCoinHitGrowth;
        if (!box.containsPoint(point))
            continue;
        // The offset is positive when the shot lies left of the coin's centre, and it later sets
        // the direction of the knock.
        hits[coin->getType()].push_back({coin, box.midX() - point.x, false});
        // A hit starts the count of wall bounces afresh, so the delegate receives the bounces
        // since the last hit.
        bounceCounts_[coin] = 0;
        hit = true;
    }

    // The order matters: a merged coin is filed under its new type, so a later call can merge it
    // again within the same shot.
    upgradeCoins(hits, CoinSpriteTypeSilver, 2, point);
    upgradeCoins(hits, CoinSpriteTypeHalfGold, 2, point);
    upgradeCoins(hits, CoinSpriteTypeGold, 3, point);

    // Only surviving coins are left here, because upgradeCoins removed the records of those it
    // destroyed.
    for (const auto& [type, records] : hits) {
        for (const CoinHit& record : records) {
            CoinSprite* coin = record.coin;
            setMirrored(coin, record.dx > 0);
            // The coin flies away from the shot: a point left of its centre pushes it right, and
            // the push grows with the distance. A merged coin has an offset of 0 and goes straight
            // up; this speed replaces the one upgradeCoins gave it.
            coin->setVelocity({kKnockSpeedPerPoint * record.dx, randomBetween(kKnockSpeed, kKnockSpeed + kKnockSpeedSpread)});
            coin->playSpinAnimation();
            if (AnimatedSprite* flash = AnimatedSprite::create()) {
                addChild(flash, kHitFlashZOrder);
                flash->setRotation(static_cast<float>(drand48()) * 360);
                flash->setPosition(point);
                // The flash belongs to no list and takes itself off the layer when its animation
                // ends.
                flash->playAnimation(record.upgraded ? kGoldCoinHitAnimation : kCoinHitAnimation, false, false,
                                     kAnimationDefaultFPS, nullptr,
                                     [flash](engine::Ref*) { flash->removeFromParent(); });
            }
            playRandomSound(record.upgraded ? kBonusSounds : kHitSounds, type);
            // A merged coin is reported twice, first as upgraded and then here as hit.
            if (delegate_)
                delegate_->coinHit(coin);
        }
    }

    // Every tosser under the point is found before any is removed, so one
    // shot kills them all and the list is not changed while it is walked.
    std::vector<engine::RefPtr<CowboyCoinTosser>> shot;
    for (CowboyCoinTosser* tosser : tossers_) {
        engine::Rect box = tosser->getBoundingBox();
        // Only the size shrinks while the origin stays, so the upper and right quarters are cut
        // off: a box of 400 by 600 is hit within its lower left 300 by 450.
        box.size.width *= kTosserHitShare;
        box.size.height *= kTosserHitShare;
        if (!tosser->getInvincible() && box.containsPoint(point))
            shot.emplace_back(tosser);
    }
    for (CowboyCoinTosser* tosser : shot) {
        // Must come before the death animation. It cancels the run-off, whose end would otherwise
        // take him off the layer while he is dying, and the steps of his chain still to come.
        tosser->stopAllActions();
        tosser->playDeathAnimation();
        // Out of the list he cannot be shot again, and the reference in shot keeps him alive for
        // the calls that follow.
        tossers_.erase(std::find(tossers_.begin(), tossers_.end(), engine::RefPtr<CowboyCoinTosser>(tosser)));
        if (delegate_)
            delegate_->cowboyShot(tosser);
        addBloodSplat(world);
        hit = true;
    }

    // Only a shot that struck neither a coin nor a tosser leaves a hole.
    if (!hit)
        addBulletHole(world);
    return hit;
}

// Turns every full group of count coins into one upgraded coin and leaves the remainder as it was.
// With three records and a count of 2, the first coin is destroyed, the second is upgraded, and
// the third stays to be knocked like a single hit.
void CoinShootingLevelLayer::upgradeCoins(CoinHits& hits, CoinSpriteType type, unsigned count,
                                          const engine::Point& point)
{
    std::vector<CoinHit>& records = hits[type];
    while (count > 0 && records.size() >= count) {
        // Writing i + 1 < count avoids subtracting from an unsigned number. For a count of 3 it
        // destroys records 0 and 1 and keeps record 2.
        for (unsigned i = 0; i + 1 < count; ++i)
            destroyCoin(records[i].coin);
        CoinSprite* coin = records[count - 1].coin;
        // The whole group is taken out before the kept coin is filed again; otherwise the loop
        // would meet destroyed coins.
        records.erase(records.begin(), records.begin() + count);
        coin->upgrade();
        // Above the floor line, so a merge low on the screen does not land
        // the coin in the frame of the shot.
        coin->setPosition({point.x, std::max(point.y, getFloorLine() + 1)});
        coin->setVelocity({0, kTossSpeed});
        // The zero offset sends the coin straight up, and the flag selects the gold flash and the
        // bonus sound in pointShot.
        hits[coin->getType()].push_back({coin, 0, true});
        if (delegate_)
            delegate_->coinUpgraded(coin);
    }
}

void CoinShootingLevelLayer::destroyCoin(CoinSprite* coin)
{
    // The list and the layer may hold the last references, so this one keeps the coin valid until
    // the end of the function.
    engine::RefPtr<CoinSprite> held(coin);
    auto arrow = arrows_.find(coin);
    if (arrow != arrows_.end()) {
        arrow->second->removeFromParent();
        arrows_.erase(arrow);
    }
    // The arrow and the count are looked up by coin, so neither may outlast it.
    bounceCounts_.erase(coin);
    auto found = std::find(coins_.begin(), coins_.end(), held);
    if (found != coins_.end())
        coins_.erase(found);
    coin->removeFromParent();
}

// Flight.

void CoinShootingLevelLayer::update(float dt)
{
    ShootingLevelLayer::update(dt);
    // After a long pause between frames the coins advance by the cap at most, instead of leaping
    // by the whole gap.
    dt = std::min(dt, kMaximumFrameSeconds);
    // A copy: the delegate's answers to a landing or a bounce may not change
    // the list being walked.
    const std::vector<engine::RefPtr<CoinSprite>> coins = coins_;
    for (CoinSprite* coin : coins) {
        // Asked for each coin in turn, because a delegate call made for an earlier coin may have
        // changed this one. The copied references keep it valid even if it has left coins_.
        if (coin->PhysicsObject::isActive())
            moveCoin(coin, dt);
    }
}

void CoinShootingLevelLayer::moveCoin(CoinSprite* coin, float dt)
{
    const float w = getContentSize().width, h = getContentSize().height;
    engine::Point velocity = coin->getVelocity();
    // The position advances with the speed from the start of the frame, and gravity is applied at
    // the end for the next one. At 100 points per second upward and a step of 0.02 s, the coin
    // rises 2 points.
    coin->setPosition(coin->getPosition() + velocity * dt);
    const engine::Rect box = coin->getBoundingBox();

    if (CoinArrowIndicator* arrow = arrowFor(coin)) {
        // The arrow appears only once the whole coin is above the layer, judged by its lower edge.
        const bool above = box.minY() >= h;
        arrow->setVisible(above);
        if (above) {
            arrow->setPositionX(coin->getPosition().x);
            // Fades from 1 at the top edge towards 0 at apexLevel_, with a lower limit that keeps
            // it visible. With h = 2048 and an apex level of 2548, a lower edge at 2298 gives 1 -
            // 250/500 = 0.5.
            const float opacity = 1 - (box.minY() - h) / (apexLevel_ - h);
            arrow->setOpacity(std::clamp(opacity, kMinimumArrowOpacity, 1.0f));
        }
    }

    if (box.minY() <= getFloorLine()) {
        // The coin is anchored at its bottom, so this rests its lower edge on the line however far
        // the frame carried it below.
        coin->setPositionY(getFloorLine());
        coin->setVelocity({0, 0});
        // An inactive coin is skipped by update and by pointShot, so its landing happens once.
        coin->setActive(false);
        setMirrored(coin, randomIndex(2) == 1);
        coinFellOnFloor(coin);
        playRandomSound(kFloorSounds, coin->getType());
        // The first landing ends the tossing, but coins still in the air can be shot until they
        // land too.
        playOver_ = true;
        for (CowboyCoinTosser* tosser : tossers_) {
            // Only tossers still entering are sent away. Those who have tossed finish their run
            // and leave by themselves.
            if (!tosser->getTossedCoin() && tosser->isPlayingAnimation(tosser->getEnterAnimation()))
                fadeOutTosser(tosser);
        }
        // Leaving here matters: the code below would give the resting coin its speed back.
        return;
    }

    const float anchorX = coin->getAnchorPoint().x;
    bool bounced = false;
    if (box.minX() < 0) {
        // Reflects the overshoot back into the layer. With a width of 100, a centred anchor and a
        // left edge at -10, the position becomes 50 + 10 = 60, which puts the left edge at 10.
        coin->setPositionX(box.size.width * (1 - anchorX) - box.minX());
        bounced = true;
    } else if (box.maxX() > w) {
        // The same reflection on the right: with w = 1536 and a right edge at 1546, the position
        // becomes 1526 - 50 = 1476 and the right edge 1526.
        coin->setPositionX((w - (box.maxX() - w)) - box.size.width * (1 - anchorX));
        bounced = true;
    }
    if (bounced) {
        velocity.x = -velocity.x;
        // A missing entry starts at zero, so the first bounce reports 1.
        const std::int32_t count = ++bounceCounts_[coin];
        if (delegate_)
            delegate_->coinBouncedOffWall(coin, count);
    }
    velocity.y -= kGravity * dt;
    // Writes back the local speed, which also overrides any speed the delegate set on the coin
    // during the bounce call.
    coin->setVelocity(velocity);
}

void CoinShootingLevelLayer::coinFellOnFloor(CoinSprite* coin)
{
    if (delegate_)
        delegate_->coinFellOnFloor(coin);
    // The coin counts as down only when this animation completes, so the end of the game waits for
    // the last fall to be seen.
    coin->playAnimation(coin->getFallAnimation(), nullptr,
                        [this, coin](engine::Ref*) { coinFallAnimationEnded(coin); });
}

void CoinShootingLevelLayer::coinFallAnimationEnded(CoinSprite* coin)
{
    coin->setAtRest(true);
    // With three coins, the first two completions find one not at rest and return; the third ends
    // the game. A coin still flying has its flag false and holds the end back as well.
    for (CoinSprite* other : coins_) {
        if (!other->isAtRest())
            return;
    }
    // Polling stops before the delegate is told, so a delegate that restarts the game from this
    // call keeps the updates that restart schedules.
    unscheduleUpdate();
    if (delegate_)
        delegate_->allCoinsFallen();
}

// The sharing picture.

void CoinShootingLevelLayer::setupScreenshot()
{
    // Poses a still picture of a game. The sprites go straight onto the layer and not into coins_
    // or tossers_, so update does not move them and pointShot does not see them.
    hideReloadIndicator();
    getCowboy()->playShootAnimation();
    const engine::Size& size = getContentSize();
    const float w = size.width, h = size.height;

    struct Pose {
        float x, y; // fractions of the layer
        const char* animation;
        float rotation;
        int freezeFrames;
        int zOrder;
    };
    static constexpr Pose kPoses[] = {
        {0.79f, 0.85f, "CoinShooter/CoinRotation2", 0, 5, kCoinZOrder},
        {0.677f, 0.5889f, "CoinShooter/HalfGoldCoinRotation1", 45, 1, kCoinZOrder},
        {0.557f, 0.789f, "CoinShooter/GoldRotation01", 0, 1, kCoinZOrder},
        {0.557f, 0.789f, kCoinHitAnimation, 0, 2, kHitFlashZOrder},
    };
    for (const Pose& pose : kPoses) {
        AnimatedSprite* sprite = AnimatedSprite::create();
        if (!sprite)
            continue;
        addChild(sprite, pose.zOrder);
        // The fractions scale the pose to any layer: 0.79 and 0.85 of 1536 by 2048 give about
        // (1213, 1741).
        sprite->setPosition({pose.x * w, pose.y * h});
        sprite->setRotation(pose.rotation);
        sprite->playAnimation(pose.animation, false, false, kAnimationDefaultFPS);
        // Each animation is stopped a few frames in, which picks the frame the picture shows.
        freezeAfterFrames(sprite, pose.freezeFrames);
    }

    struct Hole {
        float x, y;
        int freezeFrames; // 0: plays on
    };
    static constexpr Hole kHoles[] = {{0.37f, 0.7603f, 22}, {0.284f, 0.723f, 25}, {0.2077f, 0.7f, 0}, {0.1276f, 0.7207f, 0}};
    for (const Hole& mark : kHoles) {
        addBulletHole(convertToWorldSpace({mark.x * w, mark.y * h}));
        // The last hole in the list is taken as the one just added; the check avoids reading the
        // end of an empty list.
        if (mark.freezeFrames > 0 && !getBulletHoles().empty())
            freezeAfterFrames(getBulletHoles().back(), mark.freezeFrames);
    }

    if (CowboyCoinTosser* tosser = CowboyCoinTosser::create()) {
        addChild(tosser, kTosserZOrder);
        tosser->setPosition({0.3574f * w, getTosserLine()});
        tosser->playAnimation(tosser->getRunLoopAnimation());
        // Zero frames stops the run loop as soon as it has started.
        freezeAfterFrames(tosser, 0);
    }
}

#pragma once

#include "coins/CoinSprite.h"
#include "shooting/ShootingLevelLayer.h"

#include "engine/base/Color4B.h"
#include "engine/base/Point.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Size.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class CoinArrowIndicator;
class CoinShootingLevelLayerDelegate;
class ColouredNode;
class CowboyCoinTosser;

namespace engine {
class Sprite;
}

// The coin shooter's play field: tossers walk in along a line a third of the
// way up and toss silver coins, which fly under gravity, bounce off the side
// walls and land on the floor strip; an arrow at the top edge marks each
// coin above the screen. A shot knocks up every coin whose (enlarged) box
// holds the point, merging coins of one kind into the next, and kills the
// tossers under it.
class CoinShootingLevelLayer : public ShootingLevelLayer {
public:
    // One coin hit by a shot: dx is the centre of its hit box minus the x of
    // the shot; upgraded marks a coin made by a merge of this shot.
    struct CoinHit {
        CoinSprite* coin = nullptr;
        float dx = 0;
        bool upgraded = false;
    };
    using CoinHits = std::map<CoinSpriteType, std::vector<CoinHit>>;

    static constexpr int kFloorZOrder = 11;
    static constexpr int kMarksZOrder = 12;
    static constexpr int kTosserZOrder = 15;
    static constexpr int kCoinZOrder = 20;
    static constexpr int kHitFlashZOrder = 21;
    // Action tags on a tosser: his fade at the end of play, his feet sound.
    static constexpr int kTosserFadeActionTag = 83;
    static constexpr int kFeetSoundActionTag = 85;
    // Design constants: points per second, points per second squared, seconds.
    static constexpr float kTossSpeed = 2000;
    static constexpr float kGravity = 2500;
    static constexpr float kMaximumFrameSeconds = 1 / kAnimationDefaultFPS;
    static constexpr float kKnockSpeedPerPoint = 7;
    static constexpr float kKnockSpeed = 1500;
    static constexpr float kKnockSpeedSpread = 500;
    // How far above the top edge a fresh toss reaches: v² ÷ 2g.
    static constexpr float kApexHeight = kTossSpeed * kTossSpeed / (2 * kGravity);
    static constexpr float kMinimumArrowOpacity = 0.1f;
    static constexpr char kCoinHitAnimation[] = "CoinShooter/CoinHit";
    static constexpr char kGoldCoinHitAnimation[] = "CoinShooter/GoldCoinHit";
    static constexpr char kFeetSound[] = "Coin Tosser/TWK_CT-Feet coin tosser-";
    // The street scene behind the play, stretched over the whole layer.
    static constexpr char kSceneryImage[] = "CoinShooter/Background.png";
    static const std::map<CoinSpriteType, std::vector<std::string>> kHitSounds;
    static const std::map<CoinSpriteType, std::vector<std::string>> kBonusSounds;
    static const std::map<CoinSpriteType, std::vector<std::string>> kFloorSounds;

    static CoinShootingLevelLayer* create(const engine::Color4B& color);

    // The coins in play this game (flying or landed), in order of toss.
    virtual const std::vector<engine::RefPtr<CoinSprite>>& getCoins() const { return coins_; }

    void setDelegate(CoinShootingLevelLayerDelegate* delegate);
    void setDelegate(LevelLayerDelegate* delegate) override;
    CoinShootingLevelLayerDelegate* getCoinDelegate() const { return delegate_; }

    // A new tosser walks in: centred and invincible, or at a random x.
    void spawnCoin(bool centred);
    // Resolves a shot at a point of the layer; whether anything was hit.
    bool pointShot(const engine::Point& point);
    // Merges count coins of the type hit by the shot into one of the next
    // kind at the point, as often as the hits allow.
    void upgradeCoins(CoinHits& hits, CoinSpriteType type, unsigned count, const engine::Point& point);
    // Takes the coin and its arrow out of the layer and every container.
    void destroyCoin(CoinSprite* coin);
    // Whether the tosser stands in the right half and runs off to the right.
    bool cowboyRunningRight(CowboyCoinTosser* tosser) const;
    void cowboyTosserDidEnter(CowboyCoinTosser* tosser);
    void cowboyTosserDidTurn(CowboyCoinTosser* tosser);
    void cowboyTosserDidStartRunning(CowboyCoinTosser* tosser);
    void cowboyTosserDidRunOffScreen(CowboyCoinTosser* tosser);
    void playCowboyRunSound();
    void coinFellOnFloor(CoinSprite* coin);
    void coinFallAnimationEnded(CoinSprite* coin);
    // Poses coins, a hit, bullet holes and a tosser for the sharing picture.
    void setupScreenshot();

    bool initWithColor(const engine::Color4B& color) override;
    void restart() override;
    void clearAllNodes() override;
    void addBulletHole(const engine::Point& point) override;
    void addBloodSplat(const engine::Point& point) override;
    void setContentSize(const engine::Size& size) override;
    // The flight of the coins, with the frame time clamped to 0.04 s.
    void update(float dt) override;

    const std::vector<engine::RefPtr<CowboyCoinTosser>>& getTossers() const { return tossers_; }
    CoinArrowIndicator* arrowFor(CoinSprite* coin) const;
    std::int32_t bounceCountFor(CoinSprite* coin) const;
    float getApexLevel() const { return apexLevel_; }
    float getFloorLine() const { return getContentSize().height / 3 + 40; }
    float getTosserLine() const { return getContentSize().height / 3 + 140; }
    ColouredNode* getFloor() const { return floor_; }
    // A coin has touched the floor this game: tossers no longer toss.
    bool isPlayOver() const { return playOver_; }

protected:
    CoinShootingLevelLayer() = default;
    ~CoinShootingLevelLayer() override;

private:
    static std::vector<std::string> preloadedSounds();
    // A tosser still walking in at the end of play fades out instead.
    void fadeOutTosser(CowboyCoinTosser* tosser);
    void moveCoin(CoinSprite* coin, float dt);
    void fitScenery();

    std::vector<engine::RefPtr<CoinSprite>> coins_;
    CoinShootingLevelLayerDelegate* delegate_ = nullptr;
    std::map<CoinSprite*, engine::RefPtr<CoinArrowIndicator>> arrows_;
    std::vector<engine::RefPtr<CowboyCoinTosser>> tossers_;
    float apexLevel_ = 0;
    std::map<CoinSprite*, std::int32_t> bounceCounts_;
    engine::RefPtr<ColouredNode> floor_;
    // The scenery, none when its image is missing (the plain colour shows),
    // and its part above the scores line that the scores cover shows until
    // the first game starts.
    engine::RefPtr<engine::Sprite> scenery_;
    engine::RefPtr<engine::Sprite> coverScenery_;
    bool playOver_ = false;
};

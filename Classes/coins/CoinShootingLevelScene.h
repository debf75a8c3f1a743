#pragma once

#include "coins/CoinShootingLevelLayerDelegate.h"
#include "shooting/ShootingLevelScene.h"

#include <array>
#include <cstdint>

class CoinShootingLevel;
class CoinShootingLevelLayer;
class Level;
class LevelLayer;

namespace engine {
class Layer;
}

// The coin shooter's rules: from the first reload tossers keep coming (the
// second after 5 s, then every 7.5 to 12.5 s); every toss raises the
// multiplier by one and every merge by its bonus; each coin hit scores the
// multiplier. The first coin on the floor ends play; the game ends when the
// last coin has finished landing.
class CoinShootingLevelScene : public ShootingLevelScene, public CoinShootingLevelLayerDelegate {
public:
    static constexpr char kAmbience[] = "Coin Tosser/TWK_CT-Night western ambience";
    static constexpr char kMusic[] = "Music/Coin Tosser/TWK-CT-MUSIC-Honky";
    static constexpr std::array<const char*, 2> kEndOfGameSounds = {
        "Music/Coin Tosser/TWK_CT-Honky Piano death 1-NEW", "Music/Coin Tosser/TWK_CT-Honky Piano death 2-NEW"};
    static constexpr int kReloadVibration = 2;
    // Seconds from the first reload to the second tosser, between later ones,
    // and to the next one after a tosser is shot before any toss.
    static constexpr float kFirstSpawnInterval = 5;
    static constexpr float kMinimumSpawnInterval = 7.5f;
    static constexpr float kMaximumSpawnInterval = 12.5f;
    static constexpr float kRespawnAfterShotSeconds = 1;
    // Multiplier bonus on reaching half gold, gold and super diamond.
    static constexpr long kHalfGoldBonus = 2;
    static constexpr long kGoldBonus = 8;
    static constexpr long kSuperDiamondBonus = 48;

    // A new scene playing level; nothing when it cannot be built.
    static CoinShootingLevelScene* create(CoinShootingLevel* level);

    void pointTapped(LevelLayer* layer, const engine::Point& point) override;
    void pause() override;
    // Always: the layer's touches are off once play is over.
    bool canShoot() const override;
    void shotWithEmptyChamber() override;
    void coinTossed(CoinSprite* coin) override;
    void cowboyShot(CowboyCoinTosser* tosser) override;
    void coinHit(CoinSprite* coin) override;
    void coinUpgraded(CoinSprite* coin) override;
    void coinFellOnFloor(CoinSprite* coin) override;
    void allCoinsFallen() override;
    void coinBouncedOffWall(CoinSprite* coin, long count) override;

    bool init(Level* level) override;
    void restart() override;
    void endGame() override;
    long getCurrentScore() override;
    void setupScreenshot() override;
    void gunChamberDidReload(const GunChamberLayer& chamber) override;
    ShootingLevelLayer* shootingLayer() override;
    // Over from the first landing on, before the game-over menu shows.
    bool getIsGameOver() const override;
    void onEnter() override;

    void spawnCoin();
    void spawnUpdate(float dt);
    CoinShootingLevel* csLevel() const;
    CoinShootingLevelLayer* coinLayer() const;

    std::int32_t getTossersShotAfterTossing() const { return tossersShotAfterTossing_; }
    bool isFirstTossPending() const { return firstTossPending_; }

protected:
    CoinShootingLevelScene() = default;
    ~CoinShootingLevelScene() override;

    engine::Layer* layer() override;

private:
    void recordAchievement(Achievement* achievement);
    void scheduleSpawn(float interval);
    void startAmbience();

    std::int32_t tossersShotAfterTossing_ = 0;
    bool firstTossPending_ = true;
    // A coin has landed: play is over and the last landing ends the game.
    bool coinLanded_ = false;
    // endGame() has run for this game.
    bool gameEnded_ = false;
};

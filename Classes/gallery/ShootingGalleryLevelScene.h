#pragma once

#include "gallery/ShootingGalleryLevelLayerDelegate.h"
#include "shooting/ShootingLevelScene.h"

#include "engine/base/Point.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/DeferredJobs.h"

#include <cstdint>
#include <set>

class Achievement;
class AnimatedSprite;
class Level;
class LevelLayer;
class ShootingGalleryLevel;
class ShootingGalleryLevelLayer;
class ShootingGallerySpawn;
class ShootingGalleryTarget;
class ShootingGalleryWave;

namespace engine {
class Layer;
class Ref;
} // namespace engine

// The shooting gallery's rules: waves of outlaws, damsels and bottles pop up
// in the grid one spawn at a time; hits score their points times the
// multiplier, which grows by one (up to 5) for every chamber emptied into
// targets; shooting a damsel costs points and the multiplier; the game ends
// when an outlaw's time runs out and he shoots the player.
class ShootingGalleryLevelScene : public ShootingLevelScene, public ShootingGalleryLevelLayerDelegate {
public:
    static constexpr char kPlayerShotSound[] = "Shooting Gallery/TWK_SG-Player_dead-shot-fall_Combo V1";
    static constexpr char kBottleSmashSound[] = "Shooting Gallery/TWK_SG-Bottle_smash";
    static constexpr char kBonusReloadSound[] = "Shooting Gallery/TWK-SG-Points_Score_chamber_spin-02";
    static constexpr char kMusic[] = "Music/SG MUSIC/Shooting Gallery new Music-NORM_01-01";
    static constexpr char kAmbience[] = "Hoofwhirl/TWK_HH-Savanah ambience WINDY";
    static constexpr char kPowerUpAnimation[] = "ChamberPowerUp";
    static constexpr char kBadShotAnimation[] = "ShootingGallery/BAD_SHOT";
    static constexpr char kOneArmImage[] = "SHOOTING GALLERY/CB_OneArm.png";
    static constexpr char kDrawingArmImage[] = "SHOOTING GALLERY/CB_DrawingArm.png";
    static constexpr int kPlayerShotVibration = 3;
    static constexpr int kReloadVibration = 2;
    static constexpr std::int32_t kMaximumMultiplier = 5;
    // Opacity of the targets left on the grid when the game ends.
    static constexpr std::uint8_t kDimmedOpacity = 51;
    // Seconds between the end of a wave and the next.
    static constexpr float kNextWaveDelay = 1.5f;

    // A new scene playing level; nothing when it cannot be built.
    static ShootingGalleryLevelScene* create(ShootingGalleryLevel* level);

    // The end of the fatal shot: the game's results and the game-over menu.
    virtual void endGame(engine::Ref* object);
    using ShootingLevelScene::endGame;

    void pointTapped(LevelLayer* layer, const engine::Point& point) override;
    void pause() override;
    bool canShoot() const override;
    void shotWithEmptyChamber() override;
    void spawnCreated(ShootingGallerySpawn* spawn, AnimatedSprite* cell) override;

    bool init(Level* level) override;
    void restart() override;
    void gunChamberDidReload(const GunChamberLayer& chamber) override;
    ShootingLevelLayer* shootingLayer() override;
    void updateScore(long score) override;
    void updateMultiplier(long multiplier) override;
    long getCurrentScore() override;
    void setupScreenshot() override;
    // Over from the fatal shot on, before the game-over menu shows.
    bool getIsGameOver() const override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;

    void setWaveIndex(unsigned index);
    unsigned getWaveIndex() const { return waveIndex_; }
    void setShootingGalleryWave(ShootingGalleryWave* wave);
    ShootingGalleryWave* getShootingGalleryWave() const { return wave_; }
    void setSpawnIndex(unsigned index);
    unsigned getSpawnIndex() const { return spawnIndex_; }
    void nextSpawn(float dt);
    void nextWave(float dt);
    bool isCurrentWaveFinished() const;
    void spawnEntryAnimationEnded(ShootingGallerySpawn* spawn);
    void spawnEnded(ShootingGallerySpawn* spawn);
    void exitTarget(ShootingGalleryTarget* target);
    void fadeOutTarget(ShootingGalleryTarget* target);
    void removeTarget(ShootingGalleryTarget* target);
    // The bonus bar drains: a payout when the chamber was perfect, otherwise
    // the bonus is lost.
    void resetBonusMultiplier(bool payout);
    // The chamber's power-up flash; the sprite, or nothing.
    AnimatedSprite* playPowerUpAnimation();
    ShootingGalleryLevel* tsLevel() const;
    ShootingGalleryLevelLayer* galleryLayer() const;

    const std::set<engine::RefPtr<ShootingGalleryTarget>>& getActiveTargets() const { return activeTargets_; }
    std::int32_t getHitsThisChamber() const { return hitsThisChamber_; }
    std::int32_t getBottlesEscapedThisWave() const { return bottlesEscaped_; }
    std::int32_t getCleanWavesInARow() const { return cleanWaves_; }
    std::int32_t getBottlesSmashed() const { return bottlesSmashed_; }
    bool isBonusLost() const { return bonusLost_; }
    bool isMultiplierUsed() const { return multiplierUsed_; }
    bool isQuickDrawEarned() const { return quickDrawEarned_; }

protected:
    ShootingGalleryLevelScene() = default;
    ~ShootingGalleryLevelScene() override;

    engine::Layer* layer() override;

private:
    // The winning target under a point, or nothing; box is its test box.
    ShootingGalleryTarget* targetAt(const engine::Point& point, engine::Rect& box) const;
    void hitTarget(ShootingGalleryTarget* target, const engine::Point& point, const engine::Rect& box);
    void hitDamsel(ShootingGalleryTarget* target, AnimatedSprite* cell);
    // A living cowboy's time ran out: he shoots the player.
    void playerShot(ShootingGallerySpawn* spawn);
    void recordAchievement(Achievement* achievement);

    // The power-up and each wave's deaths, loaded one a frame.
    engine::DeferredJobs preloads_{*this, "preloads"};
    std::set<engine::RefPtr<ShootingGalleryTarget>> activeTargets_;
    unsigned waveIndex_ = 0;
    engine::RefPtr<ShootingGalleryWave> wave_;
    unsigned spawnIndex_ = 0;
    std::int32_t hitsThisChamber_ = 0;
    bool firstRestartPending_ = true;
    bool quickDrawEarned_ = false;
    std::int32_t bottlesEscaped_ = 0;
    std::int32_t cleanWaves_ = 0;
    std::int32_t bottlesSmashed_ = 0;
    bool bonusLost_ = false;
    bool multiplierUsed_ = false;
    // The player has been shot and the game-over menu is still to come.
    bool playerShot_ = false;
};

#pragma once

#include "level/LevelScene.h"
#include "shooting/GunChamberLayerDelegate.h"

#include "engine/base/Array.h"
#include "engine/base/Point.h"

#include <array>
#include <cstdint>

class GameScore;
class GunChamberLayer;
class Level;
class ShootingLevelLayer;

inline constexpr char kReloadSound[] = "Shooting Gallery/TWK_SG-Reload_chamber-spin-NEW";

// The level scene of every shooting game: the score, multiplier and best
// score shown on its shooting layer, the intro on entry, the gun, miss and
// death sounds, and the pop-up of beaten challenges. A game has not started
// until the player reloads once.
class ShootingLevelScene : public LevelScene, public GunChamberLayerDelegate {
public:
    // The sounds of the scene, preloaded for its whole life: ten gun shots,
    // seven misses, thirteen impacts and seventeen death cries.
    static constexpr std::size_t kGunShotSounds = 10;
    static constexpr std::size_t kMissSounds = 7;
    static constexpr std::size_t kImpactSounds = 13;
    static constexpr std::size_t kDeathCrySounds = 17;
    static constexpr std::size_t kFirstMissSound = kGunShotSounds;
    static constexpr std::size_t kFirstImpactSound = kFirstMissSound + kMissSounds;
    static constexpr std::size_t kFirstDeathCrySound = kFirstImpactSound + kImpactSounds;
    static constexpr std::size_t kSoundCount = kFirstDeathCrySound + kDeathCrySounds;
    static const std::array<const char*, kSoundCount> kSounds;
    // Vibration code of a gun shot.
    static constexpr int kGunShotVibration = 1;

    // The first reload tells the layer the game started; every reload plays
    // the cowboy's reload and hides the prompt.
    void gunChamberDidReload(const GunChamberLayer& chamber) override;
    // The main layer as the shooting layer.
    virtual ShootingLevelLayer* shootingLayer() = 0;
    virtual void updateScore(long score);
    // Never below 0.
    virtual void updateMultiplier(long multiplier);

    bool init(Level* level) override;
    void restart() override;
    void endGame() override;
    bool isGameRunning() override;
    // The intro (which restarts the game when the cowboy has walked in),
    // then the level scene's entry (the first-time tutorial).
    void onEnterTransitionDidFinish() override;

    void playShootingSound();
    void playMissSound();
    // A random impact, then a random death cry.
    void playCowboyDeathSound();
    // The players' names rise at the point one after another, 1.5 s apart.
    void showBeatenChallenges(engine::Array<GameScore>* scores, const engine::Point& point);
    // Shows the level's best stored score.
    void updateHighScore();

    bool isWaitingForFirstReload() const { return waitingForFirstReload_; }
    void setWaitingForFirstReload(bool waiting) { waitingForFirstReload_ = waiting; }
    std::int32_t getScore() const { return score_; }
    std::int32_t getMultiplier() const { return multiplier_; }

protected:
    ShootingLevelScene();
    ~ShootingLevelScene() override;

private:
    bool waitingForFirstReload_ = true;
    std::int32_t score_ = 0;
    std::int32_t multiplier_ = 0;
};

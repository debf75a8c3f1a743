#pragma once

#include "dancing/DancingLevelLayerDelegate.h"
#include "shooting/ShootingLevelScene.h"

#include <array>
#include <cstdint>
#include <vector>

class DancingLevel;
class DancingLevelLayer;
class Level;

namespace engine {
class Layer;
class Ref;
} // namespace engine

// The rhythm game's rules: five stages, each handing the wheel a fixed
// budget of symbols in clusters (the last stage endless); a perfect answer
// scores ten times the multiplier and raises it (up to 5), a good one
// scores 5 and resets it; a wrong or late answer kills the cowboy and the
// game ends when his death has played. The music, the pauses (subtracted
// from the wheel's next step) and the game's nine achievements.
class DancingLevelScene : public ShootingLevelScene, public DancingLevelLayerDelegate {
public:
    static constexpr char kPerfectSound[] = "Coin Tosser/Coin hits/TWK-CT-Coin_Hit_G-a";
    static constexpr char kGoodSound[] = "Coin Tosser/Coin hits/TWK-CT-Coin_Hit_S-a";
    static constexpr char kWrongSound[] = "Shooting Gallery/TWK_SG-Player_dead-shot-fall_Combo V1";
    static constexpr char kAmbience[] = "Coin Tosser/TWK_CT-Night western ambience";
    static constexpr char kMusic[] = "Rhythm/Cowboy_Dance";
    static constexpr char kDeathAnimationsMaskKey[] = "kDeathAnimationsMask";
    static constexpr int kReloadVibration = 2;
    static constexpr std::int32_t kMaximumMultiplier = 5;
    static constexpr int kStageCount = 5;
    // Symbols of stages 0 to 3; the last stage has no budget.
    static constexpr std::array<int, kStageCount - 1> kStageBudgets = {22, 44, 55, 66};
    static constexpr int kFadeAwayStage = 2;

    // A new scene playing level; nothing when it cannot be built.
    static DancingLevelScene* create(DancingLevel* level);
    // The bit of a kind of death in the stored mask; 0 for other kinds.
    static int deathBit(SymbolType kind);

    void pointTapped(LevelLayer* layer, const engine::Point& point) override;
    void pause() override;
    bool canShoot() const override;
    void shotWithEmptyChamber() override {}
    void symbolPressed(SymbolHitType hit, bool shot) override;
    DancingSymbolCluster* getLevelCluster() override;
    void checkNextLevelReached(int symbolsHit) override;
    void missedShot() override;
    void cowboyKillStarted() override;
    void cowboyKilled() override;
    bool nextLevel() const override { return nextLevel_; }
    void playMusic() override;
    float getPausedDelay() override;
    bool getNeedsToResume() override { return musicPlaying_; }
    bool isFadeAwayStage() const override { return stage_ == kFadeAwayStage; }
    bool isInvisibleStage() const override { return stage_ > kFadeAwayStage; }

    bool init(Level* level) override;
    void restart() override;
    void endGame() override;
    void resume() override;
    void showPauseMenu() override;
    long getCurrentScore() override { return getScore(); }
    bool isGameRunning() override { return true; }
    bool autoResumeMusic() override { return false; }
    ShootingLevelLayer* shootingLayer() override;
    void gunChamberDidReload(const GunChamberLayer& chamber) override;
    void setupScreenshot() override;
    // Over from the cowboy's fatal mistake on, before the game-over menu.
    bool getIsGameOver() const override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

    void playMusicDelay();
    // Observer of kAudioPlayerBackroundMusicDidChange.
    void backgroundMusicDidChange(engine::Ref* object);
    DancingLevel* dLevel() const;
    DancingLevelLayer* dancingLayer() const;

    int getStage() const { return stage_; }
    int getSymbolsGiven() const { return symbolsGiven_; }
    const std::vector<long>& getPerfectHitsPerStage() const { return perfectHitsPerStage_; }
    bool isPaused() const { return paused_; }

protected:
    DancingLevelScene() = default;
    ~DancingLevelScene() override;

    engine::Layer* layer() override;

private:
    static double now();
    void recordAchievement(Achievement* achievement);
    bool isRecorded(Achievement* achievement) const;

    int stage_ = 0;
    int symbolsGiven_ = 0;
    std::vector<long> perfectHitsPerStage_ = {0};
    bool nextLevel_ = false;
    bool paused_ = false;
    bool musicPlaying_ = true;
    float pausedDelay_ = 0; // seconds
    double pauseStart_ = 0; // engine clock, seconds
    // From the cowboy's fatal mistake until the next game.
    bool cowboyDying_ = false;
    bool gameEnded_ = false;
};

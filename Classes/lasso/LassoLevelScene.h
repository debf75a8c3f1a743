#pragma once

#include "lasso/LassoAnimal.h"
#include "lasso/LassoLevelLayerDelegate.h"
#include "level/LevelScene.h"

#include <cstdint>
#include <vector>

class Achievement;
class Level;
class LassoLevel;
class LassoLevelLayer;
class LassoSprite;

namespace engine {
class Layer;
}

// The lasso game's rules: waves of animals spawn one at a time with pauses
// between; the next wave comes 1.5 s after the field has no running animal
// left; captures score and earn the game's achievements; the first animal
// to escape ends the game.
class LassoLevelScene : public LevelScene, public LassoLevelLayerDelegate {
public:
    // Tag of the main layer's action that waits, then spawns the next animal.
    static constexpr int kPendingSpawnActionTag = 1101;
    // Seconds between a cleared field and the next wave.
    static constexpr float kNextWaveDelay = 1.5f;
    // Width of the screen the level's run times are for (design points).
    static constexpr float kReferenceWidth = 2048;

    // A new scene playing level; nothing when it cannot be built.
    static LassoLevelScene* create(Level* level);

    bool init(Level* level) override;
    using LevelScene::init;
    void restart() override;
    void endGame() override;
    void resume() override;
    long getCurrentScore() override;
    bool isGameRunning() override;
    void setupScreenshot() override;
    // Over from the first escape on, before the game-over menu shows.
    bool getIsGameOver() const override;
    void onEnterTransitionDidFinish() override;

    void pointTapped(LevelLayer* layer, const engine::Point& point) override;
    void pause() override;
    void animalDidEscape(LassoSprite* animal) override;
    long scoreForAnimal(LassoAnimal type) override;
    float runTimeForAnimalState(LassoAnimal type, LassoAnimalState state) override;
    void animalsWereCaptured(const std::vector<LassoSprite*>& caught, long modifier, long hits,
                             bool offScreen) override;
    void lassoDidUpgrade() override;

    LassoLevel* lassoLevel() const;
    LassoLevelLayer* lassoLayer() const;
    void setWaveIndex(unsigned index);
    unsigned getWaveIndex() const { return waveIndex_; }
    // After a wave's last spawn and every capture: once the wave has spawned
    // everything and no animal runs, the next wave follows.
    void countDownForNextWave();
    // The next animal of the wave, then the pause before the one after.
    void spawnAnimal();

    const std::vector<LassoAnimal>& getWaveAnimals() const { return waveAnimals_; }
    float getMinDelay() const { return minDelay_; }
    float getMaxDelay() const { return maxDelay_; }
    bool isMultipliedCatch() const { return multipliedCatch_; }
    // Whether a spawn is waiting to happen.
    bool hasPendingSpawn() const;

protected:
    LassoLevelScene() = default;

    engine::Layer* layer() override;

private:
    void stopPendingSpawn();
    // Waits seconds, then spawns.
    void runPendingSpawn(float seconds);
    void recordAchievement(Achievement* achievement);
    void showScore();

    std::int32_t currentScore_ = 0;
    unsigned waveIndex_ = 0;
    std::vector<LassoAnimal> waveAnimals_;
    float minDelay_ = 0;
    float maxDelay_ = 0;
    bool multipliedCatch_ = false;
    // An animal has escaped and the game is over.
    bool escaped_ = false;
};

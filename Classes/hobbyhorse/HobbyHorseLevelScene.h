#pragma once

#include "hobbyhorse/HobbyHorseLevelLayerDelegate.h"
#include "level/LevelScene.h"

#include <cstdint>

class Achievement;
class HobbyHorseLevel;
class HobbyHorseLevelLayer;

namespace engine {
class Layer;
}

// The runner's rules: a tap jumps and holding it jumps higher, a tap while
// falling jumps at the next landing; the layer's rider events count towards
// the achievements and switch the music; a crash or a fall ends the game,
// whose score is the distance run in metres.
class HobbyHorseLevelScene : public LevelScene, public HobbyHorseLevelLayerDelegate {
public:
    static constexpr char kAmbience[] = "Hoofwhirl/TWK_HH-Savanah ambience WINDY";
    static constexpr char kMusic[] = "Music/Hoofwhirl/TWK-HH-Hillbilly_music-A";
    static constexpr char kDeadMusic[] = "Music/Hoofwhirl/TWK-HH-Hillbilly_music_Dead_Loop";
    // Seconds from the tap to the jump: one frame of the jump animation.
    static constexpr float kJumpDelay = 1 / 25.0f;

    // A new scene playing level; nothing when it cannot be built.
    static HobbyHorseLevelScene* create(HobbyHorseLevel* level);

    bool init(Level* level) override;
    using LevelScene::init;
    void restart() override;
    // Runs once per game, from the fatal event on.
    void endGame() override;
    long getCurrentScore() override;
    bool isGameRunning() override;
    void setupScreenshot() override;
    // Over from the fatal event on, before the game-over menu shows.
    bool getIsGameOver() const override;
    // Touches come back only when no pause menu is up.
    void tutorialLayerDidFinish(TutorialLayer* tutorial) override;
    void onEnter() override;
    // The first game starts through restart(), like every later one.
    void onEnterTransitionDidFinish() override;

    void pause() override;
    void tapStarted() override;
    void tapEnded() override;
    void cowboyDeathAnimationStarted(CowboyOnHorseSprite* cowboy) override;
    void cowboyLanded(CowboyOnHorseSprite* cowboy, bool perfect) override;
    void cowboyBumpedHisHead(CowboyOnHorseSprite* cowboy) override;
    void cowboyHitObstacle(CowboyOnHorseSprite* cowboy) override;
    void cowboyHitDynamite(CowboyOnHorseSprite* cowboy) override;
    void cowboyFellToHisDeath(CowboyOnHorseSprite* cowboy) override;
    engine::Array<GameScore>* popBeatenChallenges(long score) override;
    void cowboyJumpedOffDynamite(CowboyOnHorseSprite* cowboy, bool canyon) override;
    void cowboyJumpedOverDynamite(CowboyOnHorseSprite* cowboy) override;
    void cowboyJumpedOffBarrelBoost(CowboyOnHorseSprite* cowboy) override;

    HobbyHorseLevel* hobbyLevel() const;
    HobbyHorseLevelLayer* hobbyLayer() const;
    // The rider starts his jump on the ground.
    void jump();
    void jumpAfterAnimationDelay(float dt);
    void maintainJump(float dt);

    float getJumpHoldTime() const { return jumpHoldTime_; }
    bool isJumpQueued() const { return jumpQueued_; }
    bool isMusicHeld() const { return musicHeld_; }
    std::int32_t getPerfectLandings() const { return perfectLandings_; }
    std::int32_t getDynamiteLaunches() const { return dynamiteLaunches_; }
    std::int32_t getStacksJumpedOver() const { return stacksJumpedOver_; }
    std::int32_t getBarrelBoosts() const { return barrelBoosts_; }
    std::int32_t getCanyonLeaps() const { return canyonLeaps_; }

protected:
    HobbyHorseLevelScene() = default;

    engine::Layer* layer() override;

private:
    void recordAchievement(Achievement* achievement);
    // Records the achievement once count has reached its points required.
    void recordOnReaching(Achievement* achievement, std::int32_t count);
    void clearCounters();

    float jumpHoldTime_ = 0; // seconds
    bool jumpQueued_ = false;
    bool musicHeld_ = false;
    // Set from the fatal event on; cleared by restart().
    bool gameOver_ = false;
    std::int32_t perfectLandings_ = 0;
    std::int32_t dynamiteLaunches_ = 0;
    std::int32_t stacksJumpedOver_ = 0;
    std::int32_t barrelBoosts_ = 0;
    std::int32_t canyonLeaps_ = 0;
};

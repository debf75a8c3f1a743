#pragma once

#include "app/Scene.h"
#include "level/GameOverLayerDelegate.h"
#include "level/TutorialLayerDelegate.h"
#include "menus/MenuLayerDelegate.h"
#include "model/Achievement.h"
#include "platform/GameKitDelegate.h"
#include "platform/GameKitScoresScope.h"

#include "engine/base/Array.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/ControlEvent.h"

#include <cstdint>
#include <map>
#include <string>

class GameKit;
class GameOverLayer;
class GameScore;
class Level;
class LevelLayer;
class MenuLayer;
class PauseLayer;
class TutorialLayer;

namespace engine {
class ColorLayer;
class Label;
class Node;
class Ref;
} // namespace engine

// Orders achievements by their key, so walks over a game's progress are the
// same from run to run. Transparent: entries are found by a raw pointer.
struct AchievementKeyLess {
    using is_transparent = void;
    bool operator()(const Achievement* a, const Achievement* b) const { return a->getKey() < b->getKey(); }
};

// Progress in percent (0 to 100) made by the current game, by achievement.
using AchievementProgress = std::map<engine::RefPtr<Achievement>, double, AchievementKeyLess>;

// Calls a member operation without arguments on node and then, depth first,
// on every child, grandchild and so on, in child order.
void performOnThisAndChildren(engine::Node* node, void (engine::Node::*operation)());

// The base of every mini-game's play scene. Its main layer is the game's
// LevelLayer; the subclass decides when a game ends and what the score is,
// the base does what the five games share around the play: the ready,
// steady, play count-down on resuming, the pause menu with its confirmation
// and settings page, the first-time tutorial, recording the score and the
// achievements at the end of a game, the game-over menu, the back key, and
// the friends' scores used as challenges during play.
//
// Subclasses also implement their layer's LevelLayerDelegate, whose pause()
// (the pause button) overrides this scene's pause(); the framework itself
// always pauses through LevelScene::pause().
class LevelScene : public ::Scene,
                   public GameOverLayerDelegate,
                   public TutorialLayerDelegate,
                   public MenuLayerDelegate,
                   public GameKitDelegate {
public:
    // Tag of the scene's count-down action.
    static constexpr int kCountDownActionTag = 277;
    // z-order of the count-down labels.
    static constexpr int kCountDownLabelZOrder = 127;
    // Music volume while the pause menu is up.
    static constexpr float kPausedMusicVolume = 0.25f;
    // Prefix of the key-value flag that a level's tutorial has been shown.
    static constexpr char kTutorialShownKeyPrefix[] = "Tutorial_";

    // Whether the game is over: from endGame() here; a game whose ending
    // plays before endGame() answers true from the moment it is lost. The
    // pause menu never opens while this is true.
    virtual bool getIsGameOver() const { return isGameOver_; }
    virtual Level* getLevel() const { return level_; }
    // Retains the new level, releases the old.
    virtual void setLevel(Level* level);
    // The scene with its main layer, playing level; loads the friends'
    // scores now when signed in, otherwise once the sign-in is announced.
    virtual bool init(Level* level);
    using ::Scene::init;
    // Resumes the schedulers and actions of the scene and every node below.
    void resume() override;
    // A new game: menus away, everything running, the layer's play field
    // reset, the game's progress cleared, the analytics event started.
    virtual void restart();
    // Records the finished game (score, cowboys, achievements) and shows the
    // game-over menu; only the first call after a restart does anything.
    virtual void endGame();
    // Pauses the game under the pause menu; nothing once getIsGameOver().
    virtual void showPauseMenu();
    virtual void showGameOverMenu();
    // Pauses the game under the level's tutorial.
    virtual void showTutorial();
    // The score of the game in progress.
    virtual long getCurrentScore() = 0;
    // Whether a game is in progress (resuming then counts down first).
    virtual bool isGameRunning() = 0;
    // Arranges the layer for a screenshot of the final score.
    virtual void setupScreenshot() = 0;
    // Whether the app may resume the music when it returns to the foreground.
    virtual bool autoResumeMusic() { return true; }

    void gameOverPlayAgainButtonTapped(GameOverLayer* layer) override;
    void gameOverExitButtonTapped(GameOverLayer* layer) override;
    void tutorialLayerDidFinish(TutorialLayer* tutorial) override;
    void menuDoneButtonTapped(MenuLayer* menu) override;
    void gameKitDidLoadScores(engine::Array<GameScore>* scores, GameKitScoresPlayerScope playerScope,
                              GameKitScoresTimeScope timeScope) override;

    // Pauses the schedulers and actions of the scene and every node below.
    void pause() override;
    // Play resumes 2 s after this, with the "play" label, at normal speed
    // until the count-down has ended 1 s later.
    void countDownResume();
    void countDownEnded();
    // Restores the saved time scale and removes the count-down.
    void stopCountDown();
    void hidePauseMenu();
    // Shows the are-you-sure panel on the pause menu; yes runs action.
    void showAreYouSure(void (LevelScene::*action)());
    void hideAreYouSure();
    void restartGame();
    void cancelGame();
    // The back key: the topmost of tutorial, settings page, achievements
    // list, confirmation, pause or game-over menu steps back; during play it
    // pauses.
    void backButtonTapped();
    void resumeBackgroundMusic();
    // "Played <level key>", the timed analytics event of one game.
    std::string playedGameAnalyticsKey() const;
    void loadChallenges(engine::Ref* sender = nullptr);
    void challengesLoaded(engine::Array<GameScore>* scores, GameKitScoresPlayerScope playerScope,
                          GameKitScoresTimeScope timeScope);
    void resetRemainingChallenges();
    // The challenges that score has just beaten, lowest first, removed from
    // the remaining ones; an empty array when none (autoreleased).
    engine::Array<GameScore>* popBeatenChallenges(long score);
    // Counts n more towards a progressive achievement, capped at 100 percent.
    void incrementContinuousAchievement(Achievement* achievement, long n);

    // Pause-menu button handlers.
    void resumeButtonTapped(engine::Ref* sender, engine::ControlEvent event);
    void restartButtonTapped(engine::Ref* sender, engine::ControlEvent event);
    void exitButtonTapped(engine::Ref* sender, engine::ControlEvent event);
    void infoButtonTapped(engine::Ref* sender, engine::ControlEvent event);
    void settingsButtonTapped(engine::Ref* sender, engine::ControlEvent event);
    // Are-you-sure panel handlers.
    void areYouSureYesTapped(engine::Ref* sender, engine::ControlEvent event);
    void areYouSureNoTapped(engine::Ref* sender, engine::ControlEvent event);

    // The main layer as the game's level layer.
    LevelLayer* getLevelLayer() const;
    PauseLayer* getPauseLayer() const { return pauseLayer_; }
    MenuLayer* getSettingsMenu() const { return settingsMenu_; }
    GameOverLayer* getGameOverLayer() const { return gameOverLayer_; }
    TutorialLayer* getTutorialLayer() const { return tutorialLayer_; }
    engine::Array<engine::Label>* getCountDownLabels() const { return countDownLabels_; }
    float getSavedTimeScale() const { return savedTimeScale_; }
    engine::Array<GameScore>* getChallenges() const { return challenges_; }
    engine::Array<GameScore>* getRemainingChallenges() const { return remainingChallenges_; }
    AchievementProgress& getAchievementProgress() { return achievementProgress_; }
    const AchievementProgress& getAchievementProgress() const { return achievementProgress_; }
    std::int64_t getCowboysShot() const { return cowboysShot_; }
    void setCowboysShot(std::int64_t cowboysShot) { cowboysShot_ = cowboysShot; }
    engine::ColorLayer* getAreYouSurePanel() const { return areYouSurePanel_; }

    // Shows the tutorial the first time the level is entered.
    void onEnterTransitionDidFinish() override;
    // Lets go of the animation sheets and textures nothing uses any more.
    void onExit() override;

protected:
    LevelScene();
    ~LevelScene() override;

private:
    // The pause menu's buttons, to connect or disconnect the handlers.
    void connectPauseMenu(bool connect);
    void setPauseMenuConfirmationButtonsEnabled(bool enabled);
    void removeSettingsMenu(MenuLayer* menu);

    // Set by endGame(), cleared by restart().
    bool isGameOver_ = false;
    engine::RefPtr<Level> level_;
    engine::RefPtr<PauseLayer> pauseLayer_;
    engine::RefPtr<MenuLayer> settingsMenu_;
    engine::RefPtr<GameOverLayer> gameOverLayer_;
    engine::RefPtr<TutorialLayer> tutorialLayer_;
    engine::RefPtr<engine::Array<engine::Label>> countDownLabels_;
    float savedTimeScale_ = 1;
    engine::RefPtr<engine::Array<GameScore>> challenges_;
    engine::RefPtr<engine::Array<GameScore>> remainingChallenges_;
    AchievementProgress achievementProgress_;
    std::int64_t cowboysShot_ = 0;
    void (LevelScene::*areYouSureAction_)() = nullptr;
    engine::RefPtr<engine::ColorLayer> areYouSurePanel_;
    // The facade asked for the challenges, told to forget this scene when it
    // goes away.
    engine::RefPtr<GameKit> gameKit_;
};

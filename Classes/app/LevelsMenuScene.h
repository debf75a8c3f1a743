#pragma once

#include "app/Scene.h"

class LevelsMenuLayer;

// The town menu's scene.
class LevelsMenuScene : public Scene {
public:
    static LevelsMenuScene* create();

    void onEnterTransitionDidFinish() override;

    // A game-services challenge opened from outside the game: the town shows
    // the challenged game's building. The score to beat is not used.
    void showGameFromScoreChallenge(const char* gameID, long score);
    void showGameFromAchievementChallenge(const char* achievementID);

    LevelsMenuLayer* getMenuLayer() const;

protected:
    engine::Layer* layer() override;
};

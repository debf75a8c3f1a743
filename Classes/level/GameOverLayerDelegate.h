#pragma once

class GameOverLayer;

// Told when the game-over menu's big buttons are tapped. Implemented by the
// level scene; never retained by the menu.
class GameOverLayerDelegate {
public:
    virtual ~GameOverLayerDelegate() = default;

    virtual void gameOverPlayAgainButtonTapped(GameOverLayer* layer) = 0;
    virtual void gameOverExitButtonTapped(GameOverLayer* layer) = 0;
};

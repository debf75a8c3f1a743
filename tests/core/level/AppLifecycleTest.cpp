#include "core/level/LevelFixture.h"

#include "app/GameApplication.h"
#include "level/PauseLayer.h"

// The app leaving for the background pauses a running game, so the player
// comes back to the pause menu rather than to a game that ran on.
TEST_F(LevelTest, GoingToTheBackgroundShowsThePauseMenu)
{
    GameApplication* app = GameApplication::createInstance();
    TapLevelScene* scene = enter();
    runFor(4);
    ASSERT_EQ(scene->getPauseLayer(), nullptr);

    app->applicationDidEnterBackground();
    EXPECT_NE(scene->getPauseLayer(), nullptr);
    app->applicationWillEnterForeground();
    frames(2);
    EXPECT_NE(scene->getPauseLayer(), nullptr);
    GameApplication::destroyInstanceForTesting();
}

#include "core/level/LevelFixture.h"

#include "app/GameApplication.h"
#include "model/GameInfoManager.h"
#include "model/GameScore.h"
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

// A game is over from the moment it is lost, while its ending still plays
// before endGame(): neither the back key, the pause button nor the app
// leaving may open the pause menu over it, and the game it ends is recorded
// once.
TEST_F(LevelTest, NothingPausesALostGameAndItsEndIsRecordedOnce)
{
    GameApplication* app = GameApplication::createInstance();
    engine::KeyValueStore::shared()->setBool("Tutorial_coin_shooter", true);
    TapLevelScene* scene = enter();
    frame();
    scene->score = 120;
    scene->setCowboysShot(2);
    scene->lost = true;

    pressBack();
    scene->pause(); // the pause button's call
    app->applicationDidEnterBackground();
    app->applicationWillEnterForeground();
    frames(2);
    EXPECT_EQ(scene->getPauseLayer(), nullptr);
    EXPECT_FALSE(scene->isPaused()) << "the ending plays on";

    scene->endGame();
    scene->endGame();
    GameInfoManager* store = GameInfoManager::sharedManager();
    ASSERT_EQ(store->scoresForLevel(*level_).size(), 1u);
    EXPECT_EQ(store->topScoreForLevel(*level_)->getScore(), 120);
    EXPECT_EQ(store->getGameStat("cowboys_shot", 0).getValue(), 2);
    int finished = 0;
    for (const auto& call : analyticsCalls())
        finished += call.method == "endTimedEventWithParametersJNI";
    EXPECT_EQ(finished, 1);
    ASSERT_NE(scene->getGameOverLayer(), nullptr);
    EXPECT_EQ(scene->getPauseLayer(), nullptr);
    GameApplication::destroyInstanceForTesting();
}

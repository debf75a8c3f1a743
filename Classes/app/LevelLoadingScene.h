#pragma once

#include "app/Scene.h"

#include "engine/base/RefPtr.h"

class Level;
class LevelScene;

// Stands between the town menu and a level's play scene. On entry it builds
// the play scene while "Loading" shows, asks the host for landscape when the
// level needs it, and pushes the play scene on the first frame the screen
// has the level's orientation. When the play scene is popped back to it, it
// turns the screen back to portrait and pops itself to the town menu with a
// sound.
class LevelLoadingScene : public Scene {
public:
    static constexpr char kBackToMenuSound[] = "UI/TWK_M-Back-to-Menu_town_fall";
    // Seconds of the cross-fade into the play scene.
    static constexpr float kFadeDuration = 0.25f;

    // level is not retained: the game info store owns the levels.
    static LevelLoadingScene* createWithLevel(Level* level);
    virtual bool initWithLevel(Level* level);

    virtual Level* getLevel() const { return level_; }
    // The level's need for landscape until its play scene has been pushed;
    // false from then on.
    bool isLandscapeRequired() const;
    bool isReturning() const { return returning_; }
    // Built on the first entry, held until it is pushed.
    LevelScene* getPreparedScene() const { return preparedScene_; }

    // Builds the play scene (first entry only), asks for the orientation of
    // the way in or out, and starts polling for it.
    void onEnterTransitionDidFinish() override;
    // Polls the orientation once per frame until the screen has turned.
    void update(float dt) override;
    void pushLevelScene();
    // Back to the town menu, with its sound.
    void popSceneFaded() override;

protected:
    LevelLoadingScene() = default;
    engine::Layer* layer() override;

private:
    // Turns the screen back to portrait (if needed) on the way out.
    void turnToPortrait();

    Level* level_ = nullptr;
    bool returning_ = false;
    engine::RefPtr<LevelScene> preparedScene_;
};

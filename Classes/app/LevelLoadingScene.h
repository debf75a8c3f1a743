#pragma once

#include "app/Scene.h"

#include "engine/base/RefPtr.h"

#include <optional>

class Level;
class LevelScene;

// Stands between the town menu and a level's play scene. On entry it asks
// the host to turn the screen to the level's orientation (landscape or
// portrait) when the screen has the other one, and while "Loading" shows it
// builds the play scene on the first frame the screen has the level's
// orientation, so the scene is laid out for the surface it gets, and pushes
// it. When the play scene is popped
// back to it, it turns the screen back to portrait and pops itself to the
// town menu with a sound. No wait lasts: after kOrientationWaitSeconds
// without the turn it goes on with the screen as it is, and the back key
// while loading leaves for the town.
class LevelLoadingScene : public Scene {
public:
    static constexpr char kBackToMenuSound[] = "UI/TWK_M-Back-to-Menu_town_fall";
    // Seconds of the cross-fade into the play scene.
    static constexpr float kFadeDuration = 0.25f;
    // Seconds to wait for the host to turn the screen before going on with
    // the surface as it is.
    static constexpr float kOrientationWaitSeconds = 2;

    // level is not retained: the game info store owns the levels.
    static LevelLoadingScene* createWithLevel(Level* level);
    virtual bool initWithLevel(Level* level);

    virtual Level* getLevel() const { return level_; }
    // The level's need for landscape until its play scene has been pushed;
    // false from then on.
    bool isLandscapeRequired() const;
    bool isReturning() const { return returning_; }
    // Built once the screen has the level's orientation, held until it is
    // pushed.
    LevelScene* getPreparedScene() const { return preparedScene_; }

    // Asks for the orientation of the way in or out, builds the play scene
    // when the screen already has the level's, and starts polling.
    void onEnterTransitionDidFinish() override;
    // Polls the orientation once per frame until the screen has turned or
    // the wait has run out.
    void update(float dt) override;
    void pushLevelScene();
    // The back key: while loading, back to the town instead of the level.
    void backButtonTapped();
    // Back to the town menu, with its sound.
    void popSceneFaded() override;

protected:
    LevelLoadingScene() = default;
    engine::Layer* layer() override;

private:
    // Asks the host for that orientation unless the screen has it (and no
    // other turn is on its way) or it is already on its way.
    void turnTo(bool landscape);
    // Builds the play scene if none is prepared yet, once per visit.
    void prepareScene();

    Level* level_ = nullptr;
    bool returning_ = false;
    bool sceneMade_ = false;
    // Seconds spent waiting for the current turn of the screen.
    float waitedSeconds_ = 0;
    // The orientation asked of the host that the screen has not taken yet:
    // true for landscape.
    std::optional<bool> pendingTurn_;
    engine::RefPtr<LevelScene> preparedScene_;
};

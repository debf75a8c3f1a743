#pragma once

#include "level/LevelLayer.h"
#include "shooting/CowboySprite.h"
#include "shooting/GunChamberLayer.h"
#include "sprites/ColouredNode.h"
#include "widgets/AlertLabel.h"

#include "engine/base/Color4B.h"
#include "engine/base/Point.h"
#include "engine/base/Rect.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/DeferredJobs.h"

#include <functional>
#include <vector>

class AnimatedSprite;
class ShootingLevelLayerDelegate;

namespace engine {
class Label;
class Node;
class Ref;
class Sprite;
} // namespace engine

// The game layer shared by the shooting games: the player's cowboy at the
// bottom, the gun chamber in a bottom corner (right when left-handed), the
// score, best score and multiplier labels, the reload prompts, and the marks
// of shots. A tap in the upper two thirds fires one shot when the chamber has
// a bullet and the delegate allows it; with an empty chamber it only clicks.
class ShootingLevelLayer : public LevelLayer {
public:
    // Tag of the layer's action that repeats the reload alert.
    static constexpr int kReloadAlertActionTag = 83;
    // Tag of the reload prompt's blink.
    static constexpr int kReloadPromptBlinkTag = 87;
    static constexpr int kReloadPromptZOrder = 127;
    static constexpr char kReloadPromptImage[] = "Gun Chamber/ReloadPrompt.png";
    static constexpr char kBulletHoleAnimation[] = "BULLET_HOLE";
    static constexpr char kBloodAnimation[] = "Blood";
    static constexpr char kEnterReloadSound[] = "Coin Tosser/TWK_CT-Enter_game_reload";
    static constexpr char kWalkInSound[] = "Coin Tosser/TWK_CT-player walk-in_feet-combo -";

    virtual GunChamberLayer* getGunChamber() const { return gunChamber_; }
    virtual void setGunChamber(GunChamberLayer* chamber) { gunChamber_ = chamber; }
    virtual CowboySprite* getCowboy() const { return cowboy_; }
    virtual void setCowboy(CowboySprite* cowboy) { cowboy_ = cowboy; }
    virtual engine::Label* getScoreLabel() const { return scoreLabel_; }
    virtual void setScoreLabel(engine::Label* label) { scoreLabel_ = label; }
    virtual engine::Label* getHighScoreLabel() const { return highScoreLabel_; }
    virtual void setHighScoreLabel(engine::Label* label) { highScoreLabel_ = label; }
    virtual engine::Label* getMultiplierLabel() const { return multiplierLabel_; }
    virtual void setMultiplierLabel(engine::Label* label) { multiplierLabel_ = label; }
    // The first reload since the scene was entered: the scores drop into view.
    virtual void gameStarted();
    // Removes the marks of shots.
    virtual void clearAllNodes();
    // A bullet hole at a world point; it stays until clearAllNodes().
    virtual void addBulletHole(const engine::Point& point);
    // A blood splat at a world point that fades away by itself.
    virtual void addBloodSplat(const engine::Point& point);

    bool initWithColor(const engine::Color4B& color) override;
    // Marks cleared, the cowboy ready, the chamber empty, the prompt showing.
    void restart() override;
    // Also sets the shooting delegate when the delegate is one.
    void setDelegate(LevelLayerDelegate* delegate) override;
    void setDelegate(ShootingLevelLayerDelegate* delegate);
    ShootingLevelLayerDelegate* getShootingDelegate() const { return delegate_; }
    // The upper two thirds of the window.
    engine::Rect touchFrame() override;
    // The shot cycle.
    void tapStarted(const engine::Point& location) override;
    // Also on the gun chamber.
    void setTouchEnabled(bool enabled) override;
    // Touches stay off: the intro turns them on.
    void onEnterTransitionDidFinish() override;
    // Drops a walk-in still pending, so its record lets the scene go.
    void cleanup() override;

    // The walk-in; selector(target) runs when the cowboy has walked in.
    void playIntro(engine::Ref* target, std::function<void(engine::Ref*)> selector);
    void updateScore(long score);
    void updateHighScore(long score);
    void updateMultiplier(long multiplier);
    void showReloadIndicator();
    // The sliding alert (repeating until hidden) and, after a dry fire once
    // the game has started, the reload prompt image.
    void showReloadIndicator(bool fromDryFire);
    void hideReloadIndicator();
    // Observer of kGameSettingsLeftHandedToggled (object: engine::Bool).
    void leftHandedSettingsToggled(engine::Ref* object);

    engine::Node* getChamberHolder() const { return chamberHolder_; }
    engine::Node* getScoresNode() const { return scoresNode_; }
    ColouredNode* getScoresCover() const { return scoresCover_; }
    AlertLabel* getReloadAlert() const { return reloadAlert_; }
    engine::Sprite* getReloadPrompt() const { return reloadPrompt_; }
    bool isGameStarted() const { return gameStarted_; }
    const std::vector<engine::RefPtr<AnimatedSprite>>& getBulletHoles() const { return bulletHoles_; }

protected:
    ShootingLevelLayer() = default;
    ~ShootingLevelLayer() override;

    // The marks themselves, added to this layer at the point, for
    // subclasses that place them elsewhere; the hole joins the list.
    AnimatedSprite* makeBulletHole(const engine::Point& point);
    AnimatedSprite* makeBloodSplat(const engine::Point& point);
    // Takes a hole made by makeBulletHole off the layer and out of the list,
    // for holes that go before clearAllNodes().
    void removeBulletHole(AnimatedSprite* hole);

private:
    void introCompleted(engine::Ref* pair);
    void reloadAnimationCompleted();
    void scoresLabelsAnimationCompleted();
    // Chamber holder, chamber and pause button placed for the hand, the
    // pause button at pauseX.
    void placeControls(bool leftHanded, float pauseX);

    engine::DeferredJobs preloads_{*this, "preloads"};
    engine::RefPtr<GunChamberLayer> gunChamber_;
    engine::RefPtr<CowboySprite> cowboy_;
    engine::Label* scoreLabel_ = nullptr;
    engine::Label* highScoreLabel_ = nullptr;
    engine::Label* multiplierLabel_ = nullptr;
    ShootingLevelLayerDelegate* delegate_ = nullptr;
    engine::RefPtr<engine::Node> chamberHolder_;
    engine::RefPtr<engine::Node> scoresNode_;
    engine::RefPtr<ColouredNode> scoresCover_;
    engine::RefPtr<AlertLabel> reloadAlert_;
    engine::RefPtr<engine::Sprite> reloadPrompt_;
    bool gameStarted_ = false;
    bool introPending_ = false;
    std::vector<engine::RefPtr<AnimatedSprite>> bulletHoles_;
};

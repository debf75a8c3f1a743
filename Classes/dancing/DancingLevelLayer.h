#pragma once

#include "dancing/DancingSymbolType.h"
#include "shooting/ShootingLevelLayer.h"

#include "engine/base/Color4B.h"
#include "engine/base/Point.h"
#include "engine/base/RefPtr.h"

#include <array>

class DancingCowboy;
class DancingLevelLayerDelegate;
class DancingSymbolSpinner;
class DancingSymbolSprite;

namespace engine {
class Ref;
}

// The rhythm game's play field: the cowboy dancing on a floor strip in the
// middle, the wheel of symbols round him with the crosshair at its top, and
// four tap pads marking the regions of the screen. The wheel steps on the
// engine's clock, two steps a second, each step correcting for how late the
// last one ended and for the time spent paused. Shots are judged by the
// region they land in (left, middle, right or hat), reloads answer reload
// symbols; a wrong or late answer, or a symbol left unanswered, kills the
// cowboy.
class DancingLevelLayer : public ShootingLevelLayer {
public:
    static constexpr int kStepsPerSecond = 2;
    static constexpr int kPlayZOrder = 14;
    static constexpr int kPadZOrder = 13;
    // The dance floor's scenery above the floor strip; without it the field
    // stays white.
    static constexpr char kSceneryImage[] = "Rhythm/Stage.png";
    // Seconds between two stages unless a reload skips them.
    static constexpr float kNextLevelDelay = 2;
    static constexpr float kHoleFadeSeconds = 1.5f;
    static constexpr char kPerfectIcon[] = "Rhythm/Icon_Smash_Gold";
    static constexpr char kGoodIcon[] = "Rhythm/Icon_Smash";
    static constexpr char kCrosshairImage[] = "Rhythm/crosshair.png";

    static DancingLevelLayer* create(const engine::Color4B& color);

    virtual DancingCowboy* getDodgingCowboy() const { return dodgingCowboy_; }
    virtual void setDodgingCowboy(DancingCowboy* cowboy);
    virtual DancingCowboy* getDancingCowboy() const { return dancingCowboy_; }
    virtual void setDancingCowboy(DancingCowboy* cowboy);
    virtual bool getWaitForNextLevel() const { return waitForNextLevel_; }
    virtual void setWaitForNextLevel(bool wait) { waitForNextLevel_ = wait; }
    virtual long getHatHitCount() const { return hatHitCount_; }
    virtual void setHatHitCount(long count) { hatHitCount_ = count; }
    virtual SymbolType getDeathType() const { return deathType_; }
    virtual void setDeathType(SymbolType type) { deathType_ = type; }
    // The cowboy is already on stage: nothing to play.
    virtual void playIntro() {}
    // A fired shot at a point of the layer: judged by its region.
    virtual void pointShot(const engine::Point& point);

    bool initWithColor(const engine::Color4B& color) override;
    void update(float dt) override;
    void restart() override;
    void gameStarted() override;
    // Fades out by itself and leaves the layer and its list.
    void addBulletHole(const engine::Point& point) override;
    using ShootingLevelLayer::playIntro;
    using ShootingLevelLayer::setDelegate;
    void setDelegate(LevelLayerDelegate* delegate) override;
    void setDelegate(DancingLevelLayerDelegate* delegate);

    // The region of the screen a point lies in: left, middle, right or hat.
    SymbolType regionAt(const engine::Point& point) const;
    void startGame();
    // One wheel step; the end of each step calls it again.
    void startSpinning();
    void handleSymbolTap(SymbolType kind, bool shot);
    void handlePadTap(DancingSymbolSprite* pad);
    void handleReloadHit();
    void killCowboy(SymbolType kind);
    void playDancingCowboyAnimation(SymbolType kind);
    void switchToDancing();
    void switchToDodging();
    void cowboyKilled();
    void resetForNextLevel();
    void nextLevelEnterTransition();
    void nextLevelExitTransition();
    // Poses the field for the sharing picture.
    void setupScreenshot();

    DancingLevelLayerDelegate* getDancingDelegate() const { return delegate_; }
    DancingSymbolSpinner* getSpinner() const { return spinner_; }
    DancingSymbolSprite* getCrosshair() const { return crosshair_; }
    // Left, middle, right, hat.
    DancingSymbolSprite* getPad(SymbolType kind) const;
    bool isCowboyKilled() const { return cowboyKilled_; }
    // Seconds of the engine's clock when the last step began.
    double getLastStepTime() const { return lastStepTime_; }
    float getLastStepDuration() const { return lastStepDuration_; }

protected:
    DancingLevelLayer() = default;
    ~DancingLevelLayer() override;

private:
    static double now();
    void showIcon(const char* animation);

    engine::RefPtr<DancingCowboy> dodgingCowboy_;
    engine::RefPtr<DancingCowboy> dancingCowboy_;
    bool waitForNextLevel_ = false;
    long hatHitCount_ = 0;
    SymbolType deathType_ = SymbolTypeMissed;
    DancingLevelLayerDelegate* delegate_ = nullptr;
    std::array<engine::RefPtr<DancingSymbolSprite>, 4> pads_;
    engine::RefPtr<DancingSymbolSprite> crosshair_;
    int stepsPerSecond_ = kStepsPerSecond;
    double gameStartTime_ = 0;
    double lastStepTime_ = 0;
    float lastStepDuration_ = 0;
    bool firstStep_ = true;
    bool cowboyKilled_ = false;
    engine::RefPtr<DancingSymbolSpinner> spinner_;
};

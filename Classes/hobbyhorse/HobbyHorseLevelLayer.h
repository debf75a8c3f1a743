#pragma once

#include "level/LevelLayer.h"

#include "engine/base/Color4B.h"
#include "engine/base/Point.h"
#include "engine/base/Rect.h"
#include "engine/base/RefPtr.h"
#include "engine/time/ActionTweenDelegate.h"

#include <deque>
#include <string>
#include <utility>

class AlertLabel;
class AnimatedSprite;
class ColouredNode;
class CowboyOnHorseSprite;
class DynamiteBonusIndicator;
class HobbyHorseLevelLayerDelegate;
class ObstacleNode;
class PhysicsNode;
class PhysicsSprite;
class SurfaceNode;

namespace engine {
class DrawNode;
class Label;
class Node;
class Ref;
class Sprite;
} // namespace engine

// Gravity, added to the rider's velocity per second.
inline const engine::Point kGravity{0, -10000};
// The rider's velocity while the jump is held.
inline const engine::Point kJumpVelocity{0, 1500};
// Longest time the jump velocity is held, in seconds.
inline constexpr float kJumpDuration = 0.25f;
// Thickness of tunnel floors and of their shading.
inline constexpr float kFloorHeight = 50;
// Course velocities, negative because the course moves to the left.
inline constexpr float kStartCourseSpeed = -1200;
inline constexpr float kMaximumCourseSpeed = -2500;
inline constexpr float kDynamiteCourseSpeed = -9000;
// The rider's upward speed off dynamite barrels.
inline constexpr float kDynamiteLaunchSpeed = 6000;
// Points of course per metre of score.
inline constexpr float kPointsPerMetre = 200;
// Pieces between two canyons.
inline constexpr int kSurfacesBetweenCanyons = 10;
// A frame is integrated as at most this many seconds.
inline constexpr float kMaximumFrameTime = 1.0f / 60;

// Seconds after which a body thrown upwards from y0 with vertical speed v
// under the runner's gravity reaches y1 while falling.
float jumpTime(float y0, float y1, float v);

// The runner's play field: the rider near the left of the screen and an
// endless course of ledges, gaps, obstacles, tunnels and dynamite barrels
// scrolling left ever faster under him, with the canyon backdrop, clouds and
// vultures behind. The layer moves everything and judges every collision;
// the scene turns the reported events into jumps, score and game over.
class HobbyHorseLevelLayer : public LevelLayer, public engine::ActionTweenDelegate {
public:
    static constexpr float kPerfectLandingMargin = 50;
    static constexpr unsigned kPerfectLandingsForBoost = 5;
    static constexpr int kBarrelBoosts = 3;
    static constexpr float kBumpSpeed = 1000;
    // Course speed gained per second on the ground.
    static constexpr float kCourseAcceleration = 50;
    // Course speed gained at each dynamite launch.
    static constexpr float kLaunchSpeedGain = 250;
    static constexpr int kOverlayZOrder = 10;

    static HobbyHorseLevelLayer* create(const engine::Color4B& color);

    virtual CowboyOnHorseSprite* getCowboy() const { return cowboy_; }
    virtual void setCowboy(CowboyOnHorseSprite* cowboy);
    virtual void setDelegate(HobbyHorseLevelLayerDelegate* delegate);
    void setDelegate(LevelLayerDelegate* delegate) override;
    // "slow" sets the time scale, "slow_vultures" the vultures' drift.
    void updateTweenAction(float value, const std::string& key) override;

    bool initWithColor(const engine::Color4B& color) override;
    // A new course with the rider at the gate.
    void restart() override;
    void tapStarted(const engine::Point& location) override;
    void tapEnded(const engine::Point& location) override;
    void setContentSize(const engine::Size& size) override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void onExit() override;

    // The generator.
    SurfaceNode* createFirstSurface();
    SurfaceNode* createNextSurface();
    SurfaceNode* createBlankSurface(SurfaceNode* previous);
    float nextSurfaceHeight(SurfaceNode* previous, bool allowDrop) const;
    float maxJumpDistance() const;
    float maxJumpDistance(SurfaceNode* surface, float y1) const;
    static float maxDynamiteDistance(float y0, float y1);
    static float maxDynamiteDistance(SurfaceNode* surface, float y1);
    float randomJumpDistance(SurfaceNode* surface, float y1) const;
    static long scoreForPixelsRun(float pixels);
    void setPixelsRun(float pixels);
    long getCurrentScore() const { return currentScore_; }
    void showCanyonWarning();
    void removeCanyonWarning();
    void showAlert(const std::string& text);
    void alertFinished();
    void createCloud();
    void moveClouds(const engine::Point& delta);
    void moveVultures(const engine::Point& delta);
    void createVulture();
    void createBackground(float x);
    void fillBackground();
    void surfaceUpdate(float dt);
    void clearFinishedObjects();
    void openGate(float dt);
    void startSchedules();
    // The game is over: the course stops and no more is generated.
    void stop();
    void setupScreenshot() {}
    void leftHandedSettingsToggled(engine::Ref* object);

    // The physics of one frame.
    void update(float dt) override;
    void setCowboyPosition(const engine::Point& position);
    void cowboyHitDynamiteToSurface(SurfaceNode* from, SurfaceNode* to, bool canyon);
    void drawSpeedLines(float fromX, float toX, float heightFactor, float duration);
    void endSpeedLinesAnimation(engine::DrawNode* lines);
    void shakeScreen();
    void deathAnimationEnded(engine::Ref* object);
    void dynamiteAnimationEnded();
    void headSmackStartAnimationEnded(engine::Ref* object);

    // A rectangle in world coordinates mapped into the world node's space.
    engine::Rect toWorldSpace(const engine::Rect& box) const;
    // The rider's collider box in the world node's space.
    engine::Rect cowboyBox() const;
    // A surface's collider box in the world node's space.
    engine::Rect surfaceBox(const SurfaceNode* surface) const;

    HobbyHorseLevelLayerDelegate* getHobbyDelegate() const { return delegate_; }
    engine::Node* getBackgroundNode() const { return backgroundNode_; }
    engine::Node* getWorldNode() const { return worldNode_; }
    engine::Node* getCloudsNode() const { return cloudsNode_; }
    engine::Node* getVulturesNode() const { return vulturesNode_; }
    PhysicsNode* getCourse() const { return course_; }
    ColouredNode* getShadow() const { return shadow_; }
    engine::Node* getTunnelsNode() const { return tunnelsNode_; }
    engine::Label* getScoreLabel() const { return scoreLabel_; }
    DynamiteBonusIndicator* getBonusIndicator() const { return bonusIndicator_; }
    engine::Sprite* getCanyonWarning() const { return canyonWarning_; }
    AlertLabel* getAlertLabel() const { return alertLabel_; }
    AnimatedSprite* getGate() const { return gate_; }
    engine::DrawNode* getSpeedLines() const { return speedLines_; }
    SurfaceNode* getLastSurface() const { return lastSurface_; }
    int getCanyonCounter() const { return canyonCounter_; }
    unsigned getPerfectLandings() const { return perfectLandings_; }
    int getBarrelBoostsLeft() const { return barrelBoostsLeft_; }
    bool isBarrelBoostPending() const { return barrelBoostPending_; }
    const engine::Point& getCourseVelocity() const { return courseVelocity_; }
    void setCourseVelocity(const engine::Point& velocity);
    float getVultureFactor() const { return vultureFactor_; }
    float getVultureCountdown() const { return vultureCountdown_; }
    float getCloudCountdown() const { return cloudCountdown_; }
    const std::deque<std::string>& getAlertQueue() const { return alertQueue_; }
    const std::deque<std::string>& getBeatenNames() const { return beatenNames_; }
    const std::deque<std::pair<long, std::string>>& getGraves() const { return graves_; }
    bool isUpdateRunning() const { return updateRunning_; }

protected:
    HobbyHorseLevelLayer() = default;
    ~HobbyHorseLevelLayer() override;

private:
    void runUpdate(bool on);
    // The course stops where it is; the stored velocity is left alone.
    void stopCourse();
    // The stored course velocity becomes zero and the course stops.
    void zeroCourseVelocity();
    void land(SurfaceNode* surface, const engine::Rect& box, const engine::Rect& surfaceBox, float dt);
    void bumpHead(const engine::Rect& box, const engine::Rect& surfaceBox);
    void hitSide(const engine::Rect& box, const engine::Rect& surfaceBox);
    void hitObstacle(SurfaceNode* surface, ObstacleNode* obstacle, const engine::Rect& box, float minY0);
    void perfectLanding(SurfaceNode* surface, const engine::Rect& box);
    void removeAllVultures();
    // Whether the rider can no longer ride on: nothing more is generated.
    bool isCowboyDying() const;
    // The course speed the generator plans for, within the course's bounds.
    float plannedSpeed() const;

    engine::RefPtr<CowboyOnHorseSprite> cowboy_;
    HobbyHorseLevelLayerDelegate* delegate_ = nullptr;
    engine::RefPtr<engine::Node> backgroundNode_;
    engine::RefPtr<engine::Node> worldNode_;
    engine::RefPtr<engine::Node> cloudsNode_;
    engine::RefPtr<engine::Node> vulturesNode_;
    engine::RefPtr<PhysicsNode> course_;
    engine::RefPtr<ColouredNode> shadow_;
    engine::RefPtr<engine::Node> tunnelsNode_;
    engine::RefPtr<engine::Label> scoreLabel_;
    engine::RefPtr<DynamiteBonusIndicator> bonusIndicator_;
    engine::RefPtr<engine::Sprite> canyonWarning_;
    engine::RefPtr<AlertLabel> alertLabel_;
    engine::RefPtr<AnimatedSprite> gate_;
    engine::RefPtr<engine::DrawNode> speedLines_;
    // Retained: a replaced or cleared ledge is never read through a dangling pointer.
    engine::RefPtr<SurfaceNode> lastSurface_;
    long currentScore_ = 1;
    int canyonCounter_ = kSurfacesBetweenCanyons;
    unsigned perfectLandings_ = 0;
    int barrelBoostsLeft_ = 0;
    bool barrelBoostPending_ = false;
    engine::Point courseVelocity_{kStartCourseSpeed, 0};
    // Points of course left before the next vulture and the next cloud.
    float vultureCountdown_ = 0;
    float cloudCountdown_ = 0;
    // Scales the drift of vultures and clouds; slowed during dynamite flights.
    float vultureFactor_ = 0.5f;
    bool updateRunning_ = false;
    std::deque<std::string> alertQueue_;
    std::deque<std::string> beatenNames_;
    std::deque<std::pair<long, std::string>> graves_;
};

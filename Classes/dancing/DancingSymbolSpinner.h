#pragma once

#include "dancing/DancingSymbolType.h"

#include "engine/base/Point.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

#include <functional>
#include <optional>
#include <vector>

class DancingSymbolCluster;
class DancingSymbolSprite;
class LevelLayer;

namespace engine {
class Node;
}

// The wheel of segments around the dancing cowboy. Each beat it turns one
// segment (clockwise for the right hand, the other way for the left),
// easing in so that a segment arrives at the top exactly on the beat.
// Symbols from the current cluster appear low on one side, ride over the
// top, where the crosshair is, and fade out low on the other side. The
// target (the segment at the crosshair) changes half-way through each step:
// a symbol is the target from the middle of the step before its arrival
// until the middle of the step after, and if it is still unanswered then,
// the spinner reports a miss.
//
// Not a node itself: it adds the wheel node and a step timer node to the
// layer given at initialisation.
class DancingSymbolSpinner : public engine::Ref {
public:
    static constexpr int kStepActionTag = 33;
    static constexpr int kHalfStepActionTag = 34;
    static constexpr int kFadeActionTag = 35;
    // After this many other symbols the next one is a reload.
    static constexpr int kSymbolsBeforeForcedReload = 6;
    static constexpr float kEaseRate = 2;
    static constexpr float kSymbolFadeSeconds = 0.5f;
    // An answer this far from the crosshair, in symbol widths, is perfect;
    // up to one width it is good.
    static constexpr float kPerfectWindow = 0.05f;
    static constexpr float kGoodWindow = 1;

    // A wheel of segments (at least one) of the radius round centre, in the
    // layer at z; nothing when it cannot be made.
    static DancingSymbolSpinner* create(LevelLayer* layer, int segments, const engine::Point& centre, float radius,
                                        int z);
    bool init(LevelLayer* layer, int segments, const engine::Point& centre, float radius, int z);

    virtual bool getDidMissed() const { return didMiss_; }
    virtual void setDidMissed(bool missed) { didMiss_ = missed; }
    virtual int getSymbolsHit() const { return symbolsHit_; }
    virtual void setSymbolsHit(int hit) { symbolsHit_ = hit; }

    // One beat: the turn over duration − correction seconds (at least one
    // frame), then onStepEnd; a symbol placed when the cluster's gap has
    // passed, the one at the fading place faded. Returns the step's seconds.
    float spin(float duration, float correction, std::function<void()> onStepEnd);
    // The wheel runs an unfinished step.
    bool isSpinning() const;
    bool needNewCluster() const { return needsNewCluster_; }
    // A cluster with no gaps places nothing until the next reset.
    void setNewCluster(DancingSymbolCluster* cluster);
    // The symbol at the crosshair, or nothing.
    DancingSymbolSprite* getTargetSprite() const;
    // The judgement of an answer of kind to the target for a crosshair at
    // crosshairX (world points); nothing when the target is empty, already
    // answered, or has no width. Marks the target as answered (perfect,
    // good, wrong) and as perfect.
    std::optional<SymbolHitType> judge(SymbolType kind, float crosshairX);

    // Symbols away; full: the wheel back to its first arrangement.
    void reset(bool full);
    // Every symbol fades out, every segment white.
    void endLevelTransition();
    void resetSprite(DancingSymbolSprite* sprite);
    // The half-step: the target answered or missed, and the indexes move on.
    void incrementIndexes();
    // The end of a step: a pending mirror is made now.
    void hasStoppedSpinning();
    // Mirrors the wheel about the crosshair when the hand has changed.
    void swapSprites();
    // Observer of kGameSettingsLeftHandedToggled: mirrors now, or at the end
    // of the step in progress.
    void leftHandSettingsChanged(engine::Ref* object);
    // Poses the wheel for the sharing picture.
    void setupScreenshot();

    int getSegmentCount() const { return segments_; }
    int getTargetIndex() const { return targetIndex_; }
    int getNewSymbolIndex() const { return newSymbolIndex_; }
    int getFadeIndex() const { return fadeIndex_; }
    float getWheelRotation() const { return wheelRotation_; }
    bool isRightHanded() const { return rightHanded_; }
    bool isClusterActive() const { return clusterActive_; }
    int getSymbolsSinceReload() const { return symbolsSinceReload_; }
    engine::Node* getWheel() const { return wheel_; }
    DancingSymbolSprite* getSymbolSprite(int segment) const;
    DancingSymbolSprite* getBaseSprite(int segment) const;
    const engine::Point& getTopPosition() const { return topPosition_; }

protected:
    DancingSymbolSpinner() = default;
    ~DancingSymbolSpinner() override;

private:
    // Base sprites round the circle, each symbol centred in its base.
    void layOut();
    void setSpinActions(float duration, float correction, std::function<void()> onStepEnd);
    void placeSymbol();
    int wrap(int index) const;

    bool didMiss_ = false;
    int symbolsHit_ = 0;
    engine::RefPtr<engine::Node> wheel_;
    engine::RefPtr<engine::Node> stepTimer_;
    std::vector<engine::RefPtr<DancingSymbolSprite>> symbolSprites_;
    std::vector<engine::RefPtr<DancingSymbolSprite>> baseSprites_;
    int segments_ = 0;
    int stepsSinceSymbol_ = 0;
    int symbolsSinceReload_ = 0;
    int targetIndex_ = 0, initialTargetIndex_ = 0;
    int newSymbolIndex_ = 0, initialNewSymbolIndex_ = 0;
    int fadeIndex_ = 0, initialFadeIndex_ = 0;
    float segmentAngle_ = 0; // degrees
    float radius_ = 0;       // points
    float wheelRotation_ = 0; // degrees, clockwise
    float lastStepSeconds_ = 0;
    bool clusterActive_ = false;
    bool needsNewCluster_ = true;
    engine::Point topPosition_;
    engine::RefPtr<DancingSymbolCluster> cluster_;
    bool mirrorPending_ = false;
    bool rightHanded_ = true;
};

#pragma once

#include "dancing/DancingSymbolType.h"
#include "sprites/AnimatedSprite.h"
#include "sprites/Animation.h"

#include <array>
#include <string>

namespace engine {
class Ref;
}

// The cowboy in the middle of the rhythm game: the ready and dance loops,
// his reactions to the player's answers (jumps over shots at his feet, a
// hat flip, a reload) with a yelp, and a death for each kind of mistake.
// Frame rates follow the music's tempo; animations are authored for 120
// beats a minute.
class DancingCowboy : public AnimatedSprite {
public:
    // The music's tempo the animations are drawn for, in beats a minute.
    static constexpr float kAuthoredTempo = 120;
    static const std::array<const char*, 5> kYelps;

    // Preloads the thirteen animations and the five yelps.
    static DancingCowboy* create();

    virtual const Animation& getReadyLoopAnimation() const { return readyLoop_; }
    virtual const Animation& getDanceLoopAnimation() const { return danceLoop_; }
    virtual const Animation& getLeftFootShotAnimation() const { return leftFootShot_; }
    virtual const Animation& getRightFootShotAnimation() const { return rightFootShot_; }
    virtual const Animation& getBetweenLegsShotAnimation() const { return betweenLegsShot_; }
    virtual const Animation& getHeadShotAnimation() const { return headShot_; }
    virtual const Animation& getreloadAnimation() const { return reload_; }
    virtual const Animation& getDeathMissedAnimation() const { return deathMissed_; }
    virtual const Animation& getDeathLeftAnimation() const { return deathLeft_; }
    virtual const Animation& getDeathRightAnimation() const { return deathRight_; }
    virtual const Animation& getDeathMiddleAnimation() const { return deathMiddle_; }
    virtual const Animation& getDeathHatAnimation() const { return deathHat_; }
    virtual const Animation& getDeathReloadAnimation() const { return deathReload_; }

    void playReadyLoop();
    void playDanceLoop(float tempo);
    // Each plays once at the tempo, then callback(object); all but the
    // reload also yelp.
    void playLeftFootShot(float tempo, engine::Ref* target, AnimationCallback callback, engine::Ref* object);
    void playRightFootShot(float tempo, engine::Ref* target, AnimationCallback callback, engine::Ref* object);
    void playBetweenLegsShot(float tempo, engine::Ref* target, AnimationCallback callback, engine::Ref* object);
    void playHeadShot(float tempo, engine::Ref* target, AnimationCallback callback, engine::Ref* object);
    void playReload(float tempo, engine::Ref* target, AnimationCallback callback, engine::Ref* object);
    // The missed death.
    void playDeathAnimation(engine::Ref* target, AnimationCallback callback, engine::Ref* object);
    // The death of the kind (left, middle, right, hat, reload or missed;
    // anything else dies as missed), then callback(object).
    void playDeathAnimation(SymbolType kind, engine::Ref* target, AnimationCallback callback, engine::Ref* object);
    void playRandomYelp();
    // The death animation of a kind.
    const Animation& deathAnimation(SymbolType kind) const;

protected:
    DancingCowboy();

private:
    void playAtTempo(const Animation& animation, float tempo, bool yelp, engine::Ref* target,
                     AnimationCallback callback, engine::Ref* object);

    Animation readyLoop_;
    Animation danceLoop_;
    Animation leftFootShot_;
    Animation rightFootShot_;
    Animation betweenLegsShot_;
    Animation headShot_;
    Animation reload_;
    Animation deathMissed_;
    Animation deathLeft_;
    Animation deathRight_;
    Animation deathMiddle_;
    Animation deathHat_;
    Animation deathReload_;
};

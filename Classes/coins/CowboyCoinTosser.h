#pragma once

#include "sprites/AnimatedSprite.h"
#include "sprites/Animation.h"

#include <string>

// A cowboy who walks in, tosses a coin straight up, turns and runs off to
// the nearer side. Shot, he plays one of seven deaths and fades away.
class CowboyCoinTosser : public AnimatedSprite {
public:
    static constexpr int kDeathAnimationCount = 7;
    static constexpr float kDeathFadeSeconds = 1;

    // Nothing if it cannot be made.
    static CowboyCoinTosser* create();
    bool init() override;

    virtual Animation getEnterAnimation() const { return enterAnimation_; }
    virtual Animation getTurnAnimation() const { return turnAnimation_; }
    virtual Animation getRunStartAnimation() const { return runStartAnimation_; }
    virtual Animation getRunLoopAnimation() const { return runLoopAnimation_; }
    // Only the first, centred tosser is invincible, until he tosses.
    virtual bool getInvincible() const { return invincible_; }
    virtual void setInvincible(bool invincible) { invincible_ = invincible; }
    virtual bool getTossedCoin() const { return tossedCoin_; }
    virtual void setTossedCoin(bool tossed) { tossedCoin_ = tossed; }

    // "Deaths/Death_01" to "Deaths/Death_07", chosen at construction.
    const std::string& getDeathAnimationName() const { return deathAnimationName_; }
    // Plays the death once; then the tosser fades out and leaves his parent.
    void playDeathAnimation();
    static void preloadAllDeathAnimations();
    // The name of death n, 1 to 7.
    static std::string deathAnimationName(unsigned n);

protected:
    CowboyCoinTosser();

private:
    void deathAnimationEnded();

    Animation enterAnimation_;
    Animation turnAnimation_;
    Animation runStartAnimation_;
    Animation runLoopAnimation_;
    bool invincible_ = false;
    bool tossedCoin_ = false;
    std::string deathAnimationName_;
};

#pragma once

#include "sprites/AnimatedPhysicsSprite.h"
#include "sprites/Animation.h"

#include "engine/time/ActionTweenDelegate.h"

#include <array>
#include <string>
#include <vector>

// The coin kinds in upgrade order: two silvers merge into a half gold, two
// half golds into a gold, three golds into a super diamond.
enum CoinSpriteType {
    CoinSpriteTypeSilver = 0,
    CoinSpriteTypeHalfGold = 1,
    CoinSpriteTypeGold = 2,
    CoinSpriteTypeSuperDiamond = 3,
};

inline constexpr int kCoinSpriteTypeCount = 4;

// Kind by kind: the fall (landing) animation, then its two looped spins.
inline constexpr std::array<const char*, 12> kCoinSpriteAnimations = {
    "CoinShooter/CoinFall",          "CoinShooter/CoinRotation1",           "CoinShooter/CoinRotation2",
    "CoinShooter/HalfGoldCoinFall",  "CoinShooter/HalfGoldCoinRotation1",   "CoinShooter/HalfGoldCoinRotation2",
    "CoinShooter/GoldCoinLand",      "CoinShooter/GoldRotation01",          "CoinShooter/GoldRotation02",
    "CoinShooter/SuperDiamondLand",  "CoinShooter/SuperDiamondRotation1",   "CoinShooter/SuperDiamondRotation2",
};

// A tossed coin: it spins while it flies, plays its fall animation once when
// it lands, and becomes the next kind when a merge upgrades it. The layer
// moves it by its velocity while it is active.
class CoinSprite : public AnimatedPhysicsSprite, public engine::ActionTweenDelegate {
public:
    // Tag of the tween that slows a fresh spin back to normal speed.
    static constexpr int kSpinTweenTag = 86;
    // A knocked coin spins this many times as fast and slows to 1 over 1 s.
    static constexpr float kSpinStartSpeed = 6;
    static constexpr float kSpinSlowSeconds = 1;

    // A silver coin at rest; nothing if it cannot be made.
    static CoinSprite* create();
    bool init() override;

    virtual std::vector<Animation> getSpinAnimations() const { return spinAnimations_; }
    virtual Animation getFallAnimation() const { return fallAnimation_; }
    virtual CoinSpriteType getType() const { return type_; }

    // One of the two spins at random, at six times the speed for a start.
    void playSpinAnimation();
    // The next kind (a super diamond stays one), then a fresh spin.
    void upgrade();

    // False while the coin flies or plays its landing; true at construction
    // and once the landing has ended.
    bool isAtRest() const { return atRest_; }
    void setAtRest(bool atRest) { atRest_ = atRest; }

    // Any key: the value is the playback speed.
    void updateTweenAction(float value, const std::string& key) override;

protected:
    CoinSprite();

private:
    void setKind(CoinSpriteType type);

    std::vector<Animation> spinAnimations_;
    Animation fallAnimation_;
    CoinSpriteType type_ = CoinSpriteTypeSilver;
    bool atRest_ = true;
};

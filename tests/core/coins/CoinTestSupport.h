/*
 * Sets up the ground for the coin shooter tests and gives them the steps they share. SetUp writes
 * the sheets and sounds before a scene is made, enterCoins then starts a game and keeps its scene,
 * and the other helpers work on that scene's layer. Helpers that go through layer() or recorded()
 * therefore need enterCoins to have succeeded first. Coins are handed out as plain pointers that
 * the layer owns, so they are good only while the coin stays in play.
 */
#pragma once

#include "coins/CoinShootingLevelLayer.h"
#include "coins/CoinShootingLevelScene.h"
#include "coins/CoinSprite.h"
#include "coins/CowboyCoinTosser.h"
#include "model/Achievement.h"
#include "model/CoinShootingLevel.h"

#include "support/ShootingTestSupport.h"

#include "engine/base/RefPtr.h"
#include "engine/io/KeyValueStore.h"
#include "engine/scene/Director.h"

#include <algorithm>
#include <string>
#include <vector>

// The coin shooter on the shooting tests' ground: coin sheets of three
// 40-point frames (a landing lasts 0.12 s), tosser sheets of five 100-point
// frames (he walks in for 0.2 s), deaths of three frames, and every sound
// the game names. The tutorial has been seen.
class CoinTest : public ShootingTest {
protected:
    static constexpr int kCoinSide = 40;
    static constexpr int kTosserSide = 100;
    // Five frames, the length of the tosser sheets that SetUp writes. If the number of frames
    // changes there, it must change here too, or tossCoins will wait for the wrong time.
    static constexpr float kEnterSeconds = 5 / kAnimationDefaultFPS;

    void SetUp() override
    {
        ShootingTest::SetUp();
        for (const char* sheet : kCoinSpriteAnimations)
            writeSheet(sheet, 3, kCoinSide);
        writeSheet(CoinShootingLevelLayer::kCoinHitAnimation, 2, kCoinSide);
        writeSheet(CoinShootingLevelLayer::kGoldCoinHitAnimation, 2, kCoinSide);
        for (const char* sheet : {"CoinShooter/CowboyCoinTosserEnter", "CoinShooter/CowboyCoinTosserTurn",
                                  "CoinShooter/CowboyCoinTosserRunStart", "CoinShooter/CowboyCoinTosserRunLoop"})
            writeSheet(sheet, 5, kTosserSide);
        for (unsigned n = 1; n <= CowboyCoinTosser::kDeathAnimationCount; ++n)
            writeSheet(CowboyCoinTosser::deathAnimationName(n), 3, kTosserSide);
        std::vector<std::string> sounds{CoinShootingLevelLayer::kFeetSound, CoinShootingLevelScene::kAmbience,
                                        CoinShootingLevelScene::kMusic, CoinShootingLevelScene::kEndOfGameSounds[0],
                                        CoinShootingLevelScene::kEndOfGameSounds[1]};
        // The braces make a list with a single element type, so the three tables must be of the
        // same map type.
        for (const auto* table : {&CoinShootingLevelLayer::kHitSounds, &CoinShootingLevelLayer::kBonusSounds,
                                  &CoinShootingLevelLayer::kFloorSounds}) {
            for (const auto& [type, names] : *table)
                sounds.insert(sounds.end(), names.begin(), names.end());
        }
        for (const std::string& sound : sounds)
            writeFile(sound + ".ogg");
        // enterCoins allows one second and expects the game to be waiting for its first reload by
        // then, so the tutorial must not stand in between.
        engine::KeyValueStore::shared()->setBool("Tutorial_coin_shooter", true);
    }

    void TearDown() override
    {
        // Released before the base class tears down, so that this reference does not keep the
        // scene alive beyond it.
        coinScene_ = nullptr;
        ShootingTest::TearDown();
    }

    // Finds the level the game itself holds and does not create one. Progress is looked up by
    // achievement pointer, so only achievements taken from the level being played are found.
    // Returns null if the manager has no coin level.
    static CoinShootingLevel* coinLevel()
    {
        for (Level* level : *GameInfoManager::sharedManager()->getLevels()) {
            if (auto* coins = dynamic_cast<CoinShootingLevel*>(level))
                return coins;
        }
        return nullptr;
    }

    // Pushes a new coin shooter scene and plays the intro until the game
    // waits for the first reload.
    CoinShootingLevelScene* enterCoins()
    {
        CoinShootingLevel* level = coinLevel();
        // ASSERT_NE can't be used here because it returns without a value. The failure is noted,
        // null is returned, and the caller has to assert on the result.
        EXPECT_NE(level, nullptr);
        coinScene_ = dynamic_cast<CoinShootingLevelScene*>(level ? level->scene() : nullptr);
        EXPECT_NE(coinScene_, nullptr);
        if (!coinScene_)
            return nullptr;
        engine::Director::getInstance()->pushScene(coinScene_);
        runFor(1.0f);
        return coinScene_.get();
    }

    CoinShootingLevelLayer* layer() const { return coinScene_->coinLayer(); }

    // n tossers walk in at random places and toss; their coins, in order.
    std::vector<CoinSprite*> tossCoins(int n)
    {
        // Coins are picked by position in the layer's list: those after the first `before` entries
        // are new. This holds only if no coin leaves the list during the wait. A tosser who was
        // already on his way also tosses in that time, so the result can hold more than n coins.
        const std::size_t before = layer()->getCoins().size();
        for (int i = 0; i < n; ++i)
            layer()->spawnCoin(false);
        // The walk takes 0.2 seconds; the extra 0.05 lets the frame of the toss go by without
        // giving the coins time to fall far.
        runFor(kEnterSeconds + 0.05f);
        std::vector<CoinSprite*> coins;
        for (std::size_t i = before; i < layer()->getCoins().size(); ++i)
            coins.push_back(layer()->getCoins()[i].get());
        return coins;
    }

    // Coins of the given kinds, each upgraded from silver.
    std::vector<CoinSprite*> coinsOf(const std::vector<CoinSpriteType>& kinds)
    {
        std::vector<CoinSprite*> coins = tossCoins(static_cast<int>(kinds.size()));
        for (std::size_t i = 0; i < coins.size() && i < kinds.size(); ++i) {
            // Upgrades go one way and stop at the super diamond, so a kind the coin has already
            // passed would keep this loop going forever. Gold, for example, takes two upgrades,
            // from silver by way of half gold.
            while (coins[i]->getType() != kinds[i])
                coins[i]->upgrade();
        }
        return coins;
    }

    // Still, with the bottom centre at the point.
    static void holdAt(CoinSprite* coin, engine::Point point)
    {
        coin->setPosition(point);
        coin->setVelocity({0, 0});
    }

    static engine::Point centreOf(const engine::Node* node)
    {
        const engine::Rect box = node->getBoundingBox();
        return {box.midX(), box.midY()};
    }

    bool recorded(Achievement* achievement) const
    {
        // Progress is a percentage, not points: an achievement that asks for 4 points is also
        // recorded at 100. One with no entry yet counts as not recorded.
        const AchievementProgress& progress = coinScene_->getAchievementProgress();
        auto found = progress.find(achievement);
        return found != progress.end() && found->second == 100;
    }

    int count(const std::string& effect) const
    {
        const std::vector<std::string> played = effectsPlayed();
        return static_cast<int>(std::count(played.begin(), played.end(), effect));
    }

    // The animations playing on the layer's hit flashes.
    std::vector<std::string> hitFlashes() const
    {
        std::vector<std::string> names;
        // Flashes are told from other animated sprites by their plane alone, so no other animated
        // sprite may be put at that z order.
        for (engine::Node* child : layer()->getChildren()) {
            auto* flash = dynamic_cast<AnimatedSprite*>(child);
            if (flash && child->getLocalZOrder() == CoinShootingLevelLayer::kHitFlashZOrder)
                names.push_back(flash->getCurrentAnimationName());
        }
        return names;
    }

    // Null until enterCoins has run. Holding the scene here keeps it valid for the helpers even if
    // the director lets go of it.
    engine::RefPtr<CoinShootingLevelScene> coinScene_;
};

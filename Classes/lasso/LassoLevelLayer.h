#pragma once

#include "lasso/LassoAnimal.h"
#include "level/LevelLayer.h"

#include "engine/base/Color4B.h"
#include "engine/base/Point.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Size.h"

#include <array>
#include <map>
#include <string>
#include <vector>

class AnimatedSprite;
class CoinArrowIndicator;
class LassoCowboySprite;
class LassoLevelLayerDelegate;
class LassoLoopSprite;
class LassoNode;
class LassoSprite;
class LocalizedLabel;

namespace engine {
class Label;
class Node;
class Ref;
class Touch;
} // namespace engine

// The side of the square area that counts as a full hit (design points).
inline constexpr float kLassoSize = 200;

// The lasso game's play field on a landscape screen: the cowboy in a bottom
// corner (left when left-handed, the whole playfield mirrored otherwise),
// cows and bulls running across away from him, the aim (rope and
// crosshair) following one dragging finger, and the loops thrown when it
// lifts. A loop that lands on animals catches the cows and roped bulls,
// slows a charging bull, and raises the multiplier when it hits several;
// the labels show the score, the best score and the multiplier.
class LassoLevelLayer : public LevelLayer {
public:
    // The multiplier's steps.
    static constexpr std::array<long, 6> kModifiers = {1, 2, 4, 6, 8, 10};
    static constexpr unsigned kTopModifierIndex = kModifiers.size() - 1;
    static constexpr char kMusic[] = "Music/Steerstorm/RoundEmUp";
    static constexpr char kAmbience[] = "Music/Steerstorm/HOOVES COW BG LOOP";
    static constexpr char kLoopAnimation[] = "Steerstorm/Lasoo_projectile";
    static constexpr char kBigLoopAnimation[] = "Steerstorm/LassoProjectile_big";
    static constexpr char kFlopAnimation[] = "Steerstorm/LassoFlop";
    static constexpr char kBigFlopAnimation[] = "Steerstorm/LassoFlop_Big";
    static constexpr int kCowPopVibration = 11;
    static constexpr int kBullPopVibration = 12;
    // Music volume once an animal has escaped.
    static constexpr float kEscapedMusicVolume = 0.25f;
    // Points between the labels and the screen's edges.
    static constexpr float kLabelMargin = 60;

    static LassoLevelLayer* create(const engine::Color4B& color);

    // Sets the delegate for both this interface and the base's.
    void setDelegate(LassoLevelLayerDelegate* delegate);
    void setDelegate(LevelLayerDelegate* delegate) override;
    LassoLevelLayerDelegate* getLassoDelegate() const { return delegate_; }

    bool initWithColor(const engine::Color4B& color) override;
    // Animals, loops and arrows removed, the multiplier at its first step,
    // the cowboy starting, the game's music at full volume.
    void restart() override;
    // Lays out the playfield and the labels for the new size.
    void setContentSize(const engine::Size& size) override;
    // Turning touches off (a pause, the end of a game) drops the aim
    // without a throw.
    void setTouchEnabled(bool enabled) override;

    // One finger aims at a time; others are ignored.
    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;
    void onTouchesMoved(const std::vector<engine::Touch*>& touches) override;
    void onTouchesEnded(const std::vector<engine::Touch*>& touches) override;
    void onTouchesCancelled(const std::vector<engine::Touch*>& touches) override;

    void updateScore(const std::string& text);
    // Gold when top, dark grey otherwise.
    void updateMultiplier(const std::string& text, bool top);
    // "Best" and the formatted score.
    void updateHighScore(long score);
    // n × the current step of the multiplier.
    long getModifier(long n) const;
    // Capped at the top step, which tells the delegate.
    void setModifierIndex(unsigned index);
    unsigned getModifierIndex() const { return modifierIndex_; }
    // Listed animals not caught.
    int getActiveAnimalsCount() const;
    // Listed bulls in the slowed state.
    int getSlowBullsCount() const;
    // Every animal and loop stops where it is, the aim is dropped, the
    // cowboy freezes; nothing leaves the screen.
    void stopGame();
    // Sends an animal of the type on its run; the animal, or nothing.
    LassoSprite* spawnAnimal(LassoAnimal type);
    // Lower sprites are drawn in front.
    void updateSpriteZPosition(AnimatedSprite* sprite);
    // The aiming touch's drag from its start, in playfield directions.
    engine::Point currentTargetPosition() const;
    // The throw along the aimed curve.
    void touchesEnded();
    // Poses a fixed field for the sharing picture.
    void setupScreenshot();
    // Observer of kGameSettingsLeftHandedToggled: mirrors the playfield and
    // moves the pause button for the hand.
    void leftHandSettingsUpdated(engine::Ref* object);

    // Action call-backs.
    void animalDidGoOffScreen(engine::Ref* runner);
    void animalDidReachEnd(engine::Ref* animal);
    void animalCaptureAnimationDidFinish(engine::Ref* score);
    void lassoDidLand(engine::Ref* loop);

    engine::Node* getPlayfield() const { return playfield_; }
    const std::vector<engine::RefPtr<LassoSprite>>& getAnimals() const { return animals_; }
    LassoCowboySprite* getCowboy() const { return cowboy_; }
    LassoNode* getLasso() const { return lasso_; }
    const std::vector<engine::RefPtr<LassoLoopSprite>>& getLoops() const { return loops_; }
    CoinArrowIndicator* arrowForAnimal(LassoSprite* animal) const;
    std::size_t getArrowCount() const { return arrows_.size(); }
    engine::Touch* getAimingTouch() const { return touch_; }
    const engine::Point& getTouchStart() const { return touchStart_; }
    engine::Label* getScoreLabel() const { return scoreLabel_; }
    engine::Label* getHighScoreLabel() const { return highScoreLabel_; }
    engine::Label* getMultiplierLabel() const { return multiplierLabel_; }
    engine::Label* getBonusCaption() const { return bonusCaption_; }

protected:
    // Preloads the game's animations and moos.
    LassoLevelLayer();
    // Stops observing the setting, forgets the animals and unloads the moos.
    ~LassoLevelLayer() override;

private:
    // The aim is dropped without a throw: the next touch aims afresh.
    void dropAim();
    // A charging bull hit by a loop trots on for the rest of its run.
    void slowBull(LassoSprite* bull);
    // The "+points" label of a finished capture, at a point of the layer.
    void showCaptureScore(long score, bool highlighted, const engine::Point& at);
    void removeArrow(LassoSprite* animal);
    bool isAimingTouchIn(const std::vector<engine::Touch*>& touches) const;
    // Empties the list, dropping the captures still under way.
    void forgetAnimals();
    // Removes the animal from the list; false when it was not listed.
    bool unlistAnimal(LassoSprite* animal);

    LassoLevelLayerDelegate* delegate_ = nullptr;
    unsigned modifierIndex_ = 0;
    engine::RefPtr<engine::Label> scoreLabel_;
    engine::RefPtr<engine::Label> highScoreLabel_;
    engine::RefPtr<engine::Label> multiplierLabel_;
    engine::RefPtr<engine::Label> bonusCaption_;
    engine::RefPtr<engine::Node> playfield_;
    std::vector<engine::RefPtr<LassoSprite>> animals_;
    engine::RefPtr<LassoCowboySprite> cowboy_;
    engine::RefPtr<LassoNode> lasso_;
    std::vector<engine::RefPtr<LassoLoopSprite>> loops_;
    std::map<engine::RefPtr<LassoSprite>, engine::RefPtr<CoinArrowIndicator>> arrows_;
    engine::RefPtr<engine::Touch> touch_;
    engine::Point touchStart_;
};

#pragma once

#include "widgets/CollectionLayerCell.h"

#include "engine/base/RefPtr.h"

#include <string>

class AnimatedSprite;
class Level;

namespace engine {
class Sprite;
}

// One building of the town's strip: a still picture with, for an open
// building, its animation over or under it. Both sit at the cell's centre.
class LevelsMenuCell : public CollectionLayerCell {
public:
    static LevelsMenuCell* create();
    bool init() override;

    virtual AnimatedSprite* getAnimatedSprite() const { return animatedSprite_; }
    engine::Sprite* getStaticSprite() const { return staticSprite_; }

    // Shows image (the cell takes its size) and, unless animation is empty,
    // plays the animation at the default rate; animatedOnTop puts the
    // animation over the picture.
    void setSpriteAndAnimation(const std::string& image, const std::string& animation, bool animatedOnTop, bool loop);
    // A locked level shows its closed building, an open one its building
    // with its animation looping.
    void setLevel(const Level& level, bool locked);
    void setContentSize(const engine::Size& size) override;

protected:
    LevelsMenuCell() = default;

private:
    engine::RefPtr<AnimatedSprite> animatedSprite_;
    engine::RefPtr<engine::Sprite> staticSprite_;
};

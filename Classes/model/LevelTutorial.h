#pragma once

#include <string>

// One page of a level's how-to-play sequence: a text and either a still
// picture or a looping animation.
class LevelTutorial {
public:
    // A null text key is stored as empty. animationFPS is in frames per
    // second, 0 for a still page.
    LevelTutorial(const char* textKey, const char* image, const char* animation, float animationFPS);

    const std::string& getTextKey() const { return textKey_; }
    const std::string& getImage() const { return image_; }
    const std::string& getAnimation() const { return animation_; }
    float getAnimationFPS() const { return animationFPS_; }

private:
    std::string textKey_;
    std::string image_;
    std::string animation_;
    float animationFPS_;
};

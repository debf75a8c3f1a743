#pragma once

#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"

#include <string>

namespace engine {
class PlistValue;
}

// Frames per second an animation plays at unless told otherwise: n frames
// last n ÷ 25 seconds.
inline constexpr float kAnimationDefaultFPS = 25.0f;

// Names an animation sheet and how to play it. A small value: copies are
// independent, and one may live on the stack (passed by reference to
// AnimatedSprite::playAnimation) or be reference counted like any engine
// object (create, createWithInfo).
class Animation : public engine::Ref {
public:
    explicit Animation(std::string name);
    Animation(std::string name, bool looped);
    Animation(const Animation& other);
    Animation& operator=(const Animation& other);
    ~Animation() override = default;

    static Animation* create(const std::string& name, bool looped, bool reverse, float fps);
    // From a description with "name" (string), "loop" (bool), "reverse"
    // (bool) and "FPS" (number). A missing "loop" or "reverse" reads as
    // false, a missing or non-positive "FPS" as kAnimationDefaultFPS. A null
    // or non-dictionary description gives nothing.
    static Animation* createWithInfo(const engine::PlistValue* info);
    // The same from an engine dictionary holding boxed values: "name" an
    // engine::String, "loop" and "reverse" engine::Bool (or engine::Integer),
    // "FPS" engine::Float (or engine::Double, engine::Integer).
    static Animation* createWithInfo(const engine::Dictionary<>* info);

    const std::string& getName() const { return name_; }
    void setName(const std::string& name) { name_ = name; }
    virtual bool getIsLooped() const { return looped_; }
    virtual void setIsLooped(bool looped) { looped_ = looped; }
    // Plays the frames in descending name order.
    virtual bool getIsReverse() const { return reverse_; }
    virtual void setIsReverse(bool reverse) { reverse_ = reverse; }
    virtual float getFPS() const { return fps_; }
    virtual void setFPS(float fps) { fps_ = fps; }

private:
    std::string name_;
    bool looped_ = false;
    bool reverse_ = false;
    float fps_ = kAnimationDefaultFPS;
};

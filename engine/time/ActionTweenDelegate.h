#pragma once

#include <string>

namespace engine {

// Receives the values of an ActionTween run on it, each under the tween's key.
class ActionTweenDelegate {
public:
    virtual void updateTweenAction(float value, const std::string& key) = 0;

protected:
    ~ActionTweenDelegate() = default;
};

} // namespace engine

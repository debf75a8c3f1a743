#pragma once

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/render/SpriteFrame.h"

#include <vector>

namespace engine {

// A sequence of sprite frames shown delayPerUnit seconds each, played
// `loops` times; with restoreOriginalFrame the sprite gets back the frame it
// showed before when the animation stops.
class FrameAnimation : public Ref {
public:
    static FrameAnimation* create(const std::vector<SpriteFrame*>& frames, float delayPerUnitSeconds,
                                  unsigned loops = 1);

    const std::vector<RefPtr<SpriteFrame>>& getFrames() const { return frames_; }
    void addSpriteFrame(SpriteFrame* frame);
    float getDelayPerUnit() const { return delay_; }
    void setDelayPerUnit(float seconds) { delay_ = seconds; }
    unsigned getLoops() const { return loops_; }
    void setLoops(unsigned loops) { loops_ = loops; }
    bool getRestoreOriginalFrame() const { return restoreOriginalFrame_; }
    void setRestoreOriginalFrame(bool restore) { restoreOriginalFrame_ = restore; }
    // One loop: frames × delay.
    float getDuration() const { return static_cast<float>(frames_.size()) * delay_; }

protected:
    FrameAnimation() = default;

private:
    std::vector<RefPtr<SpriteFrame>> frames_;
    float delay_ = 0;
    unsigned loops_ = 1;
    bool restoreOriginalFrame_ = false;
};

} // namespace engine

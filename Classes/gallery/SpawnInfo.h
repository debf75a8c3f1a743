#pragma once

#include "engine/base/Ref.h"

#include <limits>
#include <string>

// How many targets of one kind a wave spawns, and how long each stays up.
class SpawnInfo : public engine::Ref {
public:
    // A stay that never ends.
    static constexpr float kUnlimitedStay = std::numeric_limits<float>::max();

    static SpawnInfo* create(const std::string& kind, float stay, unsigned count);

    const std::string& getKind() const { return kind_; }
    void setKind(const std::string& kind) { kind_ = kind; }
    // Seconds a target stays up after entering.
    float getStay() const { return stay_; }
    void setStay(float stay) { stay_ = stay; }
    unsigned getCount() const { return count_; }
    void setCount(unsigned count) { count_ = count; }

private:
    SpawnInfo(const std::string& kind, float stay, unsigned count) : kind_(kind), stay_(stay), count_(count) {}

    std::string kind_;
    float stay_;
    unsigned count_;
};

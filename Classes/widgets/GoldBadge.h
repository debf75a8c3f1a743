#pragma once

#include "engine/base/RefPtr.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"

// A gold star with a number on it, for counts of news. Hidden (scale 0)
// while the number is 0; it grows in and shrinks out over 0.1 s.
class GoldBadge : public engine::Node {
public:
    static constexpr char kStarImage[] = "UI/BUTTONS/starNotification.png";
    // Seconds the badge takes to grow in or shrink out.
    static constexpr float kScaleDuration = 0.1f;

    static GoldBadge* create();
    // Fails when the star image cannot be loaded.
    bool init() override;

    void setValue(unsigned value);
    unsigned getValue() const { return value_; }
    engine::Label* getValueLabel() const { return label_; }

protected:
    GoldBadge() = default;

private:
    engine::RefPtr<engine::Sprite> star_;
    engine::RefPtr<engine::Label> label_;
    unsigned value_ = 0;
};

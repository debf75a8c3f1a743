#pragma once

#include "engine/base/Color3B.h"
#include "engine/base/RefPtr.h"
#include "engine/render/Label.h"
#include "engine/scene/Node.h"
#include "engine/time/ActionTweenDelegate.h"

#include <string>

// A localized text centred on the node's origin with a bright band, half the
// text wide, that sweeps over it from right to left once every 3 s.
class GlowingLabel : public engine::Node, public engine::ActionTweenDelegate {
public:
    // Key of the sweep's tween.
    static constexpr char kGlowKey[] = "glow";

    static GlowingLabel* create(const char* key, float size, const engine::Color3B& baseColor,
                                const engine::Color3B& glowColor);

    // "glow": v runs from 1.5 × text width down to 0; the band's left edge is
    // at v − band in text coordinates.
    void updateTweenAction(float value, const std::string& key) override;

    engine::Label* getBaseLabel() const { return base_; }
    engine::Label* getGlowLabel() const { return glow_; }
    float getTextWidth() const { return width_; }

protected:
    GlowingLabel() = default;
    bool initWithKey(const char* key, float size, const engine::Color3B& baseColor,
                     const engine::Color3B& glowColor);

private:
    engine::RefPtr<engine::Label> base_;
    engine::RefPtr<engine::Label> glow_;
    float band_ = 0;  // points
    float width_ = 0; // points
};

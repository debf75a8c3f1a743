#pragma once

#include "engine/base/Point.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

#include <cstdint>

class LassoSprite;

// What a caught animal shows when its capture animation ends: its score
// (0 shows nothing), gold when highlighted, at the animal's position plus
// offset (playfield points). Travels with the capture animation.
class LassoSpriteScore : public engine::Ref {
public:
    static LassoSpriteScore* create(LassoSprite* sprite, long score, bool highlighted, const engine::Point& offset);

    LassoSprite* getSprite() const { return sprite_; }
    void setSprite(LassoSprite* sprite);
    std::int32_t getScore() const { return score_; }
    void setScore(std::int32_t score) { score_ = score; }
    bool getHighlighted() const { return highlighted_; }
    void setHighlighted(bool highlighted) { highlighted_ = highlighted; }
    const engine::Point& getOffset() const { return offset_; }
    void setOffset(const engine::Point& offset) { offset_ = offset; }

private:
    LassoSpriteScore(LassoSprite* sprite, std::int32_t score, bool highlighted, const engine::Point& offset);

    engine::RefPtr<LassoSprite> sprite_;
    std::int32_t score_;
    bool highlighted_;
    engine::Point offset_;
};

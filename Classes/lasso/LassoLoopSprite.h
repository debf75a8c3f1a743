#pragma once

#include "sprites/AnimatedSprite.h"

// A thrown lasso loop, in flight or lying where it missed; the big one is
// thrown at the top step of the multiplier.
class LassoLoopSprite : public AnimatedSprite {
public:
    static LassoLoopSprite* create(bool big);

    virtual bool getBig() const { return big_; }
    virtual void setBig(bool big) { big_ = big; }

protected:
    LassoLoopSprite() = default;

private:
    bool big_ = false;
};

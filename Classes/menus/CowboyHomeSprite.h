#pragma once

#include "sprites/AnimatedSprite.h"
#include "sprites/Animation.h"

#include <array>

// The cowboy with his balloon on the town's home screen. Left alone he plays
// one of his two fidgets every 5 to 10 s; a tap on him pushes him back, a tap
// on the balloon pops it.
class CowboyHomeSprite : public AnimatedSprite {
public:
    static constexpr char kPushAnimation[] = "HomeScreen/Fidget03_CowboyPush";
    static constexpr char kPopAnimation[] = "HomeScreen/Fidget04_BalloonPop";
    static constexpr char kTugAnimation[] = "HomeScreen/Fidget01_BalloonTugdles";
    static constexpr char kLookAnimation[] = "HomeScreen/Fidget02_Look";
    // The pause between fidgets: kFidgetPause + kFidgetPause × u seconds.
    static constexpr float kFidgetPause = 5;

    static CowboyHomeSprite* create();

    virtual const Animation& getPushAnimation() const { return pushAnimation_; }
    virtual const Animation& getPopAnimation() const { return popAnimation_; }
    virtual bool getHasBalloon() const { return hasBalloon_; }

    // Plays the balloon tug, then the idle loop of fidgets.
    void startFidgets();
    // Plays one of the two fidgets picked at random.
    void playFidget(engine::Ref* object);
    // Waits 5 to 10 s, then plays the next fidget.
    void fidgetEnded(engine::Ref* object);
    // Pushed back; the fidgets follow.
    void pushCowboy();
    // The balloon pops; callback (with target and object kept alive until it
    // has run) follows the animation.
    void popBalloon(engine::Ref* target, AnimationCallback callback, engine::Ref* object = nullptr);

protected:
    CowboyHomeSprite();

private:
    Animation pushAnimation_;
    Animation popAnimation_;
    bool hasBalloon_ = false;
    std::array<Animation, 2> fidgets_;
    Animation tugAnimation_;
    Animation lookAnimation_;
};

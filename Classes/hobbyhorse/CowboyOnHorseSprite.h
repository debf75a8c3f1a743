#pragma once

#include "sprites/AnimatedPhysicsSprite.h"
#include "sprites/Animation.h"

#include <string>
#include <vector>

// The rider's states. The values are fixed; on the ground means Running or
// Running In Tunnel.
enum CowboyOnHorseSpriteState {
    CowboyOnHorseSpriteStateRunning = 0,
    CowboyOnHorseSpriteStateRunningInTunnel = 1,
    // The jump was tapped; the jump animation has started on the ground.
    CowboyOnHorseSpriteStatePreparing = 2,
    CowboyOnHorseSpriteStateJumping = 3,
    CowboyOnHorseSpriteStateDynamiteJumping = 4,
    CowboyOnHorseSpriteStateFalling = 5,
    CowboyOnHorseSpriteStateDying = 6,
    // Hit an obstacle in the air; bouncing before the faceplant.
    CowboyOnHorseSpriteStateTripping = 7,
    // Ran into a tunnel mouth.
    CowboyOnHorseSpriteStateHeadSmacking = 8,
    CowboyOnHorseSpriteStateHeadSmackDying = 9,
};

// "Running", "Running In Tunnel", ...; empty for a value out of range.
std::string cowboyOnHorseSpriteStateToString(CowboyOnHorseSpriteState state);
bool isOnGround(CowboyOnHorseSpriteState state);

// The cowboy on his hobby horse. It only plays the animation and sound it is
// asked for; the layer and the scene move it and set its state. It is judged
// by a collider box much smaller than its frames, lying down after a head
// smack.
class CowboyOnHorseSprite : public AnimatedPhysicsSprite {
public:
    static CowboyOnHorseSprite* create();

    // The fixed box in the rider's own space, from the shown frame's origin.
    engine::Rect colliderBox() const override;

    virtual Animation getStartAnimation() const;
    virtual Animation getRunningAnimation() const;
    virtual Animation getFailureAnimation() const;
    virtual Animation getJumpingAnimation() const;
    virtual Animation getJumpLandedAnimation() const;
    virtual Animation getDynamiteJumpingAnimation() const;
    virtual Animation getDynamiteLandingAnimation() const;
    virtual Animation getFallLoopAnimation() const;
    virtual Animation getFaceplantAnimation() const;
    virtual Animation getCornerPlantAnimation() const;
    virtual Animation getHeadSmackStartAnimation() const;
    virtual Animation getHeadSmackFallAnimation() const;
    virtual Animation getHeadSmackEndAnimation() const;
    virtual CowboyOnHorseSpriteState getState() const { return state_; }
    // Stores the state; nothing else happens.
    virtual void setState(CowboyOnHorseSpriteState state) { state_ = state; }
    virtual std::vector<std::string> getGallopSounds() const;
    virtual std::vector<std::string> getJumpingSounds() const;
    virtual std::vector<std::string> getLandingSounds() const;
    virtual std::vector<std::string> getTunnelGallopSounds() const;

    // Shows the first frame of the start animation.
    void getReady();
    // The start, then the gallop.
    void playStartAnimation();
    // Starts the gallop unless it already plays; it restarts itself at its
    // end with a fresh hoof sound each cycle.
    void playRunningAnimation(engine::Ref* object = nullptr);
    void playJumpingAnimation();
    void playJumpLandedAnimation();
    void playDynamiteJumpingAnimation();
    void playDynamiteLandingAnimation();
    void playFallLoopAnimation();

protected:
    CowboyOnHorseSprite() = default;
    ~CowboyOnHorseSprite() override;
    bool init() override;

private:
    std::vector<std::string> allSounds() const;
    void playRandomSound(const std::vector<std::string>& sounds, int vibration = 0) const;

    CowboyOnHorseSpriteState state_ = CowboyOnHorseSpriteStateRunning;
};

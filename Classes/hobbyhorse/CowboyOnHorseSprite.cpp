/*
 * Plays the rider's animations and sounds on request and places his collider box. The start, the
 * jump landing and the dynamite landing hand over to playRunningAnimation through their end
 * callbacks, and the gallop then calls itself again after each cycle. The jumps and the fall loop
 * have no such callback, so the caller must start whatever follows them. The state is only read
 * here, to choose between open-air and tunnel sounds and between the two boxes.
 */
#include "hobbyhorse/CowboyOnHorseSprite.h"

#include "platform/AudioPlayer.h"
#include "shooting/ShootingRandom.h"

#include <array>

namespace {

// Indexed by the state's value, so the order must follow the enum, from 0 for Running to 9 for
// Head Smack Dying.
constexpr std::array<const char*, 10> kStateNames = {
    "Running", "Running In Tunnel", "Preparing", "Jumping",          "Dynamite Jumping",
    "Falling", "Dying",             "Tripping",  "Head Smacking", "Head Smack Dying",
};

// The collider upright, and lying after a head smack: offset from the shown
// frame's origin and size, in the rider's own points.
constexpr engine::Rect kUprightBox{200, 175, 120, 200};
// The upright box with width and height swapped, starting at x 320, where the upright one ends
// (200 + 120).
constexpr engine::Rect kLyingBox{320, 175, 200, 120};

constexpr int kLandingVibration = 6;

std::vector<std::string> lettered(const std::string& prefix, const std::string& suffix = "")
{
    std::vector<std::string> names;
    // Eight names, one for each letter from a to h, with the letter between prefix and suffix.
    for (char letter = 'a'; letter <= 'h'; ++letter)
        names.push_back(prefix + letter + suffix);
    return names;
}

} // namespace

std::string cowboyOnHorseSpriteStateToString(CowboyOnHorseSpriteState state)
{
    // A negative value becomes a huge index in this cast, so the one size check below catches both
    // ends of the range.
    const auto index = static_cast<std::size_t>(state);
    return index < kStateNames.size() ? kStateNames[index] : "";
}

bool isOnGround(CowboyOnHorseSpriteState state)
{
    // Preparing does not count, although the jump animation has by then started on the ground.
    return state == CowboyOnHorseSpriteStateRunning || state == CowboyOnHorseSpriteStateRunningInTunnel;
}

CowboyOnHorseSprite* CowboyOnHorseSprite::create()
{
    auto* cowboy = new CowboyOnHorseSprite();
    // The rider joins the autorelease pool only after init succeeds, so a failed one can be
    // deleted here without being released again later.
    if (!cowboy->init()) {
        delete cowboy;
        return nullptr;
    }
    cowboy->autorelease();
    return cowboy;
}

bool CowboyOnHorseSprite::init()
{
    if (!AnimatedPhysicsSprite::init())
        return false;
    // Done in init rather than the constructor, so that the virtual getters reach a subclass's
    // overrides.
    for (const Animation& animation :
         {getRunningAnimation(), getJumpingAnimation(), getJumpLandedAnimation(), getDynamiteJumpingAnimation(),
          getDynamiteLandingAnimation(), getFailureAnimation(), getFallLoopAnimation(), getFaceplantAnimation(),
          getCornerPlantAnimation(), getHeadSmackStartAnimation(), getHeadSmackFallAnimation(),
          getHeadSmackEndAnimation()})
        preloadAnimation(animation.getName());
    AudioPlayer::sharedPlayer()->preloadEffects(allSounds());
    return true;
}

CowboyOnHorseSprite::~CowboyOnHorseSprite()
{
    AudioPlayer::sharedPlayer()->unloadEffects(allSounds());
}

std::vector<std::string> CowboyOnHorseSprite::allSounds() const
{
    std::vector<std::string> all;
    // A new list of sounds must be added here too, or it is neither preloaded by init nor unloaded
    // by the destructor.
    for (const auto& list : {getGallopSounds(), getJumpingSounds(), getLandingSounds(), getTunnelGallopSounds()})
        all.insert(all.end(), list.begin(), list.end());
    return all;
}

engine::Rect CowboyOnHorseSprite::colliderBox() const
{
    // Only the two head smack states lie down; Dying, Tripping and Falling keep the upright box.
    const bool lying =
        state_ == CowboyOnHorseSpriteStateHeadSmacking || state_ == CowboyOnHorseSpriteStateHeadSmackDying;
    engine::Rect box = lying ? kLyingBox : kUprightBox;
    box.origin += convertToNodeSpace(getBoundingBox().origin);
    // The offset was added in the rider's own space, so this transform carries the box along with
    // his position, scale and rotation.
    return nodeToWorldTransform().apply(box);
}

// The table of animations: name, looped, frames per second.
Animation CowboyOnHorseSprite::getStartAnimation() const { return Animation("HobbyHorseJumping/StartAnimation"); }
Animation CowboyOnHorseSprite::getRunningAnimation() const { return Animation("HobbyHorseJumping/RunLoop"); }
Animation CowboyOnHorseSprite::getFailureAnimation() const { return Animation("HobbyHorseJumping/FailSequence"); }
Animation CowboyOnHorseSprite::getJumpingAnimation() const
{
    Animation animation("HobbyHorseJumping/JumpSequence");
    animation.setFPS(30);
    return animation;
}
Animation CowboyOnHorseSprite::getJumpLandedAnimation() const { return Animation("HobbyHorseJumping/JumpLand"); }
Animation CowboyOnHorseSprite::getDynamiteJumpingAnimation() const
{
    // Looped, so it runs until another animation replaces it, at 200 frames per second against the
    // plain jump's 30.
    Animation animation("HobbyHorseJumping/BoomJump", true);
    animation.setFPS(200);
    return animation;
}
Animation CowboyOnHorseSprite::getDynamiteLandingAnimation() const
{
    return Animation("HobbyHorseJumping/BoomLanding");
}
Animation CowboyOnHorseSprite::getFallLoopAnimation() const
{
    return Animation("HobbyHorseJumping/Cowboy_FallLoop", true);
}
Animation CowboyOnHorseSprite::getFaceplantAnimation() const
{
    return Animation("HobbyHorseJumping/Cowboy_Faceplant");
}
Animation CowboyOnHorseSprite::getCornerPlantAnimation() const { return Animation("HobbyHorseJumping/CornerPlant"); }
Animation CowboyOnHorseSprite::getHeadSmackStartAnimation() const
{
    return Animation("HobbyHorseJumping/HeadSmack1");
}
Animation CowboyOnHorseSprite::getHeadSmackFallAnimation() const
{
    return Animation("HobbyHorseJumping/HeadSmack2");
}
Animation CowboyOnHorseSprite::getHeadSmackEndAnimation() const
{
    return Animation("HobbyHorseJumping/HeadSmack3");
}

std::vector<std::string> CowboyOnHorseSprite::getGallopSounds() const
{
    return lettered("Hoofwhirl/TWK_HH- gallop 1");
}

std::vector<std::string> CowboyOnHorseSprite::getJumpingSounds() const
{
    return lettered("Hoofwhirl/TWK_HH-Cowboy jump effort 1");
}

std::vector<std::string> CowboyOnHorseSprite::getLandingSounds() const
{
    // Written out because lettered cannot build them: only c, e and g exist here, and the second
    // name has a capital L.
    return {"Hoofwhirl/TWK_HH- gallop 1c landing", "Hoofwhirl/TWK_HH- gallop 1e Landing",
            "Hoofwhirl/TWK_HH- gallop 1g landing"};
}

std::vector<std::string> CowboyOnHorseSprite::getTunnelGallopSounds() const
{
    return lettered("Hoofwhirl/TWK_HH- Tunnel Gallop 1");
}

void CowboyOnHorseSprite::playRandomSound(const std::vector<std::string>& sounds, int vibration) const
{
    // An override may return an empty list, which plays nothing and leaves randomIndex without a
    // range to pick from.
    if (!sounds.empty())
        AudioPlayer::sharedPlayer()->playEffect(sounds[randomIndex(sounds.size())], vibration);
}

void CowboyOnHorseSprite::getReady()
{
    playAnimation(getStartAnimation());
    // Must come after the animation is started: stopping the actions freezes it on its first
    // frame, while the reverse order would let it play on. It also ends any other action running
    // on the rider.
    stopAllActions();
}

void CowboyOnHorseSprite::playStartAnimation()
{
    playAnimation(getStartAnimation(), nullptr, [this](engine::Ref* object) { playRunningAnimation(object); });
}

void CowboyOnHorseSprite::playRunningAnimation(engine::Ref*)
{
    const Animation running = getRunningAnimation();
    // Repeated requests must not restart the cycle or double the hoof sound. When the end callback
    // calls, the finished animation must no longer count as playing, or the gallop would stop
    // here.
    if (isPlayingAnimation(running))
        return;
    playAnimation(running, nullptr, [this](engine::Ref* object) { playRunningAnimation(object); });
    // The state is read once a cycle, so entering or leaving a tunnel changes the sound from the
    // next cycle on.
    playRandomSound(state_ == CowboyOnHorseSpriteStateRunningInTunnel ? getTunnelGallopSounds() : getGallopSounds());
}

void CowboyOnHorseSprite::playJumpingAnimation()
{
    playAnimation(getJumpingAnimation());
    playRandomSound(getJumpingSounds());
}

void CowboyOnHorseSprite::playJumpLandedAnimation()
{
    playAnimation(getJumpLandedAnimation(), nullptr, [this](engine::Ref* object) { playRunningAnimation(object); });
    // A landing in the tunnel borrows the tunnel gallop sounds but keeps the landing vibration.
    playRandomSound(state_ == CowboyOnHorseSpriteStateRunningInTunnel ? getTunnelGallopSounds() : getLandingSounds(),
                    kLandingVibration);
}

void CowboyOnHorseSprite::playDynamiteJumpingAnimation()
{
    playAnimation(getDynamiteJumpingAnimation());
}

void CowboyOnHorseSprite::playDynamiteLandingAnimation()
{
    playAnimation(getDynamiteLandingAnimation(), nullptr,
                  [this](engine::Ref* object) { playRunningAnimation(object); });
}

void CowboyOnHorseSprite::playFallLoopAnimation()
{
    playAnimation(getFallLoopAnimation());
}

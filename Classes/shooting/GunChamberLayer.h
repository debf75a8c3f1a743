#pragma once

#include "widgets/GestureLayer.h"

#include "engine/base/Point.h"
#include "engine/base/Rect.h"
#include "engine/base/RefPtr.h"

#include <array>

class GunChamberLayerDelegate;

namespace engine {
class Node;
class Sprite;
} // namespace engine

// Bullets of a full chamber.
inline constexpr int CHAMBER_BULLETS = 6;

// The revolver cylinder of the shooting games: six bullets around the centre
// of the cylinder image, which is centred on the layer's origin. A shot hides
// the bullet at the top and turns the cylinder by one chamber (60 degrees
// counter-clockwise); a shot without a bullet only clicks and turns. A swipe
// over the bottom third of the window, or a tap on the cylinder, reloads all
// six with a spin and tells the delegate.
class GunChamberLayer : public GestureLayer {
public:
    static constexpr char kCylinderImage[] = "Gun Chamber/GunChamber.png";
    static constexpr char kBulletImage[] = "Gun Chamber/Bullet_Single.png";
    static constexpr char kTurnSound[] = "Shooting Gallery/TWK_SG-Chamber_turn";
    static constexpr char kDryFireSound[] = "Shooting Gallery/TWK_SG-dry_fire";
    // Degrees one chamber turns.
    static constexpr float kChamberAngle = 60;
    // Bullets sit this fraction of the cylinder's width from its centre.
    static constexpr float kBulletRadiusRatio = 0.28f;
    // Tag of the reload spin on the cylinder node.
    static constexpr int kSpinActionTag = 1;

    // An empty chamber; nothing when the layer cannot be made.
    static GunChamberLayer* create();
    bool init() override;

    virtual GunChamberLayerDelegate* getDelegate() const { return delegate_; }
    virtual void setDelegate(GunChamberLayerDelegate* delegate) { delegate_ = delegate; }

    bool hasBulletInChamber() const { return shotsFired_ < CHAMBER_BULLETS; }
    // Fires the top bullet, or clicks when there is none.
    void shootBullet();
    // Hides the top bullet and turns; only called with a bullet there.
    void shootTopBulletAndTurn();
    // The dry-fire sound and a turn.
    void click();
    // The turn sound and one chamber's turn; shots fired grows by one.
    void turnChamber();
    // Tells the delegate, then refills and spins back upright.
    void reload();
    // Full, without animation or delegate.
    void fillChamber();
    // Empty, without animation or delegate.
    void emptyChamber();

    // The bottom third of the window.
    engine::Rect touchFrame() override;
    // Reloads when the touch ends on the cylinder image.
    void tapEnded(const engine::Point& location) override;
    // Any swipe reloads.
    void swiped(SwipeDirection direction) override;

    // Shots since the last reload (dry fires included): also the index of
    // the bullet at the top while below CHAMBER_BULLETS.
    int getShotsFired() const { return shotsFired_; }
    engine::Node* getCylinderNode() const { return cylinderNode_; }
    engine::Sprite* getCylinderSprite() const { return cylinderSprite_; }
    engine::Sprite* getBullet(int index) const;

protected:
    GunChamberLayer() = default;
    ~GunChamberLayer() override;

private:
    GunChamberLayerDelegate* delegate_ = nullptr;
    engine::RefPtr<engine::Node> cylinderNode_;
    engine::RefPtr<engine::Sprite> cylinderSprite_;
    std::array<engine::RefPtr<engine::Sprite>, CHAMBER_BULLETS> bullets_;
    int shotsFired_ = CHAMBER_BULLETS;
};

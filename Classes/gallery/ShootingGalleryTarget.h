#pragma once

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

class Animation;

// Kinds of target, the keys of the level's target definitions.
inline constexpr char ShootingGalleryLevelSpawnsCowboyKey[] = "cowboy";
inline constexpr char ShootingGalleryLevelSpawnsDamselKey[] = "damsel";
inline constexpr char ShootingGalleryLevelSpawnsBottleKey[] = "bottle";
// Keys of a target definition: its kind (engine::String), its points
// (engine::Integer) and, per animation slot, an array of descriptions (each
// a dictionary with "name").
inline constexpr char ShootingGalleryTargetTypeKey[] = "key";
inline constexpr char ShootingGalleryTargetPointsForKillingKey[] = "kill_points";
inline constexpr char ShootingGalleryTargetAnimationsEntryNameKey[] = "entry_animations";
inline constexpr char ShootingGalleryTargetAnimationsExitNameKey[] = "exit_animations";
inline constexpr char ShootingGalleryTargetAnimationsShootNameKey[] = "shoot_animations";
inline constexpr char ShootingGalleryTargetAnimationsDeathNameKey[] = "death_animations";

// One outlaw, damsel or bottle of a wave, made from its kind's definition:
// its points and one animation picked at random for each slot the kind has.
class ShootingGalleryTarget : public engine::Ref {
public:
    // One of the definition's animation descriptions, picked by the shooting
    // games' random rule; nothing for a missing or empty array.
    static Animation* randomAnimation(const engine::Array<engine::Dictionary<>>* descriptions);

    // A definition: kind, points and, per slot, the names of its animations.
    using AnimationSlot = std::pair<const char*, std::vector<const char*>>;
    static engine::Dictionary<>* makeDefinition(const char* kind, int killPoints,
                                                std::initializer_list<AnimationSlot> slots);

    static ShootingGalleryTarget* create(const engine::Dictionary<>* definition);

    std::int32_t getKillPoints() const { return killPoints_; }
    void setKillPoints(std::int32_t points) { killPoints_ = points; }
    bool getAlive() const { return alive_; }
    void setAlive(bool alive) { alive_ = alive; }
    const std::string& getKind() const { return kind_; }
    bool isKind(const char* kind) const { return kind_ == kind; }
    // The chosen animation of a slot, or nothing when the kind lacks it.
    Animation* getAnimation(const std::string& slot) const;

private:
    explicit ShootingGalleryTarget(const engine::Dictionary<>* definition);

    std::int32_t killPoints_ = 0;
    bool alive_ = true;
    std::string kind_;
    engine::RefPtr<engine::Dictionary<Animation>> animations_;
};

/*
 * Turns a dictionary describing a kind of target into a target whose animations are already
 * chosen. makeDefinition writes such a dictionary and the constructor reads it back, so both must
 * agree on the keys and value types. The random picks happen once, at construction: a target keeps
 * its animations for life, while two targets of one definition may look different.
 */
#include "gallery/ShootingGalleryTarget.h"

#include "shooting/ShootingRandom.h"
#include "sprites/Animation.h"

#include "engine/base/Integer.h"
#include "engine/base/String.h"

#include <array>

Animation* ShootingGalleryTarget::randomAnimation(const engine::Array<engine::Dictionary<>>* descriptions)
{
    // An empty array is turned away as well as a missing one, since it has no index to pick.
    if (!descriptions || descriptions->empty())
        return nullptr;
    return Animation::createWithInfo(descriptions->objectAt(randomIndex(descriptions->count())));
}

engine::Dictionary<>* ShootingGalleryTarget::makeDefinition(const char* kind, int killPoints,
                                                           std::initializer_list<AnimationSlot> slots)
{
    engine::Dictionary<>* definition = engine::Dictionary<>::create();
    definition->setObject(engine::String::create(kind), ShootingGalleryTargetTypeKey);
    definition->setObject(engine::Integer::create(killPoints), ShootingGalleryTargetPointsForKillingKey);
    // A slot left out of the list gets no entry in the definition, not an empty array.
    for (const auto& [slot, names] : slots) {
        auto* descriptions = engine::Array<engine::Dictionary<>>::createWithCapacity(names.size());
        for (const char* name : names) {
            engine::Dictionary<>* description = engine::Dictionary<>::create();
            description->setObject(engine::String::create(name), "name");
            descriptions->addObject(description);
        }
        definition->setObject(descriptions, slot);
    }
    return definition;
}

ShootingGalleryTarget* ShootingGalleryTarget::create(const engine::Dictionary<>* definition)
{
    if (!definition)
        return nullptr;
    auto* target = new ShootingGalleryTarget(definition);
    target->autorelease();
    return target;
}

ShootingGalleryTarget::ShootingGalleryTarget(const engine::Dictionary<>* definition)
    : animations_(engine::Dictionary<Animation>::create())
{
    static constexpr std::array<const char*, 4> kSlots = {
        ShootingGalleryTargetAnimationsEntryNameKey, ShootingGalleryTargetAnimationsExitNameKey,
        ShootingGalleryTargetAnimationsShootNameKey, ShootingGalleryTargetAnimationsDeathNameKey};
    for (const char* slot : kSlots) {
        const auto* descriptions = definition->objectForKey<engine::Array<engine::Dictionary<>>>(slot);
        // A slot the definition lacks arrives here as a null array, for which randomAnimation
        // returns null.
        animations_->setObject(randomAnimation(descriptions), slot);
    }
    // Without points the target stays at 0, and without a kind it keeps an empty string, which
    // isKind matches to none of the three kinds.
    if (const auto* points = definition->objectForKey<engine::Integer>(ShootingGalleryTargetPointsForKillingKey))
        killPoints_ = points->getValue();
    if (const auto* kind = definition->objectForKey<engine::String>(ShootingGalleryTargetTypeKey))
        kind_ = kind->getValue();
}

Animation* ShootingGalleryTarget::getAnimation(const std::string& slot) const
{
    return animations_->objectForKey(slot);
}

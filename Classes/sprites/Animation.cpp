/*
 * Builds animation descriptions from separate values, a property list or an engine dictionary of
 * boxed values. Both createWithInfo overloads read the same four keys, fill the gaps with defaults
 * and end in create, which returns an autoreleased object. The helpers above them settle which
 * boxed types are accepted and which frame rates are usable.
 */
#include "sprites/Animation.h"

#include "engine/base/Bool.h"
#include "engine/base/Double.h"
#include "engine/base/Float.h"
#include "engine/base/Integer.h"
#include "engine/base/String.h"
#include "engine/io/PlistValue.h"

#include <cmath>
#include <utility>

namespace {

float validFPS(double fps) { return std::isfinite(fps) && fps > 0 ? static_cast<float>(fps) : kAnimationDefaultFPS; }

// Any non-zero Integer counts as true, so 2 and -1 do too. When neither lookup finds a value the
// answer is false.
bool boxedBool(const engine::Dictionary<>& info, const std::string& key)
{
    if (auto* value = info.objectForKey<engine::Bool>(key))
        return value->getValue();
    if (auto* value = info.objectForKey<engine::Integer>(key))
        return value->getValue() != 0;
    return false;
}

double boxedNumber(const engine::Dictionary<>& info, const std::string& key, double fallback)
{
    if (auto* value = info.objectForKey<engine::Float>(key))
        return value->getValue();
    if (auto* value = info.objectForKey<engine::Double>(key))
        return value->getValue();
    if (auto* value = info.objectForKey<engine::Integer>(key))
        return value->getValue();
    return fallback;
}

} // namespace

Animation::Animation(std::string name) : name_(std::move(name)) {}

Animation::Animation(std::string name, bool looped) : name_(std::move(name)), looped_(looped) {}

// The Ref base starts fresh instead of being copied, so the new object does not inherit the
// other's reference counting.
Animation::Animation(const Animation& other)
    : Ref(), name_(other.name_), looped_(other.looped_), reverse_(other.reverse_), fps_(other.fps_)
{
}

// Only the four playing values are taken over; the Ref base is left alone, because whoever holds
// this object still holds it afterwards.
Animation& Animation::operator=(const Animation& other)
{
    name_ = other.name_;
    looped_ = other.looped_;
    reverse_ = other.reverse_;
    fps_ = other.fps_;
    return *this;
}

// Stores fps as given; the createWithInfo overloads run theirs through validFPS first.
Animation* Animation::create(const std::string& name, bool looped, bool reverse, float fps)
{
    auto* animation = new Animation(name, looped);
    animation->reverse_ = reverse;
    animation->fps_ = fps;
    animation->autorelease();
    return animation;
}

Animation* Animation::createWithInfo(const engine::PlistValue* info)
{
    if (!info || !info->isDict())
        return nullptr;
    const engine::PlistValue* name = info->find("name");
    const engine::PlistValue* loop = info->find("loop");
    const engine::PlistValue* reverse = info->find("reverse");
    const engine::PlistValue* fps = info->find("FPS");
    return create(name ? name->asString() : std::string(), loop && loop->asBool(), reverse && reverse->asBool(),
                  validFPS(fps ? fps->asReal() : kAnimationDefaultFPS));
}

Animation* Animation::createWithInfo(const engine::Dictionary<>* info)
{
    if (!info)
        return nullptr;
    auto* name = info->objectForKey<engine::String>("name");
    return create(name ? name->getValue() : std::string(), boxedBool(*info, "loop"), boxedBool(*info, "reverse"),
                  validFPS(boxedNumber(*info, "FPS", kAnimationDefaultFPS)));
}

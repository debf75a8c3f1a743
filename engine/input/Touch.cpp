/*
 * Creates pooled touches and shifts their locations as the finger moves; the start locations stay
 * fixed.
 */
#include "engine/input/Touch.h"

namespace engine {

Touch* Touch::create(int id, const Point& view, const Point& world)
{
    auto* touch = new Touch(id, view, world);
    touch->autorelease();
    return touch;
}

Touch::Touch(int id, const Point& view, const Point& world)
    : id_(id), view_(view), previousView_(view), startView_(view), world_(world), previousWorld_(world),
      startWorld_(world)
{
}

void Touch::moveTo(const Point& view, const Point& world)
{
    // Saved before the overwrite; otherwise previous and current would be equal and the movement
    // lost.
    previousView_ = view_;
    previousWorld_ = world_;
    view_ = view;
    world_ = world;
}

} // namespace engine

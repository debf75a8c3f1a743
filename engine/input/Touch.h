#pragma once

#include "engine/base/Point.h"
#include "engine/base/Ref.h"

namespace engine {

// One finger on the screen, from touch-down to lift. Locations are kept in
// view coordinates (pixels, origin top left, y down) and in world
// coordinates (design points, origin bottom left, y up).
class Touch : public Ref {
public:
    // A touch that has just gone down at the given locations (start and
    // previous locations equal the current one).
    static Touch* create(int id, const Point& view, const Point& world);

    int getId() const { return id_; }

    Point getLocationInView() const { return view_; }
    Point getPreviousLocationInView() const { return previousView_; }
    Point getStartLocationInView() const { return startView_; }

    Point getLocation() const { return world_; }
    Point getPreviousLocation() const { return previousWorld_; }
    Point getStartLocation() const { return startWorld_; }

    // Moves the touch: the current locations become the previous ones.
    void moveTo(const Point& view, const Point& world);

private:
    Touch(int id, const Point& view, const Point& world);

    int id_;
    Point view_, previousView_, startView_;
    Point world_, previousWorld_, startWorld_;
};

} // namespace engine

/*
 * Turns factors into end scales at start; ScaleTo then interpolates.
 */
#include "engine/time/ScaleBy.h"

namespace engine {

ScaleBy* ScaleBy::create(float durationSeconds, float factor)
{
    return create(durationSeconds, factor, factor);
}

ScaleBy* ScaleBy::create(float durationSeconds, float factorX, float factorY)
{
    auto* action = new ScaleBy(durationSeconds, factorX, factorY);
    action->autorelease();
    return action;
}

void ScaleBy::startWithTarget(Node* target)
{
    ScaleTo::startWithTarget(target);
    // Uses the scale the base call just read: 2 with factor 1.5 ends at 3, and a restart
    // multiplies again.
    endX_ = startX_ * factorX_;
    endY_ = startY_ * factorY_;
}

} // namespace engine

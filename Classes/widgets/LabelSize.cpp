/*
 * Finds a fitting font size by bisection, measuring the label again after each size it sets.
 */
#include "widgets/LabelSize.h"

#include "engine/render/Label.h"

namespace {

// A width within this many points of the target is accepted.
constexpr float kTolerance = 10;

} // namespace

void LabelSize::resizeLabel(engine::Label* label, float maximumFontSize, float maximumWidth)
{
    if (!label)
        return;
    label->setFontSize(maximumFontSize);
    if (label->getContentSize().width <= maximumWidth)
        return;
    float lo = 0;
    float hi = maximumFontSize;
    while (hi > lo) {
        const float mid = (hi + lo) / 2;
        label->setFontSize(mid);
        const float excess = label->getContentSize().width - maximumWidth;
        // With a maximum of 40 the first try is 20; too wide gives 0 to 19, too narrow 21 to 40.
        // The extra point on each step makes the range close.
        if (excess > kTolerance)
            hi = mid - 1;
        else if (excess < -kTolerance)
            lo = mid + 1;
        else
            lo = hi = mid;
    }
}

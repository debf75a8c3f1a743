/*
 * Turns a motion name, a time and a strength into the pose that ArtPainter applies to a layer. A
 * table pairs names with small formulas, and the lookup runs the matching one; the helpers above
 * the table shape the timing. Nothing is stored between calls, so frames can be asked for in any
 * order.
 */
#include "ArtMotion.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr float kPi = 3.14159265f;

// Fast start, gentle stop: t = 0.5 already gives 0.875.
float easeOut(float t)
{
    // Motions pass values such as t / 0.8, which run past 1; the clamp then holds the end pose for
    // the remaining frames.
    t = std::clamp(t, 0.0f, 1.0f);
    return 1 - (1 - t) * (1 - t) * (1 - t);
}

float easeIn(float t)
{
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t;
}

// A bounce that overshoots once and settles: 0 at t = 0, 1 from t = 1.
float settle(float t)
{
    t = std::clamp(t, 0.0f, 1.0f);
    // The cosine is zero at t = 0.2, 0.6 and 1, so the value first passes 1 at 0.2 and is about
    // 1.08 at 0.4, while the other factors shrink the swing.
    return 1 - std::cos(t * kPi * 2.5f) * std::exp(-5 * t) * (1 - t);
}

// Full alpha up to start, then a straight line to 0 at t = 1: with start 0.7, t = 0.85 gives 0.5.
float fadeAfter(float t, float start)
{
    return t <= start ? 1 : std::max(0.0f, 1 - (t - start) / (1 - start));
}

using Motion = ArtMotion::Pose (*)(float t, float a);

// Pose values go in field order: dx, dy, turn, scaleX, scaleY, alpha, pivotY; those left out keep
// their defaults. Positive dy moves down.
const std::pair<const char*, Motion> kMotions[] = {
    {"rise", [](float t, float a) { return ArtMotion::Pose{0, (1 - settle(t / 0.8f)) * a}; }},
    {"sink", [](float t, float a) { return ArtMotion::Pose{0, easeIn(t) * a}; }},
    {"enterLeft", [](float t, float a) { return ArtMotion::Pose{-(1 - easeOut(t / 0.8f)) * a, 0}; }},
    {"enterRight", [](float t, float a) { return ArtMotion::Pose{(1 - easeOut(t / 0.8f)) * a, 0}; }},
    {"exitLeft", [](float t, float a) { return ArtMotion::Pose{-easeIn(t) * a, 0}; }},
    {"exitRight", [](float t, float a) { return ArtMotion::Pose{easeIn(t) * a, 0}; }},
    {"bob",
     [](float t, float a) {
         const float s = std::sin(2 * kPi * t);
         return ArtMotion::Pose{0, -0.04f * a * std::fabs(s), 0, 1 + 0.03f * s * a, 1 - 0.03f * s * a, 1, 1};
     }},
    {"walk",
     [](float t, float a) {
         return ArtMotion::Pose{0, -0.03f * a * std::fabs(std::sin(4 * kPi * t)), 5 * a * std::sin(4 * kPi * t)};
     }},
    {"run",
     [](float t, float a) {
         // The lift leaves a out, so a negative amount mirrors the lean but still lifts the layer.
         return ArtMotion::Pose{0, -0.07f * std::fabs(std::sin(4 * kPi * t)), (-6 + 7 * std::sin(4 * kPi * t)) * a};
     }},
    {"spinX",
     [](float t, float a) {
         const float c = std::cos(2 * kPi * t * a);
         // A negative cosine mirrors the layer; the 0.08 floor keeps it from vanishing edge-on.
         return ArtMotion::Pose{0, 0, 0, std::copysign(std::max(0.08f, std::fabs(c)), c), 1};
     }},
    {"spin", [](float t, float a) { return ArtMotion::Pose{0, 0, 360 * t * a}; }},
    {"fall",
     [](float t, float a) {
         return ArtMotion::Pose{0.05f * a * easeIn(t), 0.02f, 90 * a * easeIn(t / 0.7f), 1, 1, fadeAfter(t, 0.85f), 1};
     }},
    {"collapse",
     [](float t, float a) {
         const float e = easeOut(t / 0.6f);
         return ArtMotion::Pose{0, 0, 8 * a * e, 1 + 0.15f * e, 1 - 0.6f * e, fadeAfter(t, 0.85f), 1};
     }},
    {"blownUp",
     [](float t, float a) {
         // The sine arc is back to zero at t = 1, leaving the layer 0.3 of a frame below its
         // start.
         return ArtMotion::Pose{0.3f * a * t, -0.6f * std::sin(kPi * t) + 0.3f * easeIn(t), 540 * a * t, 1, 1,
                                fadeAfter(t, 0.7f)};
     }},
    {"shake", [](float t, float a) { return ArtMotion::Pose{0.03f * a * std::sin(20 * kPi * t), 0}; }},
    {"grow",
     [](float t, float a) {
         const float s = 0.2f + 0.8f * easeOut(t / 0.5f) * a;
         return ArtMotion::Pose{0, 0, 0, s, s, fadeAfter(t, 0.6f)};
     }},
    {"burst",
     [](float t, float a) {
         const float s = 0.3f + 1.0f * easeOut(t) * a;
         return ArtMotion::Pose{0, 0, 20 * t, s, s, fadeAfter(t, 0.3f)};
     }},
    {"fade", [](float t, float) { return ArtMotion::Pose{0, 0, 0, 1, 1, 1 - t}; }},
    {"fadeIn", [](float t, float) { return ArtMotion::Pose{0, 0, 0, 1, 1, std::min(1.0f, 2 * t)}; }},
    {"pulse",
     [](float t, float a) {
         const float s = 1 + 0.1f * a * std::sin(2 * kPi * t);
         return ArtMotion::Pose{0, 0, 0, s, s};
     }},
    {"jump",
     [](float t, float a) {
         // Squashes at take-off and landing: 0.12 at t = 0, none from 0.15 to 0.85, 0.12 again at
         // t = 1.
         const float squash = 0.12f * (std::max(0.0f, 1 - t / 0.15f) + std::max(0.0f, (t - 0.85f) / 0.15f));
         return ArtMotion::Pose{0, -0.3f * a * std::sin(kPi * t), 0, 1 + squash, 1 - squash, 1, 1};
     }},
    {"swing", [](float t, float a) { return ArtMotion::Pose{0, 0, 25 * a * std::sin(2 * kPi * t)}; }},
    {"drop",
     [](float t, float a) {
         const float e = settle(t / 0.7f);
         const float squash = 0.15f * std::exp(-12 * std::fabs(t - 0.3f));
         return ArtMotion::Pose{0, -(1 - e) * a, 0, 1 + squash, 1 - squash, 1, 1};
     }},
    {"recoil",
     [](float t, float a) {
         // The ramp and the decay both equal 1 at t = 0.15, so the kick peaks without a jump.
         const float kick = t < 0.15f ? t / 0.15f : std::exp(-6 * (t - 0.15f));
         return ArtMotion::Pose{0, 0.04f * kick, -14 * a * kick, 1, 1, 1, 1};
     }},
    {"flap",
     [](float t, float a) {
         return ArtMotion::Pose{0, -0.03f * std::sin(2 * kPi * t), 0, 1, 1 - 0.3f * a * std::fabs(std::sin(2 * kPi * t))};
     }},
    {"raise", [](float t, float a) { return ArtMotion::Pose{0, 0, -70 * a * (1 - easeOut(t / 0.7f)), 1, 1, 1, 1}; }},
    {"wobble", [](float t, float a) { return ArtMotion::Pose{0, 0, 10 * a * std::sin(2 * kPi * t), 1, 1, 1, 1}; }},
    {"tumble",
     [](float t, float a) {
         return ArtMotion::Pose{0, -0.25f * std::sin(kPi * t), 360 * a * t, 1, 1, fadeAfter(t, 0.8f)};
     }},
    {"throw",
     [](float t, float a) { return ArtMotion::Pose{0.25f * a * easeOut(t), -0.2f * std::sin(kPi * t), 360 * t * a}; }},
    {"squash",
     [](float t, float a) {
         // Without the clamp the sine would turn negative after t = 0.6 and reverse the squash.
         const float s = 0.3f * a * std::sin(kPi * std::clamp(t / 0.6f, 0.0f, 1.0f));
         return ArtMotion::Pose{0, 0, 0, 1 + s, 1 - s, 1, 1};
     }},
    {"turnAround",
     [](float t, float) {
         // Half a turn: the scale ends at -1, so the layer stays mirrored and a loop would not
         // join up.
         const float c = std::cos(kPi * t);
         return ArtMotion::Pose{0, 0, 0, std::copysign(std::max(0.08f, std::fabs(c)), c), 1};
     }},
    {"hover",
     [](float t, float a) {
         return ArtMotion::Pose{0.04f * a * std::cos(2 * kPi * t), 0.04f * a * std::sin(2 * kPi * t)};
     }},
    {"dance",
     [](float t, float a) {
         const float s = std::sin(4 * kPi * t);
         return ArtMotion::Pose{0.05f * a * std::sin(2 * kPi * t), -0.05f * std::fabs(s), 12 * a * std::sin(2 * kPi * t),
                                1, 1 - 0.05f * std::fabs(s), 1, 1};
     }},
    {"popIn",
     [](float t, float a) {
         const float s = settle(t / 0.6f) * a;
         return ArtMotion::Pose{0, 0, 0, s, s};
     }},
};

} // namespace

ArtMotion::Pose ArtMotion::at(const std::string& motion, float t, float amount)
{
    for (const auto& [name, pose] : kMotions)
        if (motion == name)
            return pose(t, amount);
    // An unknown name rests just like an empty one, without an error; known() tells the two apart.
    return {};
}

bool ArtMotion::known(const std::string& motion)
{
    // Empty is valid because at() gives it the resting pose.
    if (motion.empty())
        return true;
    for (const auto& entry : kMotions)
        if (motion == entry.first)
            return true;
    return false;
}

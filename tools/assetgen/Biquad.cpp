/*
 * Computes second-order filter coefficients and runs samples through them one at a time. Until
 * set() is called the coefficients pass input through unchanged.
 */
#include "Biquad.h"

#include <algorithm>
#include <cmath>

void Biquad::set(Shape shape, float hz, float q, int sampleRate)
{
    // Cutoffs at or past the Nyquist frequency would make the filter unstable.
    const double frequency = std::clamp(double(hz), 10.0, 0.45 * sampleRate);
    const double w = 2 * M_PI * frequency / sampleRate;
    // The floor on q prevents a division by zero and keeps alpha positive.
    const double alpha = std::sin(w) / (2 * std::max(0.05, double(q)));
    const double cosw = std::cos(w);
    double b0 = 0, b1 = 0, b2 = 0;
    switch (shape) {
    case Shape::LowPass:
        b0 = b2 = (1 - cosw) / 2;
        b1 = 1 - cosw;
        break;
    case Shape::HighPass:
        b0 = b2 = (1 + cosw) / 2;
        b1 = -(1 + cosw);
        break;
    case Shape::BandPass:
        b0 = alpha;
        b1 = 0;
        b2 = -alpha;
        break;
    }
    // Dividing by a0 here spares process() a division per sample.
    const double a0 = 1 + alpha;
    b0_ = float(b0 / a0);
    b1_ = float(b1 / a0);
    b2_ = float(b2 / a0);
    a1_ = float(-2 * cosw / a0);
    a2_ = float((1 - alpha) / a0);
}

float Biquad::process(float in)
{
    const float out = b0_ * in + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    // The older values must move first, or x1_ and y1_ would be lost.
    x2_ = x1_;
    x1_ = in;
    y2_ = y1_;
    y1_ = out;
    return out;
}

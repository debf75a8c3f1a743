#pragma once

// A second-order filter section (the usual audio-cookbook low-pass,
// high-pass and band-pass shapes) run over a stream of samples.
class Biquad {
public:
    enum class Shape { LowPass, HighPass, BandPass };

    // Sets the shape, cutoff (or centre) in Hz and quality for a sample
    // rate; keeps the filter's memory, so a sweeping cutoff stays smooth.
    void set(Shape shape, float hz, float q, int sampleRate);
    float process(float in);

private:
    float b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    float x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

#pragma once
// Second-order filter after the well-known audio-EQ cookbook formulas,
// transposed direct form II so cutoff changes between samples stay smooth.

namespace synth {

enum class BiquadType { lowpass, highpass, bandpass, notch };

class Biquad {
  public:
    Biquad(BiquadType type, double sample_rate) : type_(type), sample_rate_(sample_rate) {}

    // Sets cutoff (or centre) frequency in Hz and resonance; the cutoff is
    // kept below the Nyquist frequency.
    void set(double cutoff_hz, double q);
    double process(double x);

  private:
    BiquadType type_;
    double sample_rate_;
    double b0_ = 1.0, b1_ = 0.0, b2_ = 0.0, a1_ = 0.0, a2_ = 0.0;
    double z1_ = 0.0, z2_ = 0.0;
};

}  // namespace synth

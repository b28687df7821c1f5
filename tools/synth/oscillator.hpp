#pragma once
// Band-limited basic waveforms. Saw and square corners are smoothed with
// polynomial band-limited steps so high notes do not alias into hiss.

namespace synth {

enum class Waveform { sine, square, saw, triangle, noise };

class Random;

class Oscillator {
  public:
    Oscillator(Waveform waveform, double sample_rate, double start_phase = 0.0)
        : waveform_(waveform), sample_rate_(sample_rate), phase_(start_phase) {}

    // Next sample at `frequency_hz`; `phase_offset` (in cycles) adds phase
    // modulation for FM. `duty` is the square wave's high fraction. Noise
    // draws from `random`.
    double next(double frequency_hz, double phase_offset, double duty, Random& random);

  private:
    Waveform waveform_;
    double sample_rate_;
    double phase_;
};

}  // namespace synth

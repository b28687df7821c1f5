#pragma once
// ADSR amplitude envelope. The attack rises linearly from silence, so every
// sound starts without a click; decay and release fall exponentially, the way
// struck and plucked things do.

namespace synth {

struct EnvelopeDesc {
    double attack = 0.002;  // seconds from silence to full level
    double decay = 0.1;     // seconds to settle (within 60 dB) on the sustain level
    double sustain = 1.0;   // level held while the gate is open, 0..1
    double release = 0.05;  // seconds to fall 60 dB once the gate closes
};

class Envelope {
  public:
    explicit Envelope(const EnvelopeDesc& desc) : desc_(desc) {}

    // Level at `seconds` after the start for a gate open `gate` seconds.
    double level(double seconds, double gate) const;
    // Time after which the level is zero.
    double end_time(double gate) const { return gate + desc_.release; }

  private:
    double gated_level(double seconds) const;

    EnvelopeDesc desc_;
};

}  // namespace synth

#pragma once
// A small stereo room: parallel damped comb filters into series all-pass
// filters (the classic Schroeder layout), with slightly different delay
// lengths per side for width.

#include <vector>

#include "tools/synth/audio_buffer.hpp"

namespace synth {

struct ReverbDesc {
    double size = 0.5;     // 0..1: longer decay as it grows
    double damping = 0.5;  // 0..1: high frequencies die sooner as it grows
    double mix = 0.0;      // level of the wet signal; 0 = no reverb
};

class Reverb {
  public:
    explicit Reverb(const ReverbDesc& desc);

    // Feeds one mono sample and returns the wet stereo output.
    void process(double in, double& left, double& right);

  private:
    struct Comb {
        std::vector<double> line;
        std::size_t pos = 0;
        double store = 0.0;
    };
    struct AllPass {
        std::vector<double> line;
        std::size_t pos = 0;
    };

    double run_side(std::vector<Comb>& combs, std::vector<AllPass>& passes, double in);

    double feedback_;
    double damp_;
    std::vector<Comb> combs_[2];
    std::vector<AllPass> passes_[2];
};

// Runs the mono `send` through a room built from `desc` and adds the wet
// result, scaled by `desc.mix`, to `mix` (mono rooms sum both sides). With
// Placement::wrap the send is treated as a loop: the room runs once round it
// before the output is kept, so the tail of the loop's end rings on at its start.
void add_reverb(AudioBuffer& mix, const std::vector<float>& send, const ReverbDesc& desc,
                Placement placement);

}  // namespace synth

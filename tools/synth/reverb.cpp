/*
 * Turns a mono send into a stereo wet signal and adds it to a mix. add_reverb builds one Reverb
 * per call and feeds it sample by sample; process scales the input and runs each side through its
 * own combs and all-passes, whose delay lines carry the state between samples.
 */
#include "tools/synth/reverb.hpp"

#include <algorithm>

namespace synth {

namespace {
// Mutually prime delay lengths in samples at 44.1 kHz; the right side is
// longer by a few samples.
constexpr std::size_t comb_lengths[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr std::size_t pass_lengths[] = {556, 441, 341, 225};
constexpr std::size_t stereo_spread = 23;
constexpr double input_gain = 0.015;
constexpr double pass_feedback = 0.5;
}  // namespace

// Size maps to a feedback of 0.7 to 0.98, and 0.5 gives 0.84; staying below 1 is what lets the
// combs die away.
Reverb::Reverb(const ReverbDesc& desc)
    : feedback_(0.7 + 0.28 * std::clamp(desc.size, 0.0, 1.0)),
      damp_(0.4 * std::clamp(desc.damping, 0.0, 1.0)) {
    for (std::size_t side = 0; side < 2; ++side) {
        for (const std::size_t n : comb_lengths)
            combs_[side].push_back(Comb{std::vector<double>(n + side * stereo_spread)});
        for (const std::size_t n : pass_lengths)
            passes_[side].push_back(AllPass{std::vector<double>(n + side * stereo_spread)});
    }
}

double Reverb::run_side(std::vector<Comb>& combs, std::vector<AllPass>& passes, double in) {
    double out = 0.0;
    for (Comb& c : combs) {
        // The oldest sample is read before its slot is overwritten, which makes the delay the full
        // length of the line.
        const double y = c.line[c.pos];
        c.store = y * (1.0 - damp_) + c.store * damp_;
        c.line[c.pos] = in + c.store * feedback_;
        c.pos = (c.pos + 1) % c.line.size();
        out += y;
    }
    for (AllPass& a : passes) {
        const double delayed = a.line[a.pos];
        a.line[a.pos] = out + delayed * pass_feedback;
        a.pos = (a.pos + 1) % a.line.size();
        out = delayed - out;
    }
    return out;
}

void Reverb::process(double in, double& left, double& right) {
    const double x = in * input_gain;
    left = run_side(combs_[0], passes_[0], x);
    right = run_side(combs_[1], passes_[1], x);
}

void add_reverb(AudioBuffer& mix, const std::vector<float>& send, const ReverbDesc& desc,
                Placement placement) {
    if (desc.mix <= 0.0) return;
    Reverb room(desc);
    double left = 0.0, right = 0.0;
    // This lap starts from empty delay lines and its output is dropped; only the state it leaves
    // matters.
    if (placement == Placement::wrap)
        for (const float s : send) room.process(s, left, right);
    const std::size_t n = std::min(send.size(), mix.frames());
    for (std::size_t i = 0; i < n; ++i) {
        room.process(send[i], left, right);
        // Mono takes the average of the sides, so 0.2 and 0.4 add 0.3 times the mix.
        if (mix.channels() == 1) {
            mix.channel(0)[i] += static_cast<float>(0.5 * (left + right) * desc.mix);
        } else {
            mix.channel(0)[i] += static_cast<float>(left * desc.mix);
            mix.channel(1)[i] += static_cast<float>(right * desc.mix);
        }
    }
}

}  // namespace synth

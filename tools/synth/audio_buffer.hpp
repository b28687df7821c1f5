#pragma once
// A clip being assembled: one or two channels of float samples at the
// synthesizer's rate, with the mixing, loop and level steps every recipe uses.

#include <cstddef>
#include <vector>

namespace synth {

enum class Placement {
    clip,  // samples past the end are dropped
    wrap,  // samples past the end continue from the start (a loop's ringing tail)
};

enum class CrossfadeShape {
    linear,  // for material designed to repeat exactly: the seam keeps its level
    power,   // for noisy material: equal power keeps the level of uncorrelated halves
};

class AudioBuffer {
  public:
    AudioBuffer(int channels, std::size_t frames);

    int channels() const { return static_cast<int>(samples_.size()); }
    std::size_t frames() const { return samples_.front().size(); }
    const std::vector<float>& channel(int index) const { return samples_[static_cast<std::size_t>(index)]; }
    std::vector<float>& channel(int index) { return samples_[static_cast<std::size_t>(index)]; }

    // Adds a mono signal starting at frame `at` (negative starts before the
    // buffer), scaled by `gain`; on stereo buffers `pan` (-1 left .. 1 right)
    // places it with equal power.
    void add(const std::vector<float>& mono, std::ptrdiff_t at, double gain, double pan, Placement placement);
    // Adds another buffer with the same channel count frame for frame.
    void add(const AudioBuffer& other, double gain);

    // Largest absolute sample over all channels.
    double peak() const;
    // Scales so the peak sits at `peak_db` dBFS (silence stays silence).
    void normalise(double peak_db);
    void scale(double gain);
    // Folds the frames past `loop_frames` back over the start with a
    // crossfade of that many frames, then cuts the buffer to `loop_frames`:
    // played in a loop, the last frame flows into the first.
    void fold_loop(std::size_t loop_frames, CrossfadeShape shape);

  private:
    std::vector<std::vector<float>> samples_;
};

}  // namespace synth

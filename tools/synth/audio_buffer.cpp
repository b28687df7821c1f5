/*
 * Mixes mono signals and whole buffers into per-channel sample vectors, then measures, scales and
 * loops the sum. Samples are plain floats that may exceed 1 while mixing, as nothing here limits
 * them until a level step scales the buffer. All channels keep the same length, which the frame
 * count relies on because it reads the first channel only.
 */
#include "tools/synth/audio_buffer.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace synth {

AudioBuffer::AudioBuffer(int channels, std::size_t frames) {
    if (channels < 1 || channels > 2) throw std::runtime_error("clips have one or two channels");
    samples_.assign(static_cast<std::size_t>(channels), std::vector<float>(frames, 0.0f));
}

void AudioBuffer::add(const std::vector<float>& mono, std::ptrdiff_t at, double gain, double pan,
                      Placement placement) {
    const auto length = static_cast<std::ptrdiff_t>(frames());
    // An empty buffer has nowhere to write, and the wrap below would divide by zero.
    if (length == 0) return;
    double gains[2] = {gain, gain};
    if (channels() == 2) {
        // Maps pan -1..1 to an angle of 0..pi/2. The factor sqrt2 keeps the centre at the plain
        // gain on both sides, since cos(pi/4) * sqrt2 is 1; hard left gives 1.414 times the gain
        // on the left and 0 on the right.
        const double angle = (std::clamp(pan, -1.0, 1.0) + 1.0) * std::numbers::pi / 4.0;
        gains[0] = gain * std::cos(angle) * std::numbers::sqrt2;
        gains[1] = gain * std::sin(angle) * std::numbers::sqrt2;
    }
    for (std::size_t i = 0; i < mono.size(); ++i) {
        std::ptrdiff_t frame = at + static_cast<std::ptrdiff_t>(i);
        if (placement == Placement::wrap) {
            // The remainder keeps the sign of the frame: with length 10, frame -3 stays -3 and
            // becomes 7 after the correction.
            frame %= length;
            if (frame < 0) frame += length;
        } else if (frame < 0 || frame >= length) {
            continue;
        }
        for (int c = 0; c < channels(); ++c)
            samples_[static_cast<std::size_t>(c)][static_cast<std::size_t>(frame)] +=
                static_cast<float>(mono[i] * gains[c]);
    }
}

void AudioBuffer::add(const AudioBuffer& other, double gain) {
    if (other.channels() != channels())
        throw std::runtime_error("mixing buffers of different channel counts");
    for (int c = 0; c < channels(); ++c) {
        auto& into = channel(c);
        const auto& from = other.channel(c);
        // The buffer never grows; frames of the longer one past the shorter one's end are left
        // out.
        const std::size_t n = std::min(into.size(), from.size());
        for (std::size_t i = 0; i < n; ++i) into[i] += static_cast<float>(from[i] * gain);
    }
}

double AudioBuffer::peak() const {
    double peak = 0.0;
    for (const auto& ch : samples_)
        for (const float s : ch) peak = std::max(peak, static_cast<double>(std::fabs(s)));
    return peak;
}

void AudioBuffer::normalise(double peak_db) {
    const double current = peak();
    if (current <= 0.0) return;
    // For a peak of 0.5 and a target of -20 dB the gain is 0.1 / 0.5 = 0.2.
    scale(std::pow(10.0, peak_db / 20.0) / current);
}

void AudioBuffer::scale(double gain) {
    for (auto& ch : samples_)
        for (float& s : ch) s = static_cast<float>(s * gain);
}

void AudioBuffer::fold_loop(std::size_t loop_frames, CrossfadeShape shape) {
    if (loop_frames > frames()) throw std::runtime_error("loop is longer than the rendered sound");
    // Taken before the loop, because the resize below changes frames(). Folding 1000 frames to 800
    // fades over 200; folding to 300 fades over 300 and drops frames 600 onwards.
    const std::size_t fade = std::min(frames() - loop_frames, loop_frames);
    for (auto& ch : samples_) {
        for (std::size_t i = 0; i < fade; ++i) {
            // x runs 0..1 across the fade: the head fades in while the tail,
            // which is the natural continuation of the loop's last frame, fades out.
            const double x = (static_cast<double>(i) + 0.5) / static_cast<double>(fade);
            double head = x, tail = 1.0 - x;
            if (shape == CrossfadeShape::power) {
                head = std::sin(x * std::numbers::pi / 2.0);
                tail = std::cos(x * std::numbers::pi / 2.0);
            }
            // Writes stay below loop_frames and tail reads start there, so no tail sample is
            // overwritten before it is used.
            ch[i] = static_cast<float>(ch[i] * head + ch[loop_frames + i] * tail);
        }
        ch.resize(loop_frames);
    }
}

}  // namespace synth

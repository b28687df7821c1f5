/*
 * Turns one layer and one played note into mono samples. render_layer builds a LayerVoice, takes
 * the length from its envelope and then asks for samples in index order; each runs from the
 * oscillators and added noise through filters, formants and saturation to the level controls.
 * Oscillator phases and the shared random generator move on with the calls, so asking twice or out
 * of order changes the result.
 */
#include "tools/synth/layer_renderer.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/synth/audio_format.hpp"
#include "tools/synth/random.hpp"

namespace synth {

namespace {

// Filters whose cutoff moves are re-tuned this often (samples): smooth enough
// for sweeps, far cheaper than every sample.
constexpr int retune_interval = 16;

double semitones_to_ratio(double semitones) {
    return std::exp2(semitones / 12.0);
}

class LayerVoice {
  public:
    LayerVoice(const LayerDesc& layer, const NotePlay& play, Random& random)
        : layer_(layer), play_(play), random_(random), envelope_(layer.envelope) {
        // A unison of 0 or less still makes one carrier, so oscillators() never divides by zero.
        // Only real unison draws start phases; a single copy takes nothing from the generator
        // here.
        for (int v = 0; v < std::max(layer.unison, 1); ++v) {
            carriers_.emplace_back(layer.waveform, sample_rate,
                                   layer.unison > 1 ? random.uniform() : layer.phase);
            modulators_.emplace_back(Waveform::sine, sample_rate);
        }
        for (const FilterDesc& f : layer.filters) {
            filters_.emplace_back(f.type, sample_rate);
            filters_.back().set(f.cutoff.at(0.0), f.q);
        }
        for (const FormantDesc& f : layer.formants) {
            formants_.emplace_back(BiquadType::bandpass, sample_rate);
            formants_.back().set(f.frequency, f.q);
        }
        base_frequency_ = layer.frequency > 0.0 ? layer.frequency : play.frequency * layer.ratio;
        // Fraction the frequency swings either way: a depth of 1 semitone gives about 0.059.
        vibrato_ratio_ = semitones_to_ratio(layer.vibrato_depth) - 1.0;
        // Makes an input of 1 leave the saturation at 1: with drive 1, tanh(2) is about 0.964 and
        // the factor about 1.037.
        drive_norm_ = layer.drive > 0.0 ? 1.0 / std::tanh(1.0 + layer.drive) : 1.0;
    }

    double sample(std::size_t index) {
        const double t = static_cast<double>(index) / sample_rate;
        if (index % retune_interval == 0) retune_filters(t);
        // The added noise draws a number even at level 0, so skipping it would shift the later
        // draws.
        const double raw = oscillators(t) + layer_.noise * random_.noise();
        const double shaped = shape(raw);
        // Starts at 1 and only dips: depth 0.4 moves between 1 and 0.6.
        const double tremolo = 1.0 - layer_.tremolo_depth * 0.5 *
                                         (1.0 - std::cos(2.0 * std::numbers::pi * layer_.tremolo_rate * t));
        return shaped * envelope_.level(t, play_.gate) * layer_.amp.at(t) * tremolo * layer_.gain *
               play_.velocity;
    }

    double end_time() const { return envelope_.end_time(play_.gate); }

  private:
    double frequency_at(double t) const {
        double f = base_frequency_ * semitones_to_ratio(layer_.bend.at(t) + play_.pitch_shift);
        if (layer_.vibrato_rate > 0.0) {
            const double fade = layer_.vibrato_delay > 0.0 ? std::min(t / layer_.vibrato_delay, 1.0) : 1.0;
            // Linear in Hz, so whole vibrato cycles leave the phase where a steady tone would be:
            // designed loops stay seamless.
            f *= 1.0 + vibrato_ratio_ * fade * std::sin(2.0 * std::numbers::pi * layer_.vibrato_rate * t);
        }
        return f;
    }

    double oscillators(double t) {
        if (layer_.waveform == Waveform::noise) return random_.noise();
        const double f = frequency_at(t);
        const double index = layer_.fm_ratio > 0.0 ? layer_.fm_index.at(t) : 0.0;
        const std::size_t count = carriers_.size();
        double sum = 0.0;
        for (std::size_t v = 0; v < count; ++v) {
            // Runs from -0.5 to 0.5: three copies with a detune of 20 sit at -10, 0 and 10 cents.
            const double spread =
                count > 1 ? static_cast<double>(v) / static_cast<double>(count - 1) - 0.5 : 0.0;
            const double fv = f * std::exp2(spread * layer_.detune / 1200.0);
            double phase_offset = 0.0;
            if (index != 0.0) {
                const double m = modulators_[v].next(fv * layer_.fm_ratio, 0.0, 0.5, random_);
                // The index is in radians but the carrier takes its offset in cycles, hence the
                // division by two pi.
                phase_offset = index * m / (2.0 * std::numbers::pi);
            }
            sum += carriers_[v].next(fv, phase_offset, layer_.duty, random_);
        }
        // Copies at random phases add up in power rather than amplitude, so four are divided by 2,
        // not 4, to stay about as loud as one.
        return sum / std::sqrt(static_cast<double>(count));
    }

    double shape(double x) {
        for (Biquad& f : filters_) x = f.process(x);
        if (!formants_.empty()) {
            double sum = 0.0;
            for (std::size_t i = 0; i < formants_.size(); ++i)
                sum += formants_[i].process(x) * layer_.formants[i].gain;
            x = sum;
        }
        if (layer_.drive > 0.0) x = std::tanh(x * (1.0 + layer_.drive)) * drive_norm_;
        return x;
    }

    void retune_filters(double t) {
        // Both lists share the order set in the constructor. Constant cutoffs keep the tuning they
        // got there.
        for (std::size_t i = 0; i < filters_.size(); ++i) {
            const FilterDesc& f = layer_.filters[i];
            if (!f.cutoff.is_constant()) filters_[i].set(f.cutoff.at(t), f.q);
        }
    }

    // The layer, note and generator are held by reference and must outlive the voice.
    const LayerDesc& layer_;
    const NotePlay& play_;
    Random& random_;
    Envelope envelope_;
    std::vector<Oscillator> carriers_;
    std::vector<Oscillator> modulators_;
    std::vector<Biquad> filters_;
    std::vector<Biquad> formants_;
    double base_frequency_ = 0.0;
    double vibrato_ratio_ = 0.0;
    double drive_norm_ = 1.0;
};

}  // namespace

std::vector<float> render_layer(const LayerDesc& layer, const NotePlay& play, Random& random) {
    LayerVoice voice(layer, play, random);
    // Rounded up so a last partial sample is kept; an end time of 0 gives an empty clip.
    const auto frames = static_cast<std::size_t>(std::ceil(voice.end_time() * sample_rate));
    std::vector<float> out(frames);
    for (std::size_t i = 0; i < frames; ++i) out[i] = static_cast<float>(voice.sample(i));
    return out;
}

}  // namespace synth

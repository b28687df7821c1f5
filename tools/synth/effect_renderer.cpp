/*
 * Renders the layers of a recipe to separate mono signals, mixes them into one buffer and finishes
 * that as a loop or a one-shot. A loop is rendered longer than its period and folded before the
 * reverb, while a one-shot gets room for its tail and is trimmed at the end. Levels are set after
 * the reverb, so its energy counts too.
 */
#include "tools/synth/effect_renderer.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "tools/synth/audio_format.hpp"
#include "tools/synth/layer_renderer.hpp"
#include "tools/synth/loudness.hpp"
#include "tools/synth/random.hpp"

namespace synth {

namespace {

// Room to let a reverb tail die away after the last layer of a one-shot.
constexpr double reverb_tail = 1.2;
// Trailing samples quieter than this (-70 dBFS, after normalising) are cut from one-shots.
constexpr float silence = 0.000316f;
// One-shots end with this fade (seconds) so a cut tail never clicks.
constexpr double end_fade = 0.005;

// One rendered copy of a layer, waiting to be mixed; `at` is a frame index and may be negative.
struct Placed {
    std::vector<float> samples;
    std::ptrdiff_t at;
    double gain;
    double pan;
};

// All copies draw from one generator seeded by the recipe, so the order of the draws is part of
// the sound: moving, adding or removing one changes everything rendered after it.
std::vector<Placed> render_layers(const EffectRecipe& recipe) {
    Random random(recipe.seed);
    std::vector<Placed> placed;
    for (const LayerDesc& layer : recipe.layers) {
        // A scatter count of 0 still renders the layer once.
        for (int copy = 0; copy < std::max(layer.scatter.count, 1); ++copy) {
            const ScatterDesc& s = layer.scatter;
            const double start = layer.start + (s.count > 1 ? random.uniform() * s.spread : 0.0);
            NotePlay play;
            play.gate = layer.duration;
            play.pitch_shift = s.pitch_jitter * random.noise();
            const double gain = 1.0 - s.gain_jitter * random.uniform();
            const double pan = layer.pan + s.pan_jitter * random.noise();
            placed.push_back({render_layer(layer, play, random),
                              static_cast<std::ptrdiff_t>(std::llround(start * sample_rate)), gain, pan});
        }
    }
    return placed;
}

// Keeps everything up to the last audible frame of the loudest-lasting channel. A buffer that is
// silent throughout ends up with no frames.
void trim_tail(AudioBuffer& buffer) {
    std::size_t end = 0;
    for (int c = 0; c < buffer.channels(); ++c) {
        const auto& ch = buffer.channel(c);
        // Stops at the end found so far, so a later channel can only extend it. The value is a
        // frame count, one past the audible index.
        for (std::size_t i = ch.size(); i > end; --i)
            if (std::fabs(ch[i - 1]) > silence) {
                end = i;
                break;
            }
    }
    // At 44100 Hz the fade covers 220 frames, or the whole clip if that is shorter. The last
    // sample is multiplied by 0, the one before by 1/220.
    const auto fade = std::min(end, static_cast<std::size_t>(end_fade * sample_rate));
    for (int c = 0; c < buffer.channels(); ++c) {
        auto& ch = buffer.channel(c);
        ch.resize(end);
        for (std::size_t i = 0; i < fade; ++i)
            ch[end - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    }
}

}  // namespace

AudioBuffer render_effect(const EffectRecipe& recipe) {
    if (recipe.loop && recipe.length <= 0.0) throw std::runtime_error("a loop needs its length");
    const std::vector<Placed> placed = render_layers(recipe);

    std::size_t frames = 0;
    if (recipe.loop) {
        // The extra frames are what fold_loop() blends over the start: 2 s with a 0.05 s crossfade
        // renders 90405 frames and folds to 88200.
        frames =
            static_cast<std::size_t>(std::llround((recipe.length + recipe.loop_crossfade) * sample_rate));
    } else if (recipe.length > 0.0) {
        frames = static_cast<std::size_t>(std::llround(recipe.length * sample_rate));
    } else {
        // A copy that starts before 0 is counted from 0, which can only make the buffer too long,
        // not too short.
        for (const Placed& p : placed)
            frames = std::max(frames,
                              static_cast<std::size_t>(std::max<std::ptrdiff_t>(p.at, 0)) + p.samples.size());
        if (recipe.reverb.mix > 0.0) frames += static_cast<std::size_t>(reverb_tail * sample_rate);
    }

    AudioBuffer dry(recipe.channels, frames);
    for (const Placed& p : placed) dry.add(p.samples, p.at, p.gain, p.pan, Placement::clip);
    if (recipe.loop)
        dry.fold_loop(static_cast<std::size_t>(std::llround(recipe.length * sample_rate)),
                      recipe.crossfade_shape);
    if (recipe.reverb.mix > 0.0) {
        // The reverb is fed the average of the channels, so a stereo clip doesn't drive it harder
        // than a mono one.
        std::vector<float> send(dry.frames(), 0.0f);
        for (int c = 0; c < dry.channels(); ++c)
            for (std::size_t i = 0; i < send.size(); ++i)
                send[i] += dry.channel(c)[i] / static_cast<float>(dry.channels());
        add_reverb(dry, send, recipe.reverb, recipe.loop ? Placement::wrap : Placement::clip);
    }
    set_level(dry, recipe.role, recipe.peak_db, recipe.loop ? Placement::wrap : Placement::clip);
    // Runs after levelling because the silence threshold refers to final levels. Loops are
    // skipped, as trimming would change their period.
    if (!recipe.loop) trim_tail(dry);
    return dry;
}

}  // namespace synth

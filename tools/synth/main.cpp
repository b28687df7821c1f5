// wobble_synth <recipe.json> <output.wav>
// wobble_synth --measure <recipe.json>
// Renders one sound recipe into a WAV clip. The build runs it for every
// recipe in data/sound; the same recipe always yields the same bytes.
// --measure prints the rendered clip's loudness and peak instead.

#include <cmath>
#include <cstring>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <sstream>
#include <stdexcept>

#include "tools/synth/loudness.hpp"
#include "tools/synth/recipe_reader.hpp"
#include "tools/synth/wav_writer.hpp"

namespace {

synth::AudioBuffer render_file(const char* path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read the recipe");
    std::ostringstream text;
    text << file.rdbuf();
    return synth::render_recipe(synth::read_recipe(text.str()));
}

}  // namespace

int main(int argc, char** argv) {
    const bool measure = argc == 3 && std::strcmp(argv[1], "--measure") == 0;
    if (argc != 3) {
        std::cerr << "usage: wobble_synth <recipe.json> <output.wav> | --measure <recipe.json>\n";
        return 2;
    }
    const char* recipe = measure ? argv[2] : argv[1];
    try {
        const synth::AudioBuffer clip = render_file(recipe);
        if (measure) {
            std::cout << std::fixed << std::setprecision(1) << "loudness "
                      << synth::LoudnessMeter{}.loudest_window_db(clip) << " dB, peak "
                      << 20.0 * std::log10(std::max(clip.peak(), 1e-10)) << " dBFS\n";
        } else {
            synth::write_wav(argv[2], clip);
        }
    } catch (const std::exception& e) {
        std::cerr << recipe << ": " << e.what() << "\n";
        return 1;
    }
    return 0;
}

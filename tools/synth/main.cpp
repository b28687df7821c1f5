// wobble_synth <recipe.json> <output.wav>
// Renders one sound recipe into a WAV clip. The build runs it for every
// recipe in data/sound; the same recipe always yields the same bytes.

#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>

#include "tools/synth/recipe_reader.hpp"
#include "tools/synth/wav_writer.hpp"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: wobble_synth <recipe.json> <output.wav>\n";
        return 2;
    }
    try {
        std::ifstream file(argv[1], std::ios::binary);
        if (!file) throw std::runtime_error("cannot read the recipe");
        std::ostringstream text;
        text << file.rdbuf();
        synth::write_wav(argv[2], synth::render_recipe(synth::read_recipe(text.str())));
    } catch (const std::exception& e) {
        std::cerr << argv[1] << ": " << e.what() << "\n";
        return 1;
    }
    return 0;
}

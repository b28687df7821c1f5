// wobble_atlas: packs the rasterized sprites of data/art/sprites.json into atlases (see docs/art.md).
// Usage: wobble_atlas --catalog sprites.json --rasters DIR --out DIR

#include <algorithm>
#include <cstdio>
#include <exception>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "atlas_writer.hpp"
#include "sprite_catalog.hpp"

namespace {

// Reads the arguments as name and value pairs; a repeated option keeps its last value. A trailing
// name without a value is ignored, so "--catalog a.json --out" ends in the error for a missing
// option.
std::map<std::string, std::string> parse_options(int argc, char** argv) {
    std::map<std::string, std::string> options;
    for (int i = 1; i + 1 < argc; i += 2) options[argv[i]] = argv[i + 1];
    for (const char* required : {"--catalog", "--rasters", "--out"})
        if (!options.count(required))
            throw std::runtime_error(std::string("missing ") + required +
                                     "; usage: wobble_atlas --catalog FILE --rasters DIR --out DIR");
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const auto options = parse_options(argc, argv);
        const atlas::SpriteCatalog catalog = atlas::SpriteCatalog::load(options.at("--catalog"));
        const atlas::AtlasWriter writer(options.at("--rasters"), options.at("--out"), catalog);
        std::vector<std::string> sheets;
        for (const std::string& name : catalog.atlas_names()) {
            writer.write_atlas(name, catalog.sprites_in_atlas(name));
            sheets.push_back(name);
        }
        for (const atlas::SpriteEntry& tile : catalog.tiles()) {
            writer.write_tile_sheet(tile);
            sheets.push_back(tile.name);
        }
        // Atlases and tiles were appended as two separate runs, so sorting merges them into one
        // order. Names cannot repeat, because loading the catalog rejects an atlas that shares a
        // tile's name.
        std::sort(sheets.begin(), sheets.end());
        // The index comes last: if any sheet fails, the exception skips this call and no index is
        // written for an incomplete set.
        writer.write_index(sheets);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "wobble_atlas: %s\n", error.what());
        return 1;
    }
    return 0;
}

#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "skyline_packer.hpp"
#include "sprite_catalog.hpp"

namespace atlas {

// Writes the sheets the renderer loads: "<atlas>.png" + "<atlas>.json" for packed atlases, "<tile>.json"
// beside each tiled texture's own PNG, and "index.json" naming every sheet. The format is in docs/art.md.
// Every method throws std::runtime_error on a missing or wrongly sized raster or an unwritable file.
class AtlasWriter {
  public:
    AtlasWriter(std::filesystem::path raster_dir, std::filesystem::path out_dir,
                const SpriteCatalog& catalog);

    // Packs the sprites (sorted by name) into "<atlas>.png" and describes them in "<atlas>.json".
    void write_atlas(const std::string& atlas, const std::vector<SpriteEntry>& sprites) const;
    // Checks the tile's PNG in the output folder and describes it in "<tile>.json".
    void write_tile_sheet(const SpriteEntry& tile) const;
    void write_index(const std::vector<std::string>& sheets) const;

  private:
    static constexpr int kExtrusion = 1;  // edge pixels repeated around each sprite against filtering bleed

    std::filesystem::path raster_dir_;
    std::filesystem::path out_dir_;
    SkylinePacker packer_;
};

}  // namespace atlas

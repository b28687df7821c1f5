#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace atlas {

// One sprite as data/art/sprites.json describes it, with the catalog's defaults filled in.
struct SpriteEntry {
    std::string name;  // the SVG's file name without ".svg"
    int width = 0;     // raster size in pixels
    int height = 0;
    double pixels_per_unit = 100.0;
    double pivot_x = 0.5;  // normalised, from the left edge
    double pivot_y = 0.5;  // normalised, from the bottom edge (world y points up)
    bool tile = false;     // wrapped by the renderer: kept as its own image, never packed
    std::string atlas;     // the atlas it is packed into; empty for tiles
};

// The sprite catalog: every sprite by name, sorted by name so that every run packs in the same order.
class SpriteCatalog {
  public:
    // Throws std::runtime_error naming the file and the offending sprite when the catalog is malformed.
    static SpriteCatalog load(const std::filesystem::path& file);

    const std::vector<SpriteEntry>& sprites() const { return sprites_; }
    int padding() const { return padding_; }
    int max_atlas_size() const { return max_atlas_size_; }

    // Atlas names in sorted order, each once.
    std::vector<std::string> atlas_names() const;
    std::vector<SpriteEntry> sprites_in_atlas(const std::string& atlas) const;
    std::vector<SpriteEntry> tiles() const;

  private:
    std::vector<SpriteEntry> sprites_;
    int padding_ = 2;
    int max_atlas_size_ = 4096;
};

}  // namespace atlas

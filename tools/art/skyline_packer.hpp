#pragma once

#include <optional>
#include <vector>

namespace atlas {

struct PackSize {
    int width = 0;
    int height = 0;
};

struct PackRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct PackResult {
    int atlas_width = 0;          // a power of two
    int atlas_height = 0;         // a multiple of 4
    std::vector<PackRect> rects;  // one per input, in input order: where the sprite's own pixels go
};

// Packs rectangles bottom-left along a skyline into the atlas of the smallest area that holds them all
// (its width a power of two, its height a multiple of 4). Around every sprite `border` pixels are reserved
// for edge extrusion, and `gap` more pixels keep neighbours and the atlas edge apart. Sorting is stable, so
// equal inputs always give the same layout.
class SkylinePacker {
  public:
    SkylinePacker(int border, int gap, int max_size) : border_(border), gap_(gap), max_size_(max_size) {}

    // nullopt when the rectangles do not fit into max_size × max_size.
    std::optional<PackResult> pack(const std::vector<PackSize>& sizes) const;

  private:
    // The height used at this atlas width (filling `rects`), or nullopt when a sprite is wider than the
    // atlas.
    std::optional<int> pack_at_width(const std::vector<PackSize>& sizes, const std::vector<int>& order,
                                     int width, std::vector<PackRect>& rects) const;

    int border_;
    int gap_;
    int max_size_;
};

}  // namespace atlas

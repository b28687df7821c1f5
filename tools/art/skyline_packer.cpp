#include "skyline_packer.hpp"

#include <algorithm>
#include <numeric>

namespace atlas {
namespace {

// Textures need no power-of-two heights on any of our renderers; a multiple of 4 keeps rows aligned.
int round_up_to_four(int value) {
    return (value + 3) / 4 * 4;
}

// One horizontal piece of the skyline: everything below `y` between x and x + width is taken.
struct Segment {
    int x;
    int y;
    int width;
};

// Where a cell of this width would rest if its left edge sat on segment `first`: the highest skyline under
// it.
std::optional<int> resting_height(const std::vector<Segment>& skyline, std::size_t first, int cell_width,
                                  int area_width) {
    const int x = skyline[first].x;
    if (x + cell_width > area_width) return std::nullopt;
    int y = 0;
    for (std::size_t i = first; i < skyline.size() && skyline[i].x < x + cell_width; ++i)
        y = std::max(y, skyline[i].y);
    return y;
}

void raise_skyline(std::vector<Segment>& skyline, int x, int top, int cell_width) {
    const int right = x + cell_width;
    std::vector<Segment> next;
    for (const Segment& s : skyline) {
        const int s_right = s.x + s.width;
        if (s_right <= x || s.x >= right) {
            next.push_back(s);
            continue;
        }
        if (s.x < x) next.push_back({s.x, s.y, x - s.x});
        if (s.x <= x) next.push_back({x, top, cell_width});
        if (s_right > right) next.push_back({right, s.y, s_right - right});
    }
    skyline.clear();
    for (const Segment& s : next) {
        if (!skyline.empty() && skyline.back().y == s.y)
            skyline.back().width += s.width;
        else
            skyline.push_back(s);
    }
}

}  // namespace

std::optional<int> SkylinePacker::pack_at_width(const std::vector<PackSize>& sizes,
                                                const std::vector<int>& order, int width,
                                                std::vector<PackRect>& rects) const {
    // Every cell carries its border and a trailing gap; the leading gap is the packing area's offset.
    const int area_width = width - gap_;
    std::vector<Segment> skyline{{0, 0, area_width}};
    int used_height = 0;
    for (int index : order) {
        const int cell_width = sizes[index].width + 2 * border_ + gap_;
        const int cell_height = sizes[index].height + 2 * border_ + gap_;
        std::optional<std::size_t> best;
        int best_y = 0;
        for (std::size_t i = 0; i < skyline.size(); ++i) {
            const std::optional<int> y = resting_height(skyline, i, cell_width, area_width);
            if (y && (!best || *y < best_y)) {
                best = i;
                best_y = *y;
            }
        }
        if (!best) return std::nullopt;
        const int x = skyline[*best].x;
        rects[index] = {gap_ + x + border_, gap_ + best_y + border_, sizes[index].width, sizes[index].height};
        raise_skyline(skyline, x, best_y + cell_height, cell_width);
        used_height = std::max(used_height, best_y + cell_height);
    }
    return gap_ + used_height;
}

std::optional<PackResult> SkylinePacker::pack(const std::vector<PackSize>& sizes) const {
    // Tallest first keeps the skyline flat; ties keep input order.
    std::vector<int> order(sizes.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        if (sizes[a].height != sizes[b].height) return sizes[a].height > sizes[b].height;
        return sizes[a].width > sizes[b].width;
    });

    std::optional<PackResult> best;
    for (int width = 1; width <= max_size_; width *= 2) {
        std::vector<PackRect> rects(sizes.size());
        const std::optional<int> used_height = pack_at_width(sizes, order, width, rects);
        if (!used_height) continue;
        const int height = round_up_to_four(*used_height);
        if (height > max_size_) continue;
        const long area = static_cast<long>(width) * height;
        // On equal area the squarer atlas wins; it comes first only when it is also the narrower.
        if (best) {
            const long best_area = static_cast<long>(best->atlas_width) * best->atlas_height;
            const bool squarer = std::max(width, height) < std::max(best->atlas_width, best->atlas_height);
            if (area > best_area || (area == best_area && !squarer)) continue;
        }
        best = PackResult{width, height, std::move(rects)};
    }
    return best;
}

}  // namespace atlas

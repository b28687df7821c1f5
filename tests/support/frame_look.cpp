/*
 * Measures finished frames by reading their pixels directly. Brightness is the plain sum r + g +
 * b, 0 to 765, shared by the mean and the edge search. bare_edges takes the list that bare_colours
 * builds from the scene.
 */
#include "support/frame_look.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "engine/core/scene.hpp"
#include "engine/render/camera.hpp"

namespace test_support {
namespace {

int brightness(engine::Rgba8 p) {
    return p.r + p.g + p.b;
}

}  // namespace

double mean_brightness(const engine::Image& image, int x0, int x1) {
    double sum = 0;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = x0; x < x1; x += 2) sum += brightness(image.pixel(x, y));
    // Both loops step by 2, so about a quarter of the band's pixels were summed.
    return sum / ((x1 - x0) / 2.0 * image.height() / 2.0);
}

Hue hue_of(engine::Rgba8 p) {
    const double r = p.r / 255.0, g = p.g / 255.0, b = p.b / 255.0;
    const double hi = std::max({r, g, b}), lo = std::min({r, g, b}), range = hi - lo;
    // Greys have no hue; leaving here also avoids dividing by zero, for black in hi as well.
    if (range <= 0) return {0, 0};
    double h = hi == r   ? std::fmod((g - b) / range, 6.0)
               : hi == g ? (b - r) / range + 2
                         : (r - g) / range + 4;
    h *= 60;
    // Magenta (255, 0, 255) gives (0 - 1) / 1 = -1, so -60, which becomes 300 degrees.
    if (h < 0) h += 360;
    return {h, range / hi};
}

double hue_distance(double a, double b) {
    // Hue is a circle: 350 and 10 differ by 340, so the distance is 20. Both must lie in 0..360.
    const double d = std::fabs(a - b);
    return std::min(d, 360 - d);
}

int straight_dim_edge(const engine::Image& image) {
    constexpr int kStep = 24;  // of r + g + b: a dim of a quarter or more steps by far more
    const int h = image.height();
    for (int x = 0; x + 1 < image.width(); ++x) {
        int darker = 0, lighter = 0;
        for (int y = 0; y < h; ++y) {
            const int step = brightness(image.pixel(x + 1, y)) - brightness(image.pixel(x, y));
            darker += step < -kStep;
            lighter += step > kStep;
        }
        // Darker and lighter rows are counted apart, so mixed detail does not add up to an edge.
        // With 720 rows, 698 must agree.
        if (std::max(darker, lighter) >= h * 97 / 100) return x;
    }
    return -1;
}

std::vector<engine::Color> bare_colours(engine::Scene& scene) {
    std::vector<engine::Color> bare{{0, 0, 0, 1}};
    for (engine::Camera* c : scene.find_components<engine::Camera>())
        if (c->clear() == engine::CameraClear::solid_color) bare.push_back(c->background());
    return bare;
}

std::string bare_edges(const engine::Image& image, const std::vector<engine::Color>& bare) {
    auto is_bare = [&](int x, int y) {
        // A difference of 2 per channel is allowed for rounding. Alpha is ignored.
        const engine::Rgba8 p = image.pixel(x, y);
        for (const engine::Color& c : bare)
            if (std::abs(p.r - int(c.r * 255 + 0.5f)) <= 2 && std::abs(p.g - int(c.g * 255 + 0.5f)) <= 2 &&
                std::abs(p.b - int(c.b * 255 + 0.5f)) <= 2)
                return true;
        return false;
    };
    const int w = image.width(), h = image.height();
    int left = 0, right = 0, top = 0, bottom = 0;
    for (int y = 0; y < h; ++y) {
        left += is_bare(0, y);
        right += is_bare(w - 1, y);
    }
    // Corner pixels count for both their row and their column.
    for (int x = 0; x < w; ++x) {
        top += is_bare(x, 0);
        bottom += is_bare(x, h - 1);
    }
    std::string out;
    for (auto [edge, n] : {std::pair{"left", left}, {"right", right}, {"top", top}, {"bottom", bottom}})
        if (n > 0) out += std::string(out.empty() ? "" : ", ") + edge + " " + std::to_string(n) + " px";
    return out;
}

}  // namespace test_support

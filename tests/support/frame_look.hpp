#pragma once
// What can be told of a drawn frame without a golden picture: how bright a band of columns is, the hue
// of a pixel, whether a dim ends in a straight edge down the whole frame, and which edge pixels show a
// colour that means nothing was drawn there.
#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/image.hpp"

namespace engine {
class Scene;
}

namespace test_support {

// Mean of r + g + b over columns x0 .. x1 - 1 (every second pixel).
double mean_brightness(const engine::Image& image, int x0, int x1);

// Hue in degrees and saturation 0..1 of a pixel.
struct Hue {
    double degrees, saturation;
};
Hue hue_of(engine::Rgba8 p);
double hue_distance(double a, double b);

// The first column where nearly every row of the frame steps in brightness by more than a little in the
// same direction (the edge of a backdrop that covers only part of the screen), or -1.
int straight_dim_edge(const engine::Image& image);

// The colours a frame shows where nothing is drawn: black, and each clearing camera's background.
std::vector<engine::Color> bare_colours(engine::Scene& scene);

// "left 12 px, top 3 px": how many pixels of the outermost rows and columns show one of the bare colours.
std::string bare_edges(const engine::Image& image, const std::vector<engine::Color>& bare);

}  // namespace test_support

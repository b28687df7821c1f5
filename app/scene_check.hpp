#pragma once
// `wobble --check SCENE`: builds the scene without running it and prints every unmet need of its
// classes, one line each. Exit 0 when none, 1 when any, 2 when the scene does not load.
#include <string>

namespace app {
int check_scene(const std::string& scene);
}

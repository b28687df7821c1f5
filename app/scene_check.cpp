#include "app/scene_check.hpp"

#include <cstdio>
#include <exception>

#include "engine/core/scene.hpp"
#include "engine/core/scene_loader.hpp"
#include "engine/core/scene_needs.hpp"
#include "engine/core/type_registry.hpp"

namespace app {

int check_scene(const std::string& scene) {
    std::unique_ptr<engine::Scene> built;
    try {
        // Not live: no class runs, only what the file (and the templates it places) holds is checked.
        built = engine::SceneLoader(engine::TypeRegistry::global())
                    .load_file(engine::SceneLoader::resolve_scene_file(scene), false);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "wobble: %s\n", e.what());
        return 2;
    }
    const auto lines = engine::unmet_needs(*built);
    for (const auto& line : lines) std::printf("%s\n", line.c_str());
    return lines.empty() ? 0 : 1;
}

}  // namespace app

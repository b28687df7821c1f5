/*
 * Keeps one bit mask per layer, where bit b of masks[a] says whether a and b collide, and writes
 * both rows so the order of the layers does not matter. Queries and single changes go through
 * loaded_state(), which reads the data file on first use. load() and reset() work on state()
 * directly, so loading does not call itself and a matrix loaded by hand beforehand is not
 * replaced.
 */
#include "engine/physics/collision_matrix.hpp"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/paths.hpp"
#include "engine/core/scene_loader.hpp"

namespace engine {

CollisionMatrix::State& CollisionMatrix::state() {
    static State s = [] {
        State fresh;
        fresh.masks.fill(kAllLayers);
        return fresh;
    }();
    return s;
}

CollisionMatrix::State& CollisionMatrix::loaded_state() {
    State& s = state();
    if (!s.loaded) {
        // Set even when there is no file, so the disk is checked once and not on every query.
        s.loaded = true;
        std::string file = paths::data("physics/collision_matrix.json");
        // A data folder without a matrix (a test fixture folder) means everything collides.
        if (std::ifstream(file).good()) load(file);
    }
    return s;
}

bool CollisionMatrix::collides(int a, int b) {
    if (a < 0 || b < 0 || a >= kLayerCount || b >= kLayerCount) return true;
    // With masks[2] = 0b1011, layer 3 gives 1 (collides) and layer 2 gives 0.
    return (loaded_state().masks[a] >> b) & 1u;
}

void CollisionMatrix::set_collides(int a, int b, bool collide) {
    if (a < 0 || b < 0 || a >= kLayerCount || b >= kLayerCount) return;
    State& s = loaded_state();
    if (collide) {
        s.masks[a] |= 1u << b;
        s.masks[b] |= 1u << a;
    } else {
        s.masks[a] &= ~(1u << b);
        s.masks[b] &= ~(1u << a);
    }
    ++s.revision;
}

unsigned CollisionMatrix::revision() {
    return loaded_state().revision;
}

void CollisionMatrix::load(const std::string& file) {
    nlohmann::json doc = read_json_file(file);
    if (!doc.is_object() || !doc.contains("ignore") || !doc["ignore"].is_array())
        throw LoadError(file + ": expected an object with an \"ignore\" list");
    // Filled locally first: a bad item throws and leaves the current matrix and revision as they
    // were.
    std::array<LayerMask, kLayerCount> masks;
    masks.fill(kAllLayers);
    std::size_t i = 0;
    for (const auto& pair : doc["ignore"]) {
        std::string where = file + ": ignore: item " + std::to_string(i++);
        if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() || !pair[1].is_string())
            throw LoadError(where + ": expected a pair of layer names");
        int a = Layers::index(pair[0].get<std::string>());
        int b = Layers::index(pair[1].get<std::string>());
        if (a < 0 || b < 0) throw LoadError(where + ": unknown layer name");
        masks[a] &= ~(1u << b);
        masks[b] &= ~(1u << a);
    }
    State& s = state();
    s.masks = masks;
    s.loaded = true;
    ++s.revision;
}

void CollisionMatrix::reset() {
    State& s = state();
    s.masks.fill(kAllLayers);
    s.loaded = false;
    // Counts on instead of restarting at 0, so a world that remembers an earlier value sees the
    // change.
    ++s.revision;
}

}  // namespace engine

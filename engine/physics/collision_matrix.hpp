#pragma once
// Which object layers collide with which, shared by every scene. Read from
// data/physics/collision_matrix.json on first use:
//   { "ignore": [["ja", "ja"], ["UI", "Default"], ...] }
// Every pair of layers collides unless listed. Queries do not consult the matrix (they take a mask).
#include <array>
#include <string>

#include "engine/core/layers.hpp"

namespace engine {

class CollisionMatrix {
  public:
    static bool collides(int layer_a, int layer_b);
    // Changes one pair (both orders). Colliders already touching keep their contact until the next
    // refilter: the physics world refilters every collider when the matrix changes between steps.
    static void set_collides(int layer_a, int layer_b, bool collide);
    // Bumped on every change, so worlds can tell when to refilter.
    static unsigned revision();
    // Replaces the matrix with a file's contents (layer names must exist). Throws LoadError.
    static void load(const std::string& file);
    // Everything collides again; the next use reads the data file (tests).
    static void reset();

  private:
    struct State {
        std::array<LayerMask, kLayerCount> masks;
        unsigned revision = 0;
        bool loaded = false;
    };
    static State& state();
    static State& loaded_state();
};

}  // namespace engine

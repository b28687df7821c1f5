/*
 * Forwards routine calls to the behaviour's scene, which holds the routines, so the behaviour must
 * be attached first.
 */
#include "engine/core/behaviour.hpp"

#include "engine/core/scene.hpp"

namespace engine {

std::uint64_t Behaviour::start_routine(Routine routine) {
    return scene().add_routine(*this, std::move(routine));
}
void Behaviour::stop_routine(std::uint64_t id) {
    scene().stop_routine(id);
}
void Behaviour::stop_all_routines() {
    scene().stop_routines_of(*this);
}

}  // namespace engine

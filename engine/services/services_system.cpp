/*
 * Forwards each input poll to the global application services' update().
 */
#include "engine/services/services_system.hpp"

#include "engine/services/application_services.hpp"

namespace engine {

void ServicesSystem::poll_input(Engine&) {
    ApplicationServices::global().update();
}

}  // namespace engine

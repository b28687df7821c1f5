/*
 * Lets one object outlive scene changes and applies two program-wide settings on creation.
 */
#include "game/level/singleton.hpp"

#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/services/application_services.hpp"

namespace game {

engine::Ref<singleton> singleton::playerInstance;

engine::TypeInfo singleton::describe() {
    return engine::describe<singleton>("singleton").reset_class_state(&singleton::reset_class_state);
}

void singleton::reset_class_state() {
    playerInstance.reset();
}

void singleton::on_create() {
    object().set_keep_alive(true);
    if (!playerInstance)
        playerInstance = this;
    else
        scene().destroy(object());
    // Reached by a duplicate as well, so each creation turns the log off again, even if it was
    // switched on in between.
    engine::ApplicationServices::global().set_keep_screen_awake(true);
    engine::log::set_enabled(false);
}

}  // namespace game

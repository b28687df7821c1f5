/*
 * Binds a stored on/off setting to two pictures, of which at most one is active. On first
 * activation it finds both children and shows the stored value; each prepni() flips the setting
 * through comfort and then reads it back, so the pictures follow the store and not a local copy.
 */
#include "game/level/comfort_toggle.hpp"

#include "engine/core/scene_needs.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/type_builder.hpp"
#include "game/player/comfort_settings.hpp"

namespace game {

engine::TypeInfo comfort_toggle::describe() {
    return engine::describe<comfort_toggle>("comfort_toggle")
        .field("key", &comfort_toggle::key)
        .operation("prepni", &comfort_toggle::prepni)
        .operation("ukaz_stav", &comfort_toggle::ukaz_stav);
}

void comfort_toggle::find_parts(engine::SceneNeeds& needs) {
    needs.setting(!key.empty(), "key");
    obr1 = needs.child(&object(), "obr1");
    obr2 = needs.child(&object(), "obr2");
}

void comfort_toggle::on_first_active() {
    engine::SceneNeeds needs(*this);
    find_parts(needs);
    ukaz_stav();
}

void comfort_toggle::prepni() {
    if (key.empty()) return;
    comfort::toggle(key.c_str());
    ukaz_stav();
}

void comfort_toggle::ukaz_stav() {
    // An empty key counts as off, so obr2 is shown.
    const bool on = !key.empty() && comfort::is_on(key.c_str());
    if (obr1) obr1->set_active(on);
    if (obr2) obr2->set_active(!on);
}

}  // namespace game

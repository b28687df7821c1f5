/*
 * Rescales one sound's volume every frame by its distance from the main camera. The first
 * activation finds the camera and records the base volume; without a sound or a camera the frames
 * do nothing.
 */
#include "game/sound/hlasitost_podla_vzdialenosti.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/scene_needs.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/render/camera.hpp"
#include "game/sound/object_sound.hpp"

namespace game {

engine::TypeInfo hlasitost_podla_vzdialenosti::describe() {
    using C = hlasitost_podla_vzdialenosti;
    return engine::describe<C>("hlasitost_podla_vzdialenosti")
        .field("zvuk", &C::zvuk)
        .field("plna_do", &C::plna_do)
        .field("ticho_od", &C::ticho_od)
        .field("hlasitost", &C::hlasitost);
}

void hlasitost_podla_vzdialenosti::find_parts(engine::SceneNeeds& needs) {
    needs.setting(bool(zvuk), "zvuk");
    engine::Camera* camera = engine::Camera::main(scene());
    if (needs.require(camera, "a main camera")) camera_.reset(&camera->object());
}

void hlasitost_podla_vzdialenosti::on_first_active() {
    engine::SceneNeeds needs(*this);
    find_parts(needs);
    if (zvuk) hlasitost = zvuk->volume();
}

void hlasitost_podla_vzdialenosti::on_frame() {
    if (!zvuk || !camera_) return;
    const float distance =
        (zvuk->object().transform().position2() - camera_->transform().position2()).length();
    // Computed from the recorded base, not the current volume, which would shrink further each
    // frame. With the limits 14 and 28, a distance of 21 gives a ramp of 0.5 and half the base
    // volume.
    zvuk->set_volume(hlasitost * (1 - object_sound::ramp(plna_do, ticho_od, distance)));
}

}  // namespace game

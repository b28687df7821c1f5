/*
 * Fits an orthographic camera to the screen size, at first activation and again in after_frame,
 * which picks up size changes. The first fit must follow find_parts, because nastav does nothing
 * while `camera` is unset.
 */
#include "game/menu/mapa_kamera_skript.hpp"

#include "engine/core/scene_needs.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/screen.hpp"

namespace game {

engine::TypeInfo mapa_kamera_skript::describe() {
    return engine::describe<mapa_kamera_skript>("mapa_kamera_skript");
}

void mapa_kamera_skript::find_parts(engine::SceneNeeds& needs) {
    camera = needs.component<engine::Camera>(&object());
}

void mapa_kamera_skript::on_first_active() {
    engine::SceneNeeds needs(*this);
    find_parts(needs);
    nastav();
}

void mapa_kamera_skript::nastav() {
    if (!camera) return;
    const float w = float(engine::Screen::width());
    const float h = float(engine::Screen::height());
    // The size is half the visible height: a 1920 by 1080 screen gives 540, centred on (960, 540).
    // The z position is kept.
    camera->set_orthographic_size(h / 2);
    transform().set_position(engine::Vec3{w / 2, h / 2, transform().position().z});
}

}  // namespace game

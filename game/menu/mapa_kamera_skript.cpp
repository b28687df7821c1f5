#include "game/menu/mapa_kamera_skript.hpp"

#include "engine/core/type_builder.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/screen.hpp"

namespace game {

engine::TypeInfo mapa_kamera_skript::describe() {
    return engine::describe<mapa_kamera_skript>("mapa_kamera_skript");
}

void mapa_kamera_skript::nastav() {
    auto* camera = get_component<engine::Camera>();
    if (!camera) return;
    const float w = float(engine::Screen::width());
    const float h = float(engine::Screen::height());
    camera->set_orthographic_size(h / 2);
    transform().set_position(engine::Vec3{w / 2, h / 2, transform().position().z});
}

}  // namespace game

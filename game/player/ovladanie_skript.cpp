#include "game/player/ovladanie_skript.hpp"

#include <string>

#include "engine/core/layers.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/input/input_system.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/render/camera.hpp"
#include "game/level/_game.hpp"

namespace game {

bool ovladanie_skript::left = false;
bool ovladanie_skript::right = false;
bool ovladanie_skript::up = false;
bool ovladanie_skript::down = false;

engine::TypeInfo ovladanie_skript::describe() {
    return engine::describe<ovladanie_skript>("ovladanie_skript")
        .operation("resetuj_buttons", &ovladanie_skript::resetuj_buttons)
        .operation("cekuj_vypnutie", &ovladanie_skript::cekuj_vypnutie)
        .class_field("left", &left)
        .class_field("right", &right)
        .class_field("up", &up)
        .class_field("down", &down)
        .reset_class_state(&ovladanie_skript::reset_class_state);
}

void ovladanie_skript::reset_class_state() {
    left = right = up = down = false;
}

void ovladanie_skript::resetuj_buttons() {
    reset_class_state();
}

void ovladanie_skript::on_first_active() {
    resetuj_buttons();
}

void ovladanie_skript::on_frame() {
    for (const engine::Touch& touch : engine::input().touches())
        HandleTouch(touch.finger_id, engine::Vec3{touch.position.x, touch.position.y, 0}, touch.phase);
    cekuj_vypnutie();
}

void ovladanie_skript::HandleTouch(int touchFingerId, engine::Vec3 touchPosition,
                                   engine::TouchPhase touchPhase) {
    const engine::Camera* camera = engine::Camera::main(scene());
    if (!camera) return;
    const engine::Vec2 world = camera->screen_to_world(touchPosition).xy();
    auto hit = engine::PhysicsWorld::of(scene()).raycast(world, {0, 0}, engine::PhysicsWorld::kUnlimited,
                                                         engine::Layers::mask({"UI"}));
    ovladanie_buttons(hit ? hit->collider : nullptr, touchFingerId, touchPosition, touchPhase);
}

void ovladanie_skript::ovladanie_buttons(const engine::Collider* hit, int, engine::Vec3,
                                         engine::TouchPhase phase) {
    const std::string none;
    const std::string& name = hit ? hit->object().name() : none;
    const bool pressing = phase == engine::TouchPhase::began || phase == engine::TouchPhase::moved;
    const bool ending = phase == engine::TouchPhase::ended;
    // An ending releases a pair when it lands on nothing or on either button of that pair.
    const bool ends_horizontal = ending && (!hit || name == "right_btn" || name == "left_btn");
    const bool ends_vertical = ending && (!hit || name == "up_btn" || name == "down_btn");

    if (name == "left_btn" && pressing) {
        left = true;
        right = false;
    }
    if (left && ends_horizontal) left = false;
    if (name == "right_btn" && pressing) {
        right = true;
        left = false;
    }
    if (right && ends_horizontal) right = false;
    if (name == "up_btn" && pressing) {
        up = true;
        down = false;
    }
    if (up && ends_vertical) up = false;
    if (name == "down_btn" && pressing) {
        down = true;
        up = false;
    }
    if (down && ends_vertical) down = false;
}

void ovladanie_skript::cekuj_vypnutie() {
    if (!_game::failed_vybehlo && !_game::well_done_vybehlo) return;
    object().set_active(false);
    resetuj_buttons();
}

}  // namespace game

/*
 * Activation looks up the camera component and the object that carries the tweens; entry by the
 * player's central body then starts two tweens, one for the offset and one for the zoom, each
 * writing straight into the camera.
 */
#include "game/player/zoomovac_offsetu_skript.hpp"

#include "engine/core/scene.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/physics/collider.hpp"
#include "engine/tween/tweens.hpp"
#include "game/player/Awesome2DCamera.hpp"
#include "game/player/main_camera.hpp"
#include "game/player/move_controller.hpp"

namespace game {

engine::TypeInfo zoomovac_offsetu_skript::describe() {
    using Z = zoomovac_offsetu_skript;
    return engine::describe<Z>("zoomovac_offsetu_skript")
        .field("extra_zoom", &Z::extra_zoom)
        .field("extra_offset", &Z::extra_offset)
        .field("awe", &Z::awe)
        .field("go", &Z::go);
}

void zoomovac_offsetu_skript::on_first_active() {
    awe.reset(main_camera_component<Awesome2DCamera>(scene()));
    go.reset(scene().find("EventSystem"));
}

void zoomovac_offsetu_skript::on_trigger_enter(engine::Collider& other) {
    if (!awe || !go || !move_controller::centrum_rb) return;
    // Compares the body behind the collider, so props and other bodies entering the zone do not
    // start the tweens.
    if (other.attached_rigid_body() != move_controller::centrum_rb.get()) return;
    // Must come before the new tweens: the old ones would otherwise go on writing the same two
    // fields.
    engine::tween::cancel(*go);
    // The tweens run on the event object and may outlive the camera: they write through a weak handle.
    engine::Ref<Awesome2DCamera> camera = awe;
    // Starts from the camera's present value, so a zone entered halfway through a change carries
    // on from there without a jump.
    engine::tween::value(*go, camera->extra_offset, extra_offset, 1.2, [camera](engine::Vec2 v) {
        if (camera) camera->extra_offset = v;
    });
    engine::tween::value(*go, camera->extra_zoom, extra_zoom, 1.2, [camera](float v) {
        if (camera) camera->extra_zoom = v;
    });
}

}  // namespace game

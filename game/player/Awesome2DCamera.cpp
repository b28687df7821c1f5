/*
 * Follows a target with the camera, working in a fixed order after each frame: size, shake,
 * look-ahead, limits, place. The limits depend on the size just set, so the size must come first.
 * The look-ahead is a tween that writes facing_offset2 on its own, and after_frame() adds whatever
 * value it has reached. The shake methods only set a duration and a strength, which after_frame()
 * then uses up.
 */
#include "game/player/Awesome2DCamera.hpp"

#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/core/layers.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/scene_needs.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/render/camera.hpp"
#include "engine/tween/tweens.hpp"
#include "game/level/_moje.hpp"
#include "game/player/comfort_settings.hpp"
#include "game/player/move_controller.hpp"

namespace game {

using engine::Vec2;
using engine::Vec3;

namespace {
// Uniform over the unit disc.
Vec2 inside_unit_circle() {
    // The square root spreads the points evenly, because area grows with the square of the radius:
    // a draw of 0.25 gives radius 0.5, and that inner disc is a quarter of the area.
    const float radius = std::sqrt(engine::random::value());
    return engine::rotate({radius, 0}, engine::random::range(0.0f, 360.0f));
}
}  // namespace

engine::TypeInfo Awesome2DCamera::describe() {
    using A = Awesome2DCamera;
    return engine::describe<A>("Awesome2DCamera")
        .field("shakeDuration", &A::shakeDuration)
        .field("shakeAmount", &A::shakeAmount)
        .field("target", &A::target)
        .field("target_zaloha", &A::target_zaloha)
        .field("zoom", &A::zoom)
        .field("offset", &A::offset)
        .field("extra_offset", &A::extra_offset)
        .field("extra_zoom", &A::extra_zoom)
        .field("banner_offset", &A::banner_offset)
        .field("banner_zoom_koef", &A::banner_zoom_koef)
        .field("b_on", &A::b_on)
        .field("targetPos", &A::targetPos)
        .field("border_left", &A::border_left)
        .field("border_right", &A::border_right)
        .field("border_right_zaloha", &A::border_right_zaloha)
        .field("minX", &A::minX)
        .field("maxX", &A::maxX)
        .field("facing_offset", &A::facing_offset)
        .field("facing_offset2", &A::facing_offset2)
        .field("mc", &A::mc)
        .field("smer_zaloha", &A::smer_zaloha)
        .field("velocity", &A::velocity)
        .operation("zatras", &A::zatras)
        .operation("zatras_silno", &A::zatras_silno)
        .operation("zatras_megasilno", &A::zatras_megasilno);
}

void Awesome2DCamera::zatras() {
    engine::log::info("zatras");
    shakeDuration = 0.15f;
    shakeAmount = 0.15f;
}

void Awesome2DCamera::zatras_silno() {
    engine::log::info("zatras_silno");
    shakeDuration = 0.25f;
    shakeAmount = 0.25f;
}

void Awesome2DCamera::zatras_megasilno() {
    engine::log::info("zatras_megasilno");
    shakeDuration = 0.7f;
    shakeAmount = 0.4f;
}

void Awesome2DCamera::find_parts(engine::SceneNeeds& needs) {
    camera = needs.component<engine::Camera>(&object());
    border_left_object = needs.object("border_left");
    border_right_object = needs.object("border_right");
}

void Awesome2DCamera::on_first_active() {
    target.reset(scene().find_path("ja/SoftBody"));
    // The view begins with the full look-ahead for a positive direction, before any steering.
    facing_offset2 = facing_offset;
    if (target) {
        const Vec2 at = target->transform().position2();
        transform().set_position(Vec3{at.x, at.y, transform().position().z});
    }
    targetPos = transform().position();

    // The borders are guides only: no camera draws their layer.
    const int hidden = engine::Layers::index("neviditelna_hladina");
    engine::SceneNeeds needs(*this);
    find_parts(needs);
    // The border objects are used unchecked below, so this return has to stand before them.
    if (!needs.met()) return;
    engine::SceneObject* left = border_left_object.get();
    engine::SceneObject* right = border_right_object.get();
    left->set_layer(hidden);
    right->set_layer(hidden);
    // The limits lie one unit inside the border objects: borders at -10 and 50 give -9 and 49.
    border_left = left->transform().position().x + 1;
    border_right = right->transform().position().x - 1;
    border_right_zaloha = border_right;

    target_zaloha = target;
    mc.reset(target ? target->get_component<move_controller>() : nullptr);
}

void Awesome2DCamera::after_frame() {
    if (!target) return;
    if (!camera) return;

    float k = 1;
    // Above 1 the banner settings are switched on here; otherwise they apply only if b_on is
    // already 1. b_on also weighs banner_offset further down.
    if (_moje::levelka_podla_sceny() > 1) {
        b_on = 1;
        k = banner_zoom_koef;
    } else if (b_on == 1) {
        k = banner_zoom_koef;
    }
    // With zoom 6, no extra zoom and a factor of 1.1 the half-height is 6.6.
    camera->set_orthographic_size(k * (zoom + extra_zoom));

    Vec3 shake;
    if (shakeDuration > 0) {
        // The player may ask for gentler shakes; the random draw stays the same, so runs replay alike.
        const Vec2 s = inside_unit_circle() * (shakeAmount * comfort::shake_strength());
        shake = Vec3{s.x, s.y, 0};
        // The strength does not fade; the shake runs at full size until the duration reaches zero
        // or falls below it.
        shakeDuration -= float(engine::Engine::current().time().delta);
    }

    turn_look_ahead(k);

    // Restored every frame, so a change to border_right itself does not last; a lasting one
    // belongs in border_right_zaloha.
    border_right = border_right_zaloha;
    const float half_width = camera->orthographic_size() * camera->aspect();
    // The camera's centre must stay half a view away from the border: a left limit of -9 and a
    // half-width of 13 give 4.
    minX = border_left + half_width;
    maxX = border_right - half_width;

    const Vec3 at = target->transform().position();
    targetPos = at + offset + Vec3{facing_offset2, 0, 0} + Vec3{extra_offset.x, extra_offset.y, 0} +
                Vec3{banner_offset.x, banner_offset.y, 0} * b_on;
    if (minX > targetPos.x) targetPos.x = minX;
    // When the level is narrower than the view, minX exceeds maxX and this second test decides:
    // with 5 and 3 the camera ends at 3, keeping to the right border.
    if (maxX < targetPos.x) targetPos.x = maxX;
    // The shake is added after the limits, so it can pass them briefly, and targetPos stays free
    // of it.
    transform().set_position(targetPos + shake);
}

// Turning right takes effect at once; turning left only while already rolling left fast, so a
// hesitant tap does not swing the view.
void Awesome2DCamera::turn_look_ahead(float k) {
    const int d = mc ? mc->smer : 0;
    const bool fast_left = mc && mc->rychlost.x < -2.5f;
    if (d != smer_zaloha && d != 0 && (d > 0 || fast_left)) {
        // Only the previous turn: the level controller on this camera has tweens of its own.
        engine::tween::cancel(look_ahead_tween);
        // A wider view looks further ahead: an offset of 3, direction -1, k of 1 and extra zoom of
        // 2 give -3.6.
        const float goal = facing_offset * float(d) * (1 + 0.1f * k * extra_zoom);
        // Starts from the current value, so a turn that interrupts another goes on without a jump.
        look_ahead_tween =
            engine::tween::value(object(), facing_offset2, goal, 1.2, [this](float v) { facing_offset2 = v; })
                .owned_by(*this)
                .ease(engine::Ease::out_sine);
    }
    // Stored even when it is 0 or no turn began, so the test above looks only at the frame in
    // which the direction changes.
    smer_zaloha = d;
}

}  // namespace game

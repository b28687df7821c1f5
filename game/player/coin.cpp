/*
 * Pulls a pickup into the player frame by frame and books it in the counters of `_game`. on_frame
 * passes two latches: `pritahovanie` starts the flight and its effects once, and `koniec` ends the
 * work after count(). The pitch and time of the last pickup are class state shared by all coins,
 * so the tone climbs whichever coin is taken next.
 */
#include "game/player/coin.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/scene_needs.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/render/animator.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/trail_renderer.hpp"
#include "engine/tween/tweens.hpp"
#include "game/level/_game.hpp"
#include "game/player/main_camera.hpp"
#include "game/player/move_controller.hpp"
#include "game/sound/PlaySound.hpp"

namespace game {

float coin::pitch = 1;
float coin::cas_puk = 0;

engine::TypeInfo coin::describe() {
    return engine::describe<coin>("coin")
        .field("min_vzd", &coin::min_vzd)
        .field("cas", &coin::cas)
        .class_field("pitch", &pitch)
        .class_field("cas_puk", &cas_puk)
        .reset_class_state(&coin::reset_class_state);
}

bool coin::counts_as_coin() const {
    return object().name().find("coin") != std::string::npos;
}

bool coin::counts_as_star() const {
    return object().name().find("hviezda") != std::string::npos;
}

void coin::reset_class_state() {
    pitch = 1;
    cas_puk = 0;
}

void coin::find_parts(engine::SceneNeeds& needs) {
    engine::SceneObject* sounds = needs.child(&object(), "gramec");
    ps = PlaySound::needed(needs, sounds, {"coin"});
    puk = PlaySound::needed_channel(needs, sounds, "puk");
    trail = needs.component<engine::TrailRenderer>(&object());
    particles = needs.child(&object(), "particles");
    // Only coins spin; the star stands still.
    if (counts_as_coin()) animator = needs.component<engine::Animator>(&object());
}

void coin::on_first_active() {
    if (auto* player = scene().find_component<move_controller>()) ja = &player->object();
    engine::SceneNeeds needs(*this);
    find_parts(needs);
    pitch = 1;
    if (engine::Camera* camera = engine::Camera::main(scene())) cam_hl = &camera->object();
    // Pickups do not turn in step.
    if (animator) animator->play("peniaz02", engine::random::value());

    const float x = transform().position().x;
    // Position hides coins only; a star to the left of the player stays unless the counter below
    // rules it out.
    if (counts_as_coin() && ja && x < ja->transform().position().x) {
        engine::log::info("vypinam coin na lavo od respawnu");
        object().set_active(false);
    }
    if (counts_as_star() && _game::stars > 0) {
        engine::log::info("vypinam hviezdu - uz ju mam");
        object().set_active(false);
    }
}

void coin::on_frame() {
    if (_game::failed_vybehlo || !ja) return;
    transform().set_rotation(0);
    const engine::Vec2 player = ja->transform().position2();
    const engine::Vec2 here = transform().position2();
    const float d = engine::distance(here, player);
    if (!pritahovanie) {
        if (d >= min_vzd) return;
        pritahovanie = true;
        if (trail) trail->set_emitting(true);
        // The shrinking takes half of `cas`, so with `cas` 1 the scale reaches zero after 0.5 s.
        engine::tween::scale(object(), 0.0f, cas * 0.5);
        if (particles) particles->set_active(true);
    }
    if (koniec) return;
    if (interpolant > 0) {
        interpolant -= float(engine::Engine::current().time().delta) / cas;
        // Each frame scales the offset that is left, not the starting one, so the factors
        // multiply: after 0.9, 0.8 and 0.7 about half the distance remains (0.504), not 0.7. The
        // pickup also follows a player who moves during the flight.
        transform().set_position(player + (here - player) * interpolant);
    }
    // Counts when the time has run out or the pickup is within a fifth of `min_vzd`, 0.4 units by
    // default. `d` was measured before this frame's move.
    if (interpolant > 0 && d >= min_vzd / 5) return;
    count();
}

void coin::count() {
    interpolant = 0;
    koniec = true;
    engine::tween::cancel(object());
    engine::tween::alpha(object(), 0, 0);

    const float now = float(engine::Engine::current().time().time);
    // Pickups at 10.0, 10.6 and 11.2 s get the pitches 1.0, 1.1 and 1.2 if none came shortly
    // before; the next at 12.5 s falls back to 1.0. The pitch must be set before "puk" is played
    // below.
    pitch = now - cas_puk < 1 ? pitch + 0.1f : 1.0f;
    if (puk) puk->set_pitch(pitch);
    const bool is_coin = counts_as_coin();
    const bool is_star = counts_as_star();
    if (is_coin) ++_game::score;
    if (is_star) ++_game::stars;
    if ((is_coin || is_star) && ps) {
        ps->zahraj("coin");
        ps->zahraj("puk");
    }
    cas_puk = now;
    // The callback holds a reference and tests it, because the object may be gone before the
    // second is over.
    engine::Ref<engine::SceneObject> self = &object();
    // Destroyed once its sounds are over.
    engine::tween::call(1.0, [self] {
        if (self) self->scene().destroy(*self);
    });
    // Comes after the counters have been raised, so the level controller works with the new
    // numbers.
    if (auto* level = main_camera_component<_game>(scene())) level->aktualizuj_texty();
}

}  // namespace game

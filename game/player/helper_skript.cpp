/*
 * Fades one sprite by the player's distance to two spots. on_first_active has to run first: it
 * finds the sprite and the player and fills in the targets that on_frame measures against.
 * `zobraz` and `skry` are requests that are used up when their fade starts, and the sprite's
 * current alpha decides which of them can be served.
 */
#include "game/player/helper_skript.hpp"

#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/scene_needs.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/tweens.hpp"
#include "game/player/move_controller.hpp"

namespace game {

engine::TypeInfo helper_skript::describe() {
    return engine::describe<helper_skript>("helper_skript")
        .field("neviditelny_na_zaciatku", &helper_skript::neviditelny_na_zaciatku)
        .field("zobraz", &helper_skript::zobraz)
        .field("skry", &helper_skript::skry)
        .field("zobrazovaci_target", &helper_skript::zobrazovaci_target)
        .field("skryvaci_target", &helper_skript::skryvaci_target)
        .field("vzd_min", &helper_skript::vzd_min)
        .field("full_alpha", &helper_skript::full_alpha)
        .field("cas_fade", &helper_skript::cas_fade)
        .field("neukazuj_ak_respawn_za_mnou", &helper_skript::neukazuj_ak_respawn_za_mnou);
}

engine::SpriteRenderer* helper_skript::sprite() const {
    return obrazok.get();
}

void helper_skript::find_parts(engine::SceneNeeds& needs) {
    obrazok = needs.component<engine::SpriteRenderer>(&object());
}

void helper_skript::nastav_alpha(float) {
    if (auto* s = sprite()) s->set_alpha(0);
}

void helper_skript::on_first_active() {
    engine::SceneNeeds needs(*this);
    find_parts(needs);
    const engine::Vec2 along = transform().right();
    const engine::Vec2 from = transform().local_position().xy();
    // The sign swings between its starting point and a point 0.65 units along its right direction,
    // 0.75 s each way.
    engine::tween::move_local(object(), from + along * 0.65f, 0.75).ease(engine::Ease::in_sine).ping_pong();
    if (neviditelny_na_zaciatku) nastav_alpha(0);
    if (zobraz && !zobrazovaci_target) zobrazovaci_target = &object();
    if (skry && !skryvaci_target) skryvaci_target = &object();
    if (auto* player = scene().find_component<move_controller>()) ja = &player->object();
    if (neukazuj_ak_respawn_za_mnou && ja && ja->transform().position().x > transform().position().x)
        object().set_active(false);
}

bool helper_skript::player_near(const engine::Ref<engine::SceneObject>& spot) const {
    // False without a player or a spot, so a missing one blocks the fade instead of failing.
    return ja && spot &&
           engine::distance(ja->transform().position2(), spot->transform().position2()) < vzd_min;
}

void helper_skript::on_frame() {
    auto* s = sprite();
    if (!s) return;
    // A sign that is still visible keeps its `zobraz` request, so it can fade in again after it
    // has been hidden.
    if (zobraz && s->alpha() <= 0.1f && player_near(zobrazovaci_target)) {
        engine::log::info(">>>>>>>>>>>>>>>>>>>>>>>>>>  zobrazujem");
        zobraz = false;
        // With the default `cas_fade` of 0.7 the fade-in takes 0.42 s.
        engine::tween::alpha(object(), full_alpha, cas_fade * 0.6);
    }
    // A sign not yet shown keeps `skry` for later: passing the spot while it is invisible does not
    // use up the fade-out.
    if (skry && s->alpha() >= 0.1f && player_near(skryvaci_target)) {
        engine::log::info(">>>>>>>>>>>>>>>>>>>>>>>>>>  skryvam");
        skry = false;
        engine::tween::alpha(object(), 0, cas_fade);
    }
}

}  // namespace game

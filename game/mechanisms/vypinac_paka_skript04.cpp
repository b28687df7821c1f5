/*
 * Moves a target between two heights and keeps shake and rumble in step with the move.
 * vykonaj_ulohu starts the effects and the tween and sets moving_; arrive ends them when the tween
 * completes. If the target disappears on the way, on_physics_step calls arrive instead, and
 * on_destroy covers the loss of the lever.
 */
#include "game/mechanisms/vypinac_paka_skript04.hpp"

#include <cmath>

#include "engine/core/scene_needs.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/tween/tweens.hpp"
#include "game/player/Awesome2DCamera.hpp"
#include "game/sound/PlaySound.hpp"

namespace game {

engine::TypeInfo vypinac_paka_skript04::describe() {
    using C = vypinac_paka_skript04;
    return engine::describe<C>("vypinac_paka_skript04")
        .field("smer_paky", &C::smer_paky)
        .field("smer_paky_zaloha", &C::smer_paky_zaloha)
        .field("target", &C::target)
        .field("target_deltay", &C::target_deltay)
        .field("povodna_poloha", &C::povodna_poloha)
        .field("ps", &C::ps);
}

void vypinac_paka_skript04::find_parts(engine::SceneNeeds& needs) {
    needs.setting(bool(target), "target");
    find_lever(needs, {"spinac_on", "rolling", "buch"});
    find_camera(needs);
}

void vypinac_paka_skript04::remember_start() {
    if (target) povodna_poloha = target->transform().position2();
}

void vypinac_paka_skript04::on_physics_step() {
    lever::on_physics_step();
    if (moving_ && !target) arrive();
}

void vypinac_paka_skript04::on_destroy() {
    // The tween is owned by the lever and will not call arrive after this, so the 999 s shake has
    // to be ended here.
    if (moving_ && camera_) camera_->shakeDuration = 0;
}

void vypinac_paka_skript04::vykonaj_ulohu() {
    start_rumble_shake();
    if (target) {
        engine::tween::cancel(*target);
        // With a start height of 10 and target_deltay 6, side +1 aims at 16 and side -1 at 10,
        // each in 6 / 3 = 2 s. A negative target_deltay makes side +1 the lower end.
        const float to = povodna_poloha.y + (smer_paky > 0 ? target_deltay : 0.0f);
        // Always the full travel time, even when turning back part-way; a travel of 0 completes at the
        // next update, so the shake always ends.
        engine::tween::move_y(*target, to, std::abs(target_deltay) / 3.0)
            .on_complete([this] { arrive(); })
            .owned_by(*this);
        moving_ = true;
    }
    play("spinac_on");
    play("rolling");
}

void vypinac_paka_skript04::arrive() {
    moving_ = false;
    if (camera_) camera_->shakeDuration = 0;
    play("buch");
    stop("rolling");
}

}  // namespace game

/*
 * Picks a checkpoint, creates the player there and restores the banked score, then watches the
 * player's x each frame to bank the score again. The furthest x reached lives in move_controller
 * and the banked score in _game, both static, so they carry over from one attempt to the next. The
 * choice made at creation also sets the limit for banking later.
 */
#include "game/player/respawn_jelly.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/scene_loader.hpp"
#include "engine/core/scene_needs.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/core/type_registry.hpp"
#include "game/level/_game.hpp"
#include "game/player/move_controller.hpp"

namespace game {

engine::TypeInfo respawn_jelly::describe() {
    return engine::describe<respawn_jelly>("respawn_jelly")
        .field("ja_zdroj", &respawn_jelly::ja_zdroj)
        .class_field("prvy_respawn", &prvy_respawn)
        .class_field("totalny_restart_levelky", &totalny_restart_levelky)
        .reset_class_state(&respawn_jelly::reset_class_state);
}

void respawn_jelly::reset_class_state() {
    prvy_respawn = true;
    totalny_restart_levelky = false;
}

void respawn_jelly::on_create() {
    respawnuj();
}

void respawn_jelly::find_parts(engine::SceneNeeds& needs) {
    const auto checkpoints = needs.tagged("Respawn");
    respawny.assign(checkpoints.begin(), checkpoints.end());
    needs.instantiates("ja");
}

void respawn_jelly::respawnuj() {
    // The request is used up here, and the reached x drops so low that the search below falls back
    // to the leftmost checkpoint.
    if (totalny_restart_levelky) {
        totalny_restart_levelky = false;
        move_controller::poloha_max_x = -99999;
    }
    engine::SceneNeeds needs(*this);
    find_parts(needs);
    if (!needs.met()) return;
    const float reached = move_controller::poloha_max_x;
    std::vector<engine::SceneObject*> checkpoints;
    for (const auto& checkpoint : respawny) checkpoints.push_back(checkpoint.get());
    // Subtracting the same value from both sides does not affect the order, so this sorts by x.
    std::stable_sort(checkpoints.begin(), checkpoints.end(), [reached](auto* a, auto* b) {
        return a->transform().position().x - reached < b->transform().position().x - reached;
    });
    respawny.assign(checkpoints.begin(), checkpoints.end());
    // Stands when no checkpoint lies at or left of the reached x.
    najblizsi_respawn = checkpoints.front();
    float best = 1e8f;
    for (engine::SceneObject* checkpoint : checkpoints) {
        checkpoint->set_active(false);
        // Negative for a checkpoint still ahead. With checkpoints at 0, 50 and 100 and 70 reached,
        // the distances are 70, 20 and -30, so the one at 50 is chosen.
        const float distance = reached - checkpoint->transform().position().x;
        if (distance < best && distance >= 0) {
            najblizsi_respawn = checkpoint;
            best = distance;
        }
        if (checkpoint->transform().rotation() != 0) {
            engine::log::info("<color=yellow>nastavujem najblizsi_respawn_nakloneny!!!</color>");
            najblizsi_respawn_nakloneny = checkpoint;
        }
    }
    // A turned checkpoint overrides the nearest one a single time. The flag is cleared just here,
    // so levels without a turned checkpoint do not use it up.
    if (najblizsi_respawn_nakloneny && prvy_respawn) {
        prvy_respawn = false;
        najblizsi_respawn = najblizsi_respawn_nakloneny;
    }

    const engine::Vec3 at = najblizsi_respawn->transform().position();
    engine::SceneLoader loader(engine::TypeRegistry::global());
    // Takes the checkpoint's position but not its rotation: the player starts upright even at a
    // turned one.
    engine::SceneObject& player =
        loader.instantiate_template(scene(), "ja", {{"position", {at.x, at.y, at.z}}, {"rotation", 0}});
    player.set_name("ja");
    player.set_active(true);
    _game::score = _game::score_respawn;
}

void respawn_jelly::on_frame() {
    if (!ja) {
        if (auto* controller = scene().find_component<move_controller>()) ja = &controller->object();
    }
    if (!ja || !najblizsi_respawn) return;
    const float x = ja->transform().position().x;
    const float start_x = najblizsi_respawn->transform().position().x;
    for (const auto& checkpoint : respawny) {
        if (!checkpoint) continue;
        const float checkpoint_x = checkpoint->transform().position().x;
        // Started at 50, the player banks at a checkpoint at 100 while its x is between 99 and
        // 101, again each frame, so points gained there count. The starting checkpoint itself
        // never banks.
        if (std::abs(x - checkpoint_x) < 1 && checkpoint_x > start_x) _game::score_respawn = _game::score;
    }
}

}  // namespace game

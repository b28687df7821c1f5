/*
 * Compares the player's x with a line `reach` to the left of the flag and switches the flag once.
 * The same test runs at the first activation, where success only swaps the sprite, and then on
 * each frame, where it also starts the effects. `reached` is the latch between the two paths.
 */
#include "game/player/checkpoint_flag.hpp"

#include "engine/core/scene.hpp"
#include "engine/core/scene_needs.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/tweens.hpp"
#include "game/player/move_controller.hpp"
#include "game/sound/PlaySound.hpp"

namespace game {

engine::TypeInfo checkpoint_flag::describe() {
    return engine::describe<checkpoint_flag>("checkpoint_flag")
        .field("reach", &checkpoint_flag::reach)
        .field("reached", &checkpoint_flag::reached);
}

void checkpoint_flag::find_parts(engine::SceneNeeds& needs) {
    flag = needs.component<engine::SpriteRenderer>(needs.child(&object(), "vlajka"));
    sparks = needs.child(&object(), "iskry");
    ps = PlaySound::needed(needs, needs.child(&object(), "gramec"), {"checkpoint"});
    if (auto* controller = needs.in_scene<move_controller>()) player = &controller->object();
}

void checkpoint_flag::on_first_active() {
    engine::SceneNeeds needs(*this);
    find_parts(needs);
    // Setting `reached` here keeps on_frame from playing the effects for a checkpoint already
    // passed.
    if (player_has_come()) show_reached();
}

// With `reach` 1 and the flag at x 10, a player at 9.5 has come, and so has one at 50: height is
// ignored. Without a player the answer is false.
bool checkpoint_flag::player_has_come() const {
    return player && player->transform().position().x > transform().position().x - reach;
}

void checkpoint_flag::show_reached() {
    reached = true;
    if (flag) flag->set_sprite_name("checkpoint_active");
}

void checkpoint_flag::on_frame() {
    if (reached || !player_has_come()) return;
    show_reached();
    if (flag) {
        engine::SceneObject& pole = flag->object();
        pole.transform().set_local_scale({1.15f, 0.6f});
        engine::tween::scale(pole, 1.0f, 0.5).ease(engine::Ease::out_elastic);
    }
    if (sparks) sparks->set_active(true);
    if (ps) ps->zahraj_shot("checkpoint");
}

}  // namespace game

/*
 * Compares the object's position with the one of the frame before and mutes the sound when they
 * agree. No rigid body is needed, so movement set directly on the transform is heard too.
 */
#include "game/sound/zvuk_podla_polohy.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/scene_needs.hpp"
#include "engine/core/type_builder.hpp"
#include "game/sound/object_sound.hpp"

namespace game {

engine::TypeInfo zvuk_podla_polohy::describe() {
    return engine::describe<zvuk_podla_polohy>("zvuk_podla_polohy")
        .field("zvuk", &zvuk_podla_polohy::zvuk)
        .field("poloha_zaloha", &zvuk_podla_polohy::poloha_zaloha);
}

void zvuk_podla_polohy::find_parts(engine::SceneNeeds& needs) {
    needs.setting(bool(zvuk), "zvuk");
}

void zvuk_podla_polohy::on_first_active() {
    engine::SceneNeeds needs(*this);
    find_parts(needs);
    if (zvuk) zvuk->set_mute(true);
    // Compared from where it really starts, so an object that never moves never blips.
    poloha_zaloha = transform().position2();
}

void zvuk_podla_polohy::on_frame() {
    // Returning here keeps the starting position as the one to compare with until 0.1 s have
    // passed.
    if (!zvuk || object_sound::level_time() < 0.1) return;
    const engine::Vec2 now = transform().position2();
    // The limit is on the squared distance, so it stands for 0.00001 units a frame: a step of
    // 0.001 squares to 0.000001 and is heard.
    zvuk->set_mute((now - poloha_zaloha).length_squared() < 1e-10f);
    poloha_zaloha = now;
}

}  // namespace game

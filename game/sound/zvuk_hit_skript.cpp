/*
 * Watches the contact count of the parent's body and plays a thump when it rises while the body is
 * fast enough. find_parts links the body, its counter and the sound player; on_physics_step does
 * nothing until all three are there. The previous count and the time of the last thump are kept
 * between steps.
 */
#include "game/sound/zvuk_hit_skript.hpp"

#include "engine/core/scene_needs.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/physics/rigid_body.hpp"
#include "game/sound/PlaySound.hpp"
#include "game/sound/object_sound.hpp"
#include "game/sound/pocet_dotykov_skript.hpp"

namespace game {

engine::TypeInfo zvuk_hit_skript::describe() {
    using C = zvuk_hit_skript;
    return engine::describe<C>("zvuk_hit_skript")
        .field("rb", &C::rb)
        .field("min_rychlost", &C::min_rychlost)
        .field("ps", &C::ps)
        .field("pocet_dotykov", &C::pocet_dotykov)
        .field("pocet_dotykov_zaloha", &C::pocet_dotykov_zaloha)
        .field("cas_zvuku", &C::cas_zvuku);
}

void zvuk_hit_skript::find_parts(engine::SceneNeeds& needs) {
    rb = object_sound::parent_body(needs, object());
    counter_ = object_sound::contact_counter(needs, rb.get());
    ps = PlaySound::needed(needs, &object(), {"buch1", "buch2", "buch3"});
}

void zvuk_hit_skript::on_first_active() {
    engine::SceneNeeds needs(*this);
    find_parts(needs);
}

void zvuk_hit_skript::on_physics_step() {
    if (!rb || !counter_ || !ps) return;
    pocet_dotykov = counter_->pocet_dotykov;
    const double now = object_sound::game_clock();
    // Only a rising count is a new contact: 1 to 2 can thump, while a steady 2 or a drop to 1
    // cannot. The speed must be strictly above the limit.
    if (rb->velocity().length() > min_rychlost && pocet_dotykov_zaloha < pocet_dotykov &&
        now - cas_zvuku > 0.5) {
        object_sound::play_thump(*ps);
        cas_zvuku = float(now);
    }
    // Stored even when no thump was played, so a contact made too slowly or too soon is not taken
    // for a new one later.
    pocet_dotykov_zaloha = pocet_dotykov;
}

}  // namespace game

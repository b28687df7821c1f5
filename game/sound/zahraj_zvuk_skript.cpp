/*
 * Spends one of pocet_spusteni on each prefix match of an entering collider's name and plays the
 * sound for it. on_first_active runs find_parts, which fills camera_ only when zatras is set;
 * on_trigger_enter then picks the matches and leaves the decision to shake to shake_if_heard.
 */
#include "game/sound/zahraj_zvuk_skript.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/scene_needs.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/physics/collider.hpp"
#include "game/player/Awesome2DCamera.hpp"
#include "game/player/main_camera.hpp"
#include "game/sound/object_sound.hpp"

namespace game {

engine::TypeInfo zahraj_zvuk_skript::describe() {
    using C = zahraj_zvuk_skript;
    return engine::describe<C>("zahraj_zvuk_skript")
        .field("zaciatky_mien", &C::zaciatky_mien)
        .field("zvuk_on_enter", &C::zvuk_on_enter)
        .field("pocet_spusteni", &C::pocet_spusteni)
        .field("zatras", &C::zatras);
}

void zahraj_zvuk_skript::find_parts(engine::SceneNeeds& needs) {
    needs.setting(bool(zvuk_on_enter), "zvuk_on_enter");
    needs.require(get_component<engine::Collider>(), "a trigger collider");
    if (zatras)
        camera_ = needs.require(main_camera_component<Awesome2DCamera>(scene()),
                                "Awesome2DCamera on the main camera");
}

void zahraj_zvuk_skript::on_first_active() {
    engine::SceneNeeds needs(*this);
    find_parts(needs);
}

void zahraj_zvuk_skript::on_trigger_enter(engine::Collider& other) {
    // Entries in the first 0.1 s of the level are ignored, and a count at or below 0 ends the
    // playing.
    if (!zvuk_on_enter || object_sound::level_time() < 0.1 || pocet_spusteni <= 0) return;
    const std::string& name = other.object().name();
    for (const std::string& zaciatok : zaciatky_mien) {
        // Searching backwards from position 0 can match only there, so this is a prefix test:
        // "box" accepts "box12" but not "mybox".
        if (name.rfind(zaciatok, 0) != 0) continue;
        // Each prefix counts by itself, so a name that fits two of them uses up two plays.
        --pocet_spusteni;
        zvuk_on_enter->play();
        if (zatras) shake_if_heard();
    }
}

void zahraj_zvuk_skript::shake_if_heard() {
    if (!camera_) return;
    const engine::Vec2 heard_at = zvuk_on_enter->object().transform().position2();
    const engine::Vec2 camera_at = camera_->object().transform().position2();
    // Measured from the camera to the sound's own object, not to this trigger; at exactly
    // max_distance there is no shake.
    if ((heard_at - camera_at).length() < zvuk_on_enter->max_distance()) camera_->zatras();
}

}  // namespace game

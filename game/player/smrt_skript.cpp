/*
 * Reacts to contacts with the player's layer. Triggers and collisions both lead to vyhodnot_dotyk,
 * which tells the player to die and then splits: a pit lets go of the camera and stops there,
 * while other hazards try to pin the touching piece and play the spark. The same path runs again
 * for later contacts, so pinning and sparking each check for themselves whether they have already
 * happened.
 */
#include "game/player/smrt_skript.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/layers.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/scene_needs.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/collision.hpp"
#include "engine/physics/fixed_joint.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/tween/tweens.hpp"
#include "game/player/Awesome2DCamera.hpp"
#include "game/player/move_controller.hpp"

namespace game {

engine::TypeInfo smrt_skript::describe() {
    return engine::describe<smrt_skript>("smrt_skript")
        .field("jama", &smrt_skript::jama)
        .field("nenapichni_na_osten", &smrt_skript::nenapichni_na_osten)
        .field("zmen_sortinglayer", &smrt_skript::zmen_sortinglayer)
        .field("hore_brucho", &smrt_skript::hore_brucho);
}

void smrt_skript::find_parts(engine::SceneNeeds& needs) {
    awe = needs.require(scene().find_component<Awesome2DCamera>(true), "an Awesome2DCamera in the scene");
}

void smrt_skript::on_first_active() {
    engine::SceneNeeds needs(*this);
    find_parts(needs);
}

void smrt_skript::on_trigger_enter(engine::Collider& other) {
    vyhodnot_dotyk(&other.object());
}

void smrt_skript::on_collision_begin(const engine::Collision& collision) {
    if (collision.other_collider) vyhodnot_dotyk(&collision.other_collider->object());
}

void smrt_skript::vyhodnot_dotyk(engine::SceneObject* go) {
    if (!go || go->layer() != engine::Layers::index("ja")) return;
    if (auto* player = scene().find_component<move_controller>()) player->zomri(jama, zmen_sortinglayer);
    // Works on the central body's object, not on the piece that touched.
    if (hore_brucho && move_controller::centrum_rb)
        engine::tween::rotate_to(move_controller::centrum_rb->object(), 180, 1);
    if (jama) {
        // An empty target is what stops the camera from following the player down.
        if (awe) awe->target.reset();
        return;
    }
    impale(*go);
    spark();
}

bool smrt_skript::sopel_napichnuty(engine::SceneObject* go) {
    engine::SceneObject* strand = go ? go->parent() : nullptr;
    if (!strand || strand->name().find("sopel") == std::string::npos) return false;
    // The joint may sit on the strand itself or on a piece below it; either one counts as impaled.
    if (strand->get_component<engine::FixedJoint>()) return true;
    return !strand->get_components_in_children<engine::FixedJoint>().empty();
}

void smrt_skript::impale(engine::SceneObject& go) {
    // Refuses pieces without a body, pieces already jointed, pieces of the soft body and pieces of
    // a strand that already hangs. The joint added below makes the next contact of the same piece
    // end here.
    if (nenapichni_na_osten || !go.get_component<engine::RigidBody>() ||
        go.get_component<engine::FixedJoint>() || go.name().find("SoftBody") != std::string::npos ||
        sopel_napichnuty(&go))
        return;
    auto& joint = go.add_component<engine::FixedJoint>();
    // The hazard's own body comes first, then its parent's, so a piece stuck to a moving hazard's
    // child part travels with the whole.
    engine::RigidBody* holder = object().get_component<engine::RigidBody>();
    if (!holder && object().parent()) holder = object().parent()->get_component<engine::RigidBody>();
    // Without a body to hold on to, the joint ties the piece to the world where it is.
    if (holder) joint.set_connected_body(holder);
}

void smrt_skript::spark() {
    engine::SceneObject* spark_object = object().find("gramec_pila/pila_iskra");
    auto* source = spark_object ? spark_object->get_component<engine::AudioSource>() : nullptr;
    // Several pieces can touch in quick succession; a sound already running is not restarted.
    if (!source || source->is_playing()) return;
    source->play();
    // The delayed call holds a reference it can test, since the source may be destroyed within
    // that half second.
    engine::Ref<engine::AudioSource> playing = source;
    // Muted for good afterwards: a saw sparks audibly once.
    engine::tween::call(0.5, [playing] {
        if (!playing) return;
        playing->stop();
        playing->set_mute(true);
    });
}

}  // namespace game

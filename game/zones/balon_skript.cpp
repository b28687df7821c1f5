/*
 * Ties the string's end to one point of the balloon's soft body and keeps that point turned like
 * the balloon. find_parts gathers the soft body and the joint; the tying itself waits for
 * on_physics_step, where the soft body's points are looked up.
 */
#include "game/zones/balon_skript.hpp"

#include "engine/core/scene_needs.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/physics/fixed_joint.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/softbody/soft_body.hpp"

namespace game {

engine::TypeInfo balon_skript::describe() {
    using B = balon_skript;
    return engine::describe<B>("balon_skript").field("spodok_rb", &B::spodok_rb);
}

void balon_skript::find_parts(engine::SceneNeeds& needs) {
    jelly = needs.component<engine::SoftBody>(&object());
    // Fewer ring points leave no bottom point 7 to tie the string to.
    if (jelly && jelly->ring_points < kBottomPoint + 1) needs.missing("a SoftBody of at least 8 ring points");
    engine::SceneObject* end = needs.child(needs.parent(&object()), "bod_balon01");
    snura01 = needs.component<engine::RigidBody>(end);
    uzol_ = needs.component<engine::FixedJoint>(end);
}

void balon_skript::on_first_active() {
    engine::SceneNeeds needs(*this);
    find_parts(needs);
    // An empty jelly is the off switch: on_physics_step returns at once if some part was not
    // found.
    if (!needs.met()) jelly.reset();
}

void balon_skript::on_physics_step() {
    // The list must reach past index 7 before it is read, so at least 8 points are needed.
    if (!jelly || !uzol_ || int(jelly->points().size()) <= kBottomPoint) return;
    // Once spodok_rb is set, later steps skip the tying and only turn the point.
    if (!spodok_rb) {
        spodok_rb = jelly->points()[kBottomPoint].body;
        uzol_->set_connected_body(spodok_rb.get());
    }
    if (spodok_rb) spodok_rb->object().transform().set_rotation(transform().rotation());
}

}  // namespace game

/*
 * Measures how far the plate is pressed down against its height at the start, and switches on the
 * slider's motor when the press is deep and the player is near. on_first_active must store the
 * rest height before on_frame can form a ratio. on_frame also fits the spring picture to that
 * ratio and calls fire, which ends the push by a delayed call.
 */
#include "game/zones/trampolina_skript.hpp"

#include <cmath>

#include "engine/core/scene_needs.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/physics/slider_joint.hpp"
#include "engine/tween/tweens.hpp"
#include "game/player/move_controller.hpp"

namespace game {

engine::TypeInfo trampolina_skript::describe() {
    using C = trampolina_skript;
    return engine::describe<C>("trampolina_skript")
        .field("rb", &C::rb)
        .field("obr", &C::obr)
        .field("vrch", &C::vrch)
        .field("vrch_y1", &C::vrch_y1)
        .field("vrch_y2", &C::vrch_y2)
        .field("stlacenie", &C::stlacenie);
}

void trampolina_skript::find_parts(engine::SceneNeeds& needs) {
    engine::SceneObject* plate = needs.child(&object(), "trampolina_rb");
    rb = needs.component<engine::RigidBody>(plate);
    slider_ = needs.component<engine::SliderJoint>(plate);
    vrch = needs.child(plate, "vrch");
    obr = needs.child(&object(), "trampolina_obr");
}

void trampolina_skript::on_first_active() {
    engine::SceneNeeds needs(*this);
    find_parts(needs);
    if (!needs.met()) return;
    vrch_y1 = height();
}

// Both points are brought into the trampoline's own space first, so turning or moving the whole
// trampoline does not change the height. The result is never negative.
float trampolina_skript::height() const {
    const engine::Vec2 top = transform().inverse_transform_point(vrch->transform().position2());
    const engine::Vec2 spring = transform().inverse_transform_point(obr->transform().position2());
    return std::fabs(top.y - spring.y);
}

void trampolina_skript::on_frame() {
    // Without a rest height there is nothing to compare a press with: no stretch, never fires.
    if (!vrch || !obr || !slider_ || vrch_y1 <= 1e-4f) return;
    vrch_y2 = height();
    // A ratio of 1 means at rest: with a rest height of 2, a height of 1 gives 0.5 and can fire,
    // while 1.2 gives 0.6 and cannot.
    stlacenie = vrch_y2 / vrch_y1;
    const engine::Vec2 scale = obr->transform().local_scale();
    // The picture is stretched along its local x axis only, with 1 percent added; y keeps its
    // scale.
    obr->transform().set_local_scale({stlacenie * 1.01f, scale.y});

    const engine::RigidBody* centre = move_controller::centrum_rb.get();
    // The player's centre must be within 2 units of the plate's top, so a press by something else
    // does not fire while the player is away.
    if (stlacenie < 0.55f && centre && (centre->position() - vrch->transform().position2()).length() < 2)
        fire();
}

// The switch-off is pushed back while the press holds; it belongs to the trampoline's object.
void trampolina_skript::fire() {
    slider_->set_use_motor(true);
    // Drops the pending switch-off before a new one is set: fired at 3.0 and again at 3.1, the
    // motor stops at 3.35, not at 3.25.
    engine::tween::cancel(object());
    // The delayed call holds its own reference and tests it, as the joint may be gone by then.
    engine::Ref<engine::SliderJoint> slider = slider_;
    engine::tween::call(object(), 0.25, [slider] {
        if (slider) slider->set_use_motor(false);
    }).owned_by(*this);
}

}  // namespace game

#include "game/movers/postupna_rotacia.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/scene_needs.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/physics/hinge_joint.hpp"

namespace game {

namespace {
// Far enough that the hinge never reaches the open side of its window in a level.
constexpr float kOpenEnd = 3600;
}  // namespace

engine::TypeInfo postupna_rotacia::describe() {
    using C = postupna_rotacia;
    return engine::describe<C>("postupna_rotacia")
        .field("uhol", &C::uhol)
        .field("medzipauza", &C::medzipauza)
        .field("cas", &C::cas);
}

void postupna_rotacia::find_parts(engine::SceneNeeds& needs) {
    hinge_ = needs.component<engine::HingeJoint>(&object());
}

void postupna_rotacia::on_first_active() {
    cas = medzipauza;
    engine::SceneNeeds needs(*this);
    find_parts(needs);
    if (!hinge_) return;
    // The window starts where the hinge stands now; limits count from the joint's own zero, which is
    // not the object's angle when the hinge was placed turned.
    const float now = hinge_->joint_angle();
    hinge_->set_limits(uhol > 0 ? engine::JointLimits{-kOpenEnd, now} : engine::JointLimits{now, kOpenEnd});
    hinge_->set_use_limits(true);
}

void postupna_rotacia::on_frame() {
    const engine::Time& time = engine::Engine::current().time();
    if (!hinge_ || time.time_since_scene_load() < 1) return;
    cas += float(time.delta);
    if (cas <= medzipauza) return;
    cas = 0;
    engine::JointLimits limits = hinge_->limits();
    if (uhol > 0) {
        limits.min = -kOpenEnd;
        limits.max += uhol;
    } else {
        limits.min += uhol;
        limits.max = kOpenEnd;
    }
    hinge_->set_limits(limits);
    hinge_->set_use_limits(true);
}

}  // namespace game

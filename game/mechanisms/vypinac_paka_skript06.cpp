/*
 * Reverses two groups of hinge motors on each flip. target1 and target2 are plainly negated, while
 * rev1 to rev4 switch between their full start speed and half of it in the opposite direction.
 * remember_start saves the start speeds before the first flip, and reverzni_motor works from them
 * together with the motor's present sign.
 */
#include "game/mechanisms/vypinac_paka_skript06.hpp"

#include <cmath>
#include <sstream>

#include "engine/core/log.hpp"
#include "engine/core/scene_needs.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/physics/hinge_joint.hpp"
#include "game/sound/PlaySound.hpp"

namespace game {

namespace {

float sign(float x) {
    // Zero counts as positive, so a standing motor and a start speed of 0 have equal signs.
    return x >= 0 ? 1.0f : -1.0f;
}

}  // namespace

engine::TypeInfo vypinac_paka_skript06::describe() {
    using C = vypinac_paka_skript06;
    return engine::describe<C>("vypinac_paka_skript06")
        .field("smer_paky", &C::smer_paky)
        .field("smer_paky_zaloha", &C::smer_paky_zaloha)
        .field("target1", &C::target1)
        .field("target2", &C::target2)
        .field("rev1", &C::rev1)
        .field("rev2", &C::rev2)
        .field("rev3", &C::rev3)
        .field("rev4", &C::rev4)
        .field("rev_speed1", &C::rev_speed1)
        .field("rev_speed2", &C::rev_speed2)
        .field("rev_speed3", &C::rev_speed3)
        .field("rev_speed4", &C::rev_speed4)
        .field("ps", &C::ps);
}

void vypinac_paka_skript06::find_parts(engine::SceneNeeds& needs) {
    needs.setting(bool(rev1), "rev1");
    needs.setting(bool(rev2), "rev2");
    needs.setting(bool(rev3), "rev3");
    needs.setting(bool(rev4), "rev4");
    find_lever(needs, {"spinac_on", "spinac_off"});
}

// An unset joint is skipped (the scene check names it); the rest still work.
void vypinac_paka_skript06::remember_start() {
    // These must be read before any flip changes the motors, since they fix both the size and the
    // forward direction for later flips.
    if (rev1) rev_speed1 = rev1->motor().speed;
    if (rev2) rev_speed2 = rev2->motor().speed;
    if (rev3) rev_speed3 = rev3->motor().speed;
    if (rev4) rev_speed4 = rev4->motor().speed;
}

void vypinac_paka_skript06::vykonaj_ulohu() {
    lever_parts::reverse(target1);
    lever_parts::reverse(target2);
    for (engine::HingeJoint* rev : {rev1.get(), rev2.get(), rev3.get(), rev4.get()})
        if (rev) reverzni_motor(*rev);
}

void vypinac_paka_skript06::reverzni_motor(engine::HingeJoint& rev) {
    float rs = 0;
    // The joint is matched by address to find the start speed saved for its slot.
    if (&rev == rev1.get())
        rs = rev_speed1;
    else if (&rev == rev2.get())
        rs = rev_speed2;
    else if (&rev == rev3.get())
        rs = rev_speed3;
    else if (&rev == rev4.get())
        rs = rev_speed4;
    const float m = rev.motor().speed;
    std::ostringstream line;
    line << "rev =" << rev.object().name() << "    rev_speed:" << rs << "    motor2.motorSpeed:" << m;
    engine::log::info(line.str());
    // With a start speed of 100, a motor at 100 has the same sign and goes to -50; at -50 the
    // signs differ and it goes back to 100. Taking the size from rs and not from m keeps the
    // halving from adding up over many flips. A start speed of -100 runs between -100 and 50 in
    // the same way.
    const float speed = sign(m) == sign(rs) ? -0.5f * sign(m) * std::abs(rs) : -sign(m) * std::abs(rs);
    // For a start speed of 0 the product above can be -0, and adding 0 turns it into plain 0.
    lever_parts::set_speed(rev, speed + 0.0f);  // no "-0" for a joint that stands
}

}  // namespace game

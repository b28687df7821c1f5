/*
 * Plays the blob through injected keys and pad buttons and measures its central body, frame by
 * frame, for speed, jump height, angle and shape. The tests build a scene, let it settle where
 * they need firm ground, press something, then collect extremes over many frames, because a single
 * reading could miss a peak. Limits are ranges rather than exact values, as the motion comes out
 * of the physics simulation. Some tests write the controller's timers or flags directly to reach a
 * state without playing up to it.
 */
#include <gtest/gtest.h>

#include "engine/input/input_system.hpp"
#include "engine/physics/circle_collider.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/softbody/soft_body.hpp"
#include "game/player/player_world.hpp"

using game::move_controller;
using nlohmann::json;

namespace {

class Movement : public test_support::PlayerWorld {};

TEST_F(Movement, TemplateSetsUpTheWholePlayer) {
    build_flat();
    move_controller& mc = controller();
    EXPECT_TRUE(move_controller::jelly);
    EXPECT_TRUE(mc.oko1 && mc.oko2 && mc.huba1 && mc.huba2 && mc.huba3 && mc.zrenicka1 && mc.zrenicka2);
    EXPECT_TRUE(mc.awe);
    EXPECT_TRUE(mc.lad_mat && mc.smirgel_mat);
    EXPECT_TRUE(mc.ps && mc.suchanie && mc.pristatie && mc.nafuknutie && mc.hit1 && mc.hit2 && mc.hit3 &&
                mc.balon);
    EXPECT_TRUE(mc.pw);
    EXPECT_TRUE(mc.pociatocne_nafuknutie);
    EXPECT_EQ(move_controller::jelly->points().size(), 17u);
    EXPECT_NEAR(move_controller::jelly->transform().local_scale().x, 0.9f, 1e-4);
    // The friction set-up leaves the underside points 11 to 15 on the template's material.
    for (const auto& point : move_controller::jelly->points()) {
        // The last two characters are compared as text, which works like a number comparison for
        // two digits: a name ending in 13 is underside, one ending in 10 or 16 is not. The test
        // wants lad_mat on a point exactly when it is not underside.
        const std::string& name = point.object->name();
        bool underside =
            name.size() > 2 && name.substr(name.size() - 2) >= "11" && name.substr(name.size() - 2) <= "15";
        EXPECT_EQ(point.collider->shared_material() == mc.lad_mat, !underside) << name;
    }
}

TEST_F(Movement, HoldingRightReachesTheCapQuickly) {
    build_flat();
    key(engine::Key::right, true);
    // Stays -1 if the speed never gets to 11.5 within the 240 frames (4 s), and then the lower
    // limit below fails too.
    double reached = -1;
    float fastest = 0;
    for (int frame = 1; frame <= 240; ++frame) {
        frames(1);
        float u = centre().velocity().x;
        fastest = std::max(fastest, u);
        if (reached < 0 && u >= 11.5f) reached = frame / 60.0;
    }
    // Ice-slick outline points slide; the grippy underside and the drag set the pace.
    EXPECT_GT(reached, 0.35);
    EXPECT_LT(reached, 1.2);
    EXPECT_LT(fastest, 13.5f) << "the drive stops at the cap";
}

}  // namespace

namespace {

class Jumping : public test_support::PlayerWorld {
  protected:
    void gamepad(engine::GamepadButton button, bool down) {
        engine_->system<engine::InputSystem>()->inject(engine::GamepadButtonEvent{button, down});
    }
};

TEST_F(Jumping, InflatedOrAirborneDriveHalvesTheCap) {
    build_flat();
    // The pad's up feeds the vertical axis without the jump keys: the body inflates on the ground.
    gamepad(engine::GamepadButton::dpad_up, true);
    key(engine::Key::right, true);
    seconds(0.1);
    ASSERT_TRUE(controller().nafuknuty);
    float fastest = 0;
    for (int i = 0; i < 180; ++i) {
        frames(1);
        // The top speed over 3 s should land between 5 and 7, about half of what
        // HoldingRightReachesTheCapQuickly asks for.
        fastest = std::max(fastest, centre().velocity().x);
    }
    EXPECT_FLOAT_EQ(controller().spomalenie_letu, 0.5f);
    EXPECT_GT(fastest, 5.0f);
    EXPECT_LT(fastest, 7.0f);
}

TEST_F(Jumping, JumpRisesThreeToFourUnitsAndHeldUpDoesNotJumpAgain) {
    build_flat();
    const float start = centre().position().y;
    key(engine::Key::up, true);
    float top = start;
    int jumps = 0;
    bool was_ready = controller().ready_to_jump;
    for (int i = 0; i < 300; ++i) {
        frames(1);
        top = std::max(top, centre().position().y);
        // A jump is counted on the frame where ready_to_jump goes from true to false, so staying
        // unready in the air does not count again.
        if (was_ready && !controller().ready_to_jump) ++jumps;
        was_ready = controller().ready_to_jump;
    }
    EXPECT_GT(top - start, 3.0f);
    EXPECT_LT(top - start, 4.0f);
    EXPECT_EQ(jumps, 1) << "up held through the landing never re-arms the jump";
    EXPECT_GT(controller().pocet_dotykov, 0);
    key(engine::Key::up, false);
    seconds(0.7);
    EXPECT_TRUE(controller().ready_to_jump) << "released, touching and 0.5 s after the jump";
}

TEST_F(Jumping, GraceTimesAfterLeavingTheGround) {
    struct Case {
        float without_contact;
        float without_jump_surface;
        bool jumps;
    };
    // Either timer alone is enough to permit the jump. With 0.15 s and 5 s both are too old, but
    // 0.15 s with 0.5 s still jumps. The cases place the first limit between 0.05 and 0.15 s and
    // the second between 0.5 and 1.1 s.
    const Case cases[] = {{0.05f, 5, true}, {0.15f, 5, false}, {0.15f, 0.5f, true}, {0.5f, 1.1f, false}};
    for (const Case& c : cases) {
        // High above the ground: no contact while the rule is tried.
        build(json::array({flat_ground(), player({0, 30})}));
        frames(2);
        move_controller& mc = controller();
        // The timers are overwritten after build, since every case has a new controller, and right
        // before the key press, so that only the frame that handles it can add to them.
        mc.trvanie_bez_dotyku = c.without_contact;
        mc.trvanie_bez_dotyku_skok = c.without_jump_surface;
        key(engine::Key::w, true);
        frames(1);
        key(engine::Key::w, false);
        EXPECT_EQ(!mc.ready_to_jump, c.jumps) << c.without_contact << " / " << c.without_jump_surface;
        if (c.jumps) {
            EXPECT_FLOAT_EQ(mc.trvanie_bez_dotyku, 10) << "the grace closes after a jump";
        }
        frames(1);
    }
}

TEST_F(Jumping, RightingStartsAfterATenthOfASecondInTheAirExceptInANoTiltZone) {
    for (bool no_tilt_zone : {false, true}) {
        build(json::array({flat_ground(), player({0, 40})}));
        // Set after build because a new player starts with this flag cleared. No zone stands in
        // the scene, so the flag is the only thing that differs between the two rounds.
        move_controller::dotyk_neklopica = no_tilt_zone;
        frames(3);
        EXPECT_FALSE(controller().vyrovnavanie) << "not yet a tenth of a second in the air";
        centre().object().transform().set_rotation(60);
        seconds(0.1);
        EXPECT_EQ(controller().vyrovnavanie, !no_tilt_zone);
        seconds(0.45);
        const float angle = centre().object().transform().rotation();
        if (no_tilt_zone) {
            EXPECT_NEAR(angle, 60, 1);
        } else {
            // An upright body may read slightly above 0 or slightly below 360, so both ends count.
            EXPECT_TRUE(angle < 1 || angle > 359) << angle;
        }
    }
}

}  // namespace

namespace {

class Stability : public test_support::PlayerWorld {};

// No point sinks into the ground, whether rolling at full speed or dropped from 10 units, and the
// ring never turns inside out.
TEST_F(Stability, PointsStayAboveGroundAndTheRingKeepsItsShape) {
    for (float drop : {1.1f, 10.0f}) {
        build(json::array({flat_ground(), player({0, drop})}));
        key(engine::Key::right, true);
        float lowest = 1e9f, smallest_ring = 1e9f;
        for (int frame = 0; frame < 300; ++frame) {
            frames(1);
            // centre() dereferences this handle, so frames without a central body are passed over.
            if (!move_controller::centrum_rb) continue;
            const engine::Vec2 centre_at = centre().position();
            for (const auto& point : move_controller::jelly->points()) {
                lowest = std::min(lowest,
                                  point.body->position().y -
                                      point.collider->radius() * point.object->transform().lossy_scale().x);
                // The central point is left out, as its distance to itself is 0 and would fail the
                // ring check.
                if (point.body.get() != &centre())
                    smallest_ring =
                        std::min(smallest_ring, engine::distance(point.body->position(), centre_at));
            }
        }
        key(engine::Key::right, false);
        EXPECT_GT(lowest, -0.03f) << "dropped from " << drop;
        EXPECT_GT(smallest_ring, 0.3f) << "dropped from " << drop;
    }
}

}  // namespace

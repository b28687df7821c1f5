// The trampoline pressed to a depth (by a limit and a hard push) with the player's centre near or far.
#include <gtest/gtest.h>

#include "engine/physics/rigid_body.hpp"
#include "engine/physics/slider_joint.hpp"
#include "game/mechanisms/mechanism_world.hpp"
#include "game/player/move_controller.hpp"
#include "game/zones/trampolina_skript.hpp"

using nlohmann::json;

namespace {

// Each case gives the depth as the share of rest height left standing, so a smaller share is a
// deeper press: with a rest height of 1.35, a share of 0.6 means pressing down 0.54 and a share of
// 0.5 means 0.675.
struct Press {
    float share_of_rest_height;
    float player_distance;
    bool fires;
};

void PrintTo(const Press& c, std::ostream* out) {
    *out << c.share_of_rest_height << " of rest height, player " << c.player_distance << " away"
         << (c.fires ? ", fires" : ", holds");
}

class Trampoline : public test_support::MechanismWorld, public testing::WithParamInterface<Press> {
  protected:
    // Puts a kinematic body in the player's place at height 1.35, the plate's expected rest
    // height, so player_distance is a purely sideways gap.
    void build_with_player(float player_distance, json overrides = json::object()) {
        json trampoline = {{"template", "trampolina"}, {"name", "t"}, {"overrides", overrides}};
        json centre = {{"name", "stred"},
                       {"position", {player_distance, 1.35}},
                       {"components", json::array({{{"type", "RigidBody"}, {"body_type", "kinematic"}}})}};
        build({trampoline, centre});
        frames(1);
        // The shared handle can be set only after build() has made the body.
        game::move_controller::centrum_rb.reset(&component<engine::RigidBody>("stred"));
    }
    engine::SliderJoint& plate() { return component<engine::SliderJoint>("t/trampolina_rb"); }
    // Holds the plate down at a limit for a while; whether its motor came on meanwhile.
    bool press_to(float depth, double seconds) {
        plate().set_limits({-depth, 0});
        bool fired = false;
        for (int f = 0; f < int(seconds * 60); ++f) {
            // The push is added again before each frame to keep the plate against its limit. The
            // motor is polled each frame and latched in fired, since it may be off again by the
            // end.
            component<engine::RigidBody>("t/trampolina_rb").add_force({0, -3000});
            frames(1);
            fired = fired || plate().use_motor();
        }
        return fired;
    }
};

TEST_P(Trampoline, FiresOnlyWhenPressedDeepWithThePlayerNearTheTop) {
    build_with_player(GetParam().player_distance);
    const auto& t = component<game::trampolina_skript>("t");
    EXPECT_NEAR(t.vrch_y1, 1.35, 1e-3);
    const bool fired = press_to(t.vrch_y1 * (1 - GetParam().share_of_rest_height), 0.3);
    // Once fired, the motor throws the plate back up.
    if (!GetParam().fires) {
        EXPECT_NEAR(t.stlacenie, GetParam().share_of_rest_height, 0.02);
    }
    EXPECT_NEAR(scene().find_path("t/trampolina_obr")->transform().local_scale().x, t.stlacenie * 1.01f, 1e-4)
        << "the spring stretches with the press";
    EXPECT_EQ(fired, GetParam().fires);
    if (!GetParam().fires) return;
    // Waiting 0.3 s outlasts the 0.25 s run-on.
    seconds(0.3);
    EXPECT_FALSE(plate().use_motor()) << "off 0.25 s after the press last held";
}

// Each holding case differs from the firing one in a single field: the first is too shallow, the
// last has the player too far off.
INSTANTIATE_TEST_SUITE_P(Presses, Trampoline,
                         testing::Values(Press{0.6f, 1.5f, false}, Press{0.5f, 1.5f, true},
                                         Press{0.5f, 3, false}));

// The press of 1 unit is deeper than any in the table and the player is at distance 0, so neither
// depth nor distance can be what keeps it from firing.
TEST_F(Trampoline, WithoutARestHeightNeverStretchesNorFires) {
    // The top marker level with the spring's foot.
    build_with_player(0, {{"trampolina_rb/vrch", {{"position", {0, -1.2}}}}});
    EXPECT_FALSE(press_to(1, 0.3));
    EXPECT_EQ(scene().find_path("t/trampolina_obr")->transform().local_scale().x, 1);
}

}  // namespace

#include <gtest/gtest.h>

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
    EXPECT_TRUE(mc.ps && mc.suchanie && mc.pristatie && mc.nafuknutie && mc.hit1 && mc.hit2 && mc.hit3 && mc.balon);
    EXPECT_TRUE(mc.pw);
    EXPECT_TRUE(mc.pociatocne_nafuknutie);
    EXPECT_EQ(move_controller::jelly->points().size(), 17u);
    EXPECT_NEAR(move_controller::jelly->transform().local_scale().x, 0.9f, 1e-4);
    // The friction set-up leaves the underside points 11 to 15 on the template's material.
    for (const auto& point : move_controller::jelly->points()) {
        const std::string& name = point.object->name();
        bool underside = name.size() > 2 && name.substr(name.size() - 2) >= "11" && name.substr(name.size() - 2) <= "15";
        EXPECT_EQ(point.collider->shared_material() == mc.lad_mat, !underside) << name;
    }
}

TEST_F(Movement, HoldingRightReachesTheCapQuickly) {
    build_flat();
    key(engine::Key::right, true);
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

/*
 * Checks what the player's controller makes of touching things: walls, hits, jump surfaces, thin
 * ground, deadly contacts and the goal. Some tests let real physics produce the contact; others
 * hand a made-up Collision straight to on_collision_begin and on_collision_end, which gives exact
 * control over time and order. The results are read from the controller's counters and from static
 * state such as move_controller::mrtvy, move_controller::jelly and the flags of _game. That state
 * belongs to no single controller, so a test that needs a second life builds a new world first.
 */
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/layers.hpp"
#include "engine/core/scene.hpp"
#include "engine/input/input_system.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/circle_collider.hpp"
#include "engine/physics/collision.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/softbody/soft_body.hpp"
#include "engine/softbody/soft_body_renderer.hpp"
#include "game/level/_game.hpp"
#include "game/player/Awesome2DCamera.hpp"
#include "game/player/player_world.hpp"

using game::_game;
using game::move_controller;
using nlohmann::json;

namespace {

class Contacts : public test_support::PlayerWorld {
  protected:
    // A static box of the given name, for contacts made up in the test.
    engine::BoxCollider& box(const std::string& name) {
        engine::SceneObject& o = scene().create_object(name);
        o.transform().set_position(engine::Vec2{200, -50});  // far from anything it could really touch
        return o.add_component<engine::BoxCollider>();
    }
    // Fills in only the two colliders; the rest of the contact keeps its default values. The
    // player's side is one fixed outline point of the current jelly, so a world has to be built
    // before this is called.
    engine::Collision touching(engine::Collider& other) {
        engine::Collision c;
        c.other_collider = &other;
        c.own_collider = move_controller::jelly->points()[4].collider.get();
        return c;
    }
};

TEST_F(Contacts, DrivingIntoAGroundWallTiltsTheBodyOntoIt) {
    // A wall tagged "poda" facing -x at x = 6, and one facing +x at x = -6.
    build(json::array({flat_ground(), ground("stena_prava", json::array({{6, 0}, {8, 0}, {8, 8}, {6, 8}})),
                       ground("stena_lava", json::array({{-8, 0}, {-6, 0}, {-6, 8}, {-8, 8}})),
                       player({0, 1.1f})}));
    settle();
    // Each drive runs until the body has turned onto the wall it heads for, and a little longer.
    auto drive = [this](engine::Key direction, float wall_angle) {
        key(direction, true);
        bool turned = false;
        float highest = 0;
        for (int i = 0; i < 240; ++i) {
            frames(1);
            // Once reached, the tilt stays noted even if the body turns back. The height counts
            // only from then on, so a hop before the wall can't pass for climbing it.
            turned = turned || std::abs(controller().uhol - wall_angle) < 1;
            if (turned) highest = std::max(highest, centre().position().y);
        }
        key(direction, false);
        // Gives the blob time to come down from the wall before the next drive starts.
        seconds(1.5);
        return std::pair{turned, highest};
    };
    auto [right_turned, right_height] = drive(engine::Key::right, 90);
    EXPECT_TRUE(right_turned) << "the wall facing -x";
    EXPECT_GT(right_height, 1.5f) << "the drive pushes up along the wall";
    auto [left_turned, left_height] = drive(engine::Key::left, -90);
    EXPECT_TRUE(left_turned) << "the wall facing +x";
    EXPECT_GT(left_height, 1.5f);
}

// The hits come at 0, 0.3 and 0.6 s, counted from the first. The third sounds only because the
// refused second one left the stored time alone; had it renewed the time, just 0.3 s would have
// passed.
TEST_F(Contacts, HitSoundsAtMostEveryHalfSecondAndShakeOnlyWithThem) {
    build_flat();
    move_controller& mc = controller();
    auto& hit = box("kamen_hit");
    auto& shaker = box("balvan_hit_zatras");
    seconds(1);
    mc.on_collision_begin(touching(hit));
    const float first = mc.cas_zvuku_hit;
    EXPECT_GT(first, 0);
    seconds(0.3);
    mc.on_collision_begin(touching(shaker));
    EXPECT_FLOAT_EQ(mc.cas_zvuku_hit, first) << "within 0.5 s: no sound";
    EXPECT_FLOAT_EQ(mc.awe->shakeDuration, 0) << "no shake without its sound";
    seconds(0.3);
    mc.on_collision_begin(touching(shaker));
    EXPECT_GT(mc.cas_zvuku_hit, first);
    EXPECT_FLOAT_EQ(mc.awe->shakeAmount, 0.15f);
    EXPECT_GT(mc.awe->shakeDuration, 0);
}

TEST_F(Contacts, JumpSurfacesAndBalloonsKeepTheirOwnCounters) {
    build_flat();
    move_controller& mc = controller();
    auto& pad = box("podlozka_skok");
    auto& quiet = box("koberec_nesuchaj");
    // The blob already rests on the ground, so the ground counter is compared with its value here
    // and not with zero.
    const int ground = mc.pocet_dotykov_zem;
    mc.on_collision_begin(touching(pad));
    mc.on_collision_begin(touching(quiet));
    EXPECT_EQ(mc.pocet_dotykov_skok, 1);
    EXPECT_EQ(mc.pocet_dotykov_nesuchaj, 1);
    EXPECT_EQ(mc.pocet_dotykov_zem, ground + 2) << "static colliders count as ground";
    mc.on_collision_end(touching(pad));
    mc.on_collision_end(touching(quiet));
    EXPECT_EQ(mc.pocet_dotykov_skok, 0);
    EXPECT_EQ(mc.pocet_dotykov_nesuchaj, 0);
    // From here on a begin still adds a contact but an end takes none away, so one pair leaves the
    // total one higher.
    _game::well_done_vybehlo = true;
    const int before = mc.pocet_dotykov;
    mc.on_collision_begin(touching(pad));
    mc.on_collision_end(touching(pad));
    EXPECT_EQ(mc.pocet_dotykov, before + 1) << "ends after the level ended are not subtracted";
}

TEST_F(Contacts, StuckPointIsBroughtBackThroughThinGround) {
    // A thin ground strip on the layer "poda" above the player's resting place.
    json strip = {{"name", "tenka_plosina"},
                  {"tag", "poda"},
                  {"layer", "poda"},
                  {"position", {0, 2.4}},
                  {"components", json::array({{{"type", "BoxCollider"}, {"size", {8, 0.06}}}})}};
    build(json::array({flat_ground(), strip, player({0, 1.1f})}));
    settle();
    // Push one top point up through the strip; its springs pull it back against the strip's top.
    auto& point = move_controller::jelly->points()[5];
    // The strip reaches from 2.37 to 2.43, so a point at 2.6 is wholly past it while the rest of
    // the body stays below.
    point.object->transform().set_position(engine::Vec2{0, 2.6f});
    point.body->set_velocity({0, 0});
    frames(2);
    ASSERT_GT(point.body->position().y, 2.4f) << "the point is caught above the strip";
    seconds(1.5);
    EXPECT_LT(point.body->position().y, 2.4f);

    // The same push is repeated with only this flag changed, so the flag alone accounts for the
    // point staying up.
    move_controller::vo_vode = true;
    point.object->transform().set_position(engine::Vec2{0, 2.6f});
    seconds(1.5);
    EXPECT_GT(point.body->position().y, 2.4f) << "nothing is repaired in water";
}

// The first death, with the second argument set, bursts the body; the later one, with the first
// argument set, is the fall into a pit. No frame runs after either call, so zomri itself has to
// bring about everything checked here.
TEST_F(Contacts, DeathComesOnceAndBurstsUnlessInAPit) {
    build_flat();
    move_controller& mc = controller();
    mc.zomri(false, true);
    EXPECT_TRUE(move_controller::mrtvy);
    EXPECT_TRUE(_game::failed_vybehlo);
    EXPECT_TRUE(mc.huba3->active_self() == false) << "burst: every mouth hidden";
    EXPECT_FALSE(mc.oko1->active_self());
    EXPECT_FALSE(move_controller::jelly->mesh_renderer()->enabled());
    for (const auto& p : move_controller::jelly->points()) EXPECT_FALSE(p.body->simulated());
    engine::SceneObject* burst = scene().find("vybuch_ja");
    ASSERT_TRUE(burst);
    EXPECT_EQ(burst->parent(), nullptr) << "the pieces stay when the player goes";
    EXPECT_TRUE(burst->active_self());
    EXPECT_EQ(burst->find("oko1_rb")->layer(), engine::Layers::index("UI"));
    const auto* mouth = burst->find("huba_rb")->get_component<engine::RigidBody>();
    // Read before a physics step, so gravity has not yet slowed the upward throw of 6.
    EXPECT_NEAR(mouth->velocity().y, 6, 1e-3);
    EXPECT_TRUE(mc.oko1->find("ja_krizik")->active_self());
    EXPECT_FALSE(mc.oko1->find("ja_zrenicka")->active_self());
    // Cleared by hand so that a second death would show by setting it again.
    _game::failed_vybehlo = false;
    mc.zomri(true, false);
    EXPECT_FALSE(_game::failed_vybehlo) << "a second death changes nothing";

    // A dead player ignores zomri, as just shown, so the pit needs a new world with a living one.
    // The controller is fetched again for the same reason.
    build_flat();
    move_controller& pit = controller();
    pit.zomri(true, false);
    EXPECT_TRUE(_game::failed_vybehlo);
    EXPECT_TRUE(pit.huba3->active_self());
    EXPECT_FALSE(pit.huba1->active_self());
    EXPECT_TRUE(pit.oko1->active_self()) << "a pit leaves the body whole";
    EXPECT_TRUE(centre().simulated());
    // Here the search is told to include inactive objects: the burst still exists, but it was not
    // set off.
    EXPECT_FALSE(scene().find("vybuch_ja", true)->active_self());
}

TEST_F(Contacts, GoalWhileInflatedDeflatesWithoutThePush) {
    // The goal is a bare trigger without a script, so the reaction to it has to come from the
    // player's side.
    json goal = {
        {"name", "ciel"},
        {"position", {4, 1}},
        {"components", json::array({{{"type", "BoxCollider"}, {"size", {1, 2}}, {"trigger", true}}})}};
    build(json::array({flat_ground(), goal, player({0, 1.1f})}));
    settle();
    // Up is held and never released, so the deflation below comes from the goal and not from
    // letting go.
    engine_->system<engine::InputSystem>()->inject(
        engine::GamepadButtonEvent{engine::GamepadButton::dpad_up, true});
    key(engine::Key::right, true);
    // Stops in the very frame that ends the level, or gives up after 4 s, so the checks see the
    // state right at the goal.
    for (int i = 0; i < 240 && !_game::well_done_vybehlo; ++i) frames(1);
    ASSERT_TRUE(_game::well_done_vybehlo);
    move_controller& mc = controller();
    EXPECT_FALSE(mc.nafuknuty);
    EXPECT_TRUE(mc.huba1->active_self());
    EXPECT_FALSE(mc.huba2->active_self());
    EXPECT_FLOAT_EQ(centre().linear_drag(), 20);
    EXPECT_FLOAT_EQ(move_controller::jelly->points()[4].body->gravity_scale(), 1);
    const float vy = centre().velocity().y;
    frames(2);
    // The allowance of 1 unit/s leaves room for what gravity adds in two frames, but not for a
    // real push.
    EXPECT_GT(centre().velocity().y, vy - 1.0f) << "no downward push at the goal";
    mc.zomri(false, false);
    EXPECT_FALSE(move_controller::mrtvy) << "no death after the goal";
}

}  // namespace

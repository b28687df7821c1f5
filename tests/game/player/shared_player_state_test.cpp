// The player's shared state as other classes meet it: known from the player's creation, and the flags
// that zones set, counted per kind of zone (with a minimal zone).
#include <gtest/gtest.h>

#include "engine/core/scene.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/softbody/soft_body.hpp"
#include "game/player/player_world.hpp"
#include "game/player/player_zones.hpp"

using game::move_controller;
using game::player_zones;
using game::ZoneKind;

namespace {

// A trigger box that tells player_zones when the player's central point comes and goes, handing
// its own rotation as the no-tilt angle.
class TestZone : public engine::Behaviour {
  public:
    static engine::TypeInfo describe() { return engine::describe<TestZone>("TestZone"); }
    ZoneKind kind = ZoneKind::water;
    bool forced = false;
    void on_trigger_enter(engine::Collider& other) override {
        // The rotation is read at the moment of entry, so a zone must be turned before it is moved
        // over the blob.
        if (is_player(other)) player_zones::enter(kind, *this, forced, object().transform().rotation());
    }
    void on_trigger_exit(engine::Collider& other) override {
        if (is_player(other)) player_zones::leave(kind, *this);
    }

  private:
    static bool is_player(const engine::Collider& other) {
        // Only the central body counts. The blob has many bodies, and counting each of them would
        // enter the same zone several times.
        return other.attached_rigid_body() == move_controller::centrum_rb.get();
    }
};

class SharedPlayerState : public test_support::PlayerWorld {
  protected:
    // A 4 x 4 zone standing away from the blob until moved over it.
    TestZone& zone(const std::string& name, ZoneKind kind, float rotation = 0, bool forced = false) {
        // The object is placed at x = 100 before it gets its collider. The 4-wide box then covers
        // 98 to 102, far from a blob at 0, so kind and forced are filled in before any contact can
        // report them.
        engine::SceneObject& o = scene().create_object(name);
        o.transform().set_position(engine::Vec2{away, 0});
        o.transform().set_rotation(rotation);
        auto& box = o.add_component<engine::BoxCollider>();
        box.set_size({4, 4});
        box.set_trigger(true);
        auto& z = o.add_component<TestZone>();
        z.kind = kind;
        z.forced = forced;
        return z;
    }
    void over_blob(TestZone& z) { place(z, centre().position()); }
    TestZone& zone_over_blob(const std::string& name, ZoneKind kind) {
        TestZone& z = zone(name, kind);
        over_blob(z);
        return z;
    }
    void off_blob(TestZone& z) { place(z, {away, 0}); }
    void place(TestZone& z, engine::Vec2 at) {
        z.transform().set_position(at);
        // Frames have to run for physics to notice the moved box and call the zone's enter or
        // exit. Checks made straight after the move would still see the old flags.
        frames(2);
    }
    static constexpr float away = 100;
};

TEST_F(SharedPlayerState, EachKindHoldsWhileAnyOfItsZonesHoldsThePlayer) {
    struct Kind {
        ZoneKind kind;
        bool* flag;
    };
    // Each kind is paired with the address of the static flag it should drive, so one body of
    // checks serves all three.
    for (const Kind& k : {Kind{ZoneKind::water, &move_controller::vo_vode},
                          Kind{ZoneKind::inflation_ban, &move_controller::nafuknutie_zakazane_vytahom},
                          Kind{ZoneKind::no_tilt, &move_controller::dotyk_neklopica}}) {
        build_flat();
        TestZone& a = zone("a", k.kind);
        TestZone& b = zone("b", k.kind);
        over_blob(a);
        EXPECT_TRUE(*k.flag);
        over_blob(b);
        // The count goes 1, 2, 1, 0 as the zones come and go, and the flag may drop only at 0. A
        // plain switch cleared by whichever zone leaves first would fail after off_blob(a).
        EXPECT_EQ(player_zones::count(k.kind), 2);
        off_blob(a);
        EXPECT_TRUE(*k.flag) << "still inside the other zone";
        EXPECT_EQ(player_zones::count(k.kind), 1);
        off_blob(b);
        EXPECT_FALSE(*k.flag);
        EXPECT_EQ(player_zones::count(k.kind), 0);
    }
}

TEST_F(SharedPlayerState, KindsAreCountedApart) {
    build_flat();
    TestZone& water = zone_over_blob("voda", ZoneKind::water);
    // The ban zone stays over the blob while the water zone leaves, which shows that one kind's
    // exit does not lower another's count.
    zone_over_blob("vytah", ZoneKind::inflation_ban);
    off_blob(water);
    EXPECT_FALSE(move_controller::vo_vode);
    EXPECT_TRUE(move_controller::nafuknutie_zakazane_vytahom);
}

TEST_F(SharedPlayerState, NoTiltSettingsComeFromTheLatestZoneStillHoldingThePlayer) {
    build_flat();
    TestZone& forcing = zone("forcing", ZoneKind::no_tilt, 30, true);
    TestZone& forbidding = zone("forbidding", ZoneKind::no_tilt, 0, false);
    over_blob(forcing);
    EXPECT_TRUE(move_controller::neklopic_vynutene_klopenie);
    EXPECT_FLOAT_EQ(move_controller::neklopic_uhol_klopenia, 30);
    over_blob(forbidding);
    // The later zone wins while both hold the player: forced goes from true to false although the
    // first zone has not been left.
    EXPECT_FALSE(move_controller::neklopic_vynutene_klopenie);
    off_blob(forbidding);
    EXPECT_TRUE(move_controller::dotyk_neklopica);
    // The first zone sends no second enter, so its settings (forced, 30 degrees) have to be
    // remembered from its first one and brought back when the later zone leaves.
    EXPECT_TRUE(move_controller::neklopic_vynutene_klopenie) << "back to the zone it is still in";
    EXPECT_FLOAT_EQ(move_controller::neklopic_uhol_klopenia, 30);
}

TEST_F(SharedPlayerState, AZoneSwitchedOffOrDestroyedLetsGo) {
    build_flat();
    // The zone is still lying over the blob when it is switched off, so the release cannot come
    // from moving apart. The next line does the same with a zone that is destroyed.
    zone_over_blob("off", ZoneKind::water).object().set_active(false);
    scene().destroy(zone_over_blob("gone", ZoneKind::inflation_ban).object());
    // Gives the removal time to take effect before the flags are read.
    frames(2);
    EXPECT_FALSE(move_controller::vo_vode);
    EXPECT_FALSE(move_controller::nafuknutie_zakazane_vytahom);
}

TEST_F(SharedPlayerState, ANewPlayerStartsOutsideEveryZone) {
    build_flat();
    zone_over_blob("vytah", ZoneKind::inflation_ban);
    // Leaves two kinds of zone holding the old player, one of them forcing a 45 degree tilt, so
    // there is shared state of each sort to be cleared.
    over_blob(zone("neklopic", ZoneKind::no_tilt, 45, true));
    move_controller::mrtvy = true;  // died in there
    // The next attempt: a new scene whose player is known from the moment it is created.
    build(nlohmann::json::array({flat_ground(), player({0, 1.1f})}), "next");
    // No frame has run since build, so these checks see what the player's creation alone has set.
    // A reset that waited for the first update would come too late.
    ASSERT_TRUE(move_controller::jelly);
    EXPECT_EQ(move_controller::centrum_rb.get(), move_controller::jelly->central_body());
    EXPECT_FALSE(move_controller::mrtvy);
    EXPECT_FALSE(move_controller::nafuknutie_zakazane_vytahom);
    EXPECT_FALSE(move_controller::dotyk_neklopica);
    EXPECT_FALSE(move_controller::neklopic_vynutene_klopenie);
    EXPECT_EQ(player_zones::count(ZoneKind::inflation_ban) + player_zones::count(ZoneKind::no_tilt), 0);
}

// Notes what a mechanism looking for the player in its own first frame finds.
class Looker : public engine::Behaviour {
  public:
    static engine::TypeInfo describe() { return engine::describe<Looker>("Looker"); }
    bool saw_jelly = false, saw_centre = false;
    // Records the handles once, at the object's own start. Reading them later from the test could
    // not tell whether they were already set at that moment.
    void on_first_active() override {
        saw_jelly = bool(move_controller::jelly);
        saw_centre = bool(move_controller::centrum_rb);
    }
};

TEST_F(SharedPlayerState, MechanismsStartingBeforeThePlayerFindIt) {
    // build creates components by type name from the global registry, so Looker must be added
    // before the scene is built. TestZone needs no such step because it is attached in code.
    engine::TypeRegistry::global().add<Looker>();
    // Listed before the player's maker, so it starts first; the player comes from its checkpoint.
    build(
        nlohmann::json::array({{{"name", "delo"}, {"components", {{{"type", "Looker"}}}}},
                               flat_ground(),
                               {{"name", "respawn"}, {"tag", "Respawn"}, {"position", {0, 1.1}}},
                               {{"name", "respawn_jelly"}, {"components", {{{"type", "respawn_jelly"}}}}}}));
    frames(1);
    const Looker& looker = *scene().find_component<Looker>();
    // Both values were stored during the start, so they still show what was visible then.
    EXPECT_TRUE(looker.saw_jelly);
    EXPECT_TRUE(looker.saw_centre);
}

}  // namespace

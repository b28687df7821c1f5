// What a scene check names for a mover or zone that lacks its part, and that such a mover only spins.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/scene.hpp"
#include "engine/core/scene_loader.hpp"
#include "engine/core/scene_needs.hpp"
#include "engine/core/type_registry.hpp"
#include "game/player/player_world.hpp"

namespace {

using nlohmann::json;

// Feeds small scenes, each with one part or setting left out, to the scene check and compares its
// complaint word for word. Each row of the table holds the scene object as JSON text and the line
// expected for it; the parameterized test wraps the object in a scene document, loads it and asks
// for the unmet needs without stepping a frame. A separate test runs one such incomplete scene to
// see how the mover behaves.
struct Lacking {
    const char* name;
    const char* object;  // one scene object, as a scene file holds it
    const char* line;    // what the check says
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// `Lacking`; failures then show the case's name.
void PrintTo(const Lacking& c, std::ostream* out) {
    *out << c.name;
}

class MoverChecks : public test_support::PlayerWorld, public ::testing::WithParamInterface<Lacking> {};

TEST_P(MoverChecks, NameWhatIsMissing) {
    const json doc = {{"name", "check"}, {"objects", json::array({json::parse(GetParam().object)})}};
    auto built = engine::SceneLoader(engine::TypeRegistry::global()).load_json(doc, "check.json", false);
    // The whole list is compared, so a second complaint about the same object fails the case just
    // as a missing one does.
    EXPECT_EQ(engine::unmet_needs(*built), std::vector<std::string>{GetParam().line});
}

// Each scene supplies what the earlier checks want, so that a single need is left unmet: the
// trigger-point row, for example, has a path of two points and lacks just \"spustac\".
INSTANTIATE_TEST_SUITE_P(
    Movers, MoverChecks,
    ::testing::Values(
        Lacking{
            "path_mover_without_a_path",
            R"({"name": "draha", "children": [{"name": "vozik", "components": [{"type": "pohyb_trajektoria01"}]}]})",
            "draha/vozik: pohyb_trajektoria01 needs a Terrain on \"draha\""},
        Lacking{"path_of_one_point",
                R"({"name": "draha", "components": [{"type": "Terrain", "points": [[0, 0]]}],
                    "children": [{"name": "vozik", "components": [{"type": "pohyb_trajektoria01"}]}]})",
                "draha/vozik: pohyb_trajektoria01 needs a path of at least two points on its parent"},
        Lacking{"once_mover_without_its_trigger_point",
                R"({"name": "draha", "components": [{"type": "Terrain", "points": [[0, 0], [1, 0]]}],
                    "children": [{"name": "vozik", "components": [{"type": "pohyb_trajektoria02"}]}]})",
                "draha/vozik: pohyb_trajektoria02 needs its setting \"spustac\" set"},
        Lacking{"slider_without_a_body", R"({"name": "klzak", "components": [{"type": "nastav_rychlost"}]})",
                "klzak: nastav_rychlost needs a RigidBody on \"klzak\""},
        Lacking{"elevator_without_a_zone", R"({"name": "vytah", "components": [{"type": "vytah_skript"}]})",
                "vytah: vytah_skript needs a Collider on \"vytah\""},
        Lacking{"pusher_on_a_solid_collider",
                R"({"name": "posuvac", "components": [{"type": "BoxCollider"}, {"type": "posuvac_skript"}]})",
                "posuvac: posuvac_skript needs its collider to be a trigger"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MoverChecks, APathMoverWithoutAUsablePathOnlySpins) {
    build(json::parse(R"([{"name": "draha", "components": [{"type": "Terrain", "points": [[0, 0]]}],
        "children": [{"name": "vozik", "position": [3, 1], "components": [{"type": "pohyb_trajektoria01"}]}]}])"));
    // 30 frames are 0.5 s, which at the default 300 degrees a second makes 150 degrees. One frame
    // turns it by 5, so the tolerance of 1 also catches a single frame too many or too few.
    frames(30);
    const engine::Transform& mover = scene().find("vozik")->transform();
    EXPECT_EQ(mover.local_position().xy(), (engine::Vec2{3, 1}));
    EXPECT_NEAR(mover.local_rotation(), 150, 1);
}

}  // namespace

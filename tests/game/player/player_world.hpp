#pragma once
// A fresh engine with the systems the player needs (input without devices, physics, tweens, silent
// audio), the real data folder and the real player template, and a small scene around it built from
// JSON: a main camera with the level controller and the camera work, borders, and whatever ground a
// test adds. Input is injected as keys and touches; time passes in frames of 1/60 s.
#include <string>

#include <nlohmann/json.hpp>

#include "engine/input/input_event.hpp"
#include "game/player/move_controller.hpp"
#include "support/engine_fixture.hpp"

namespace engine {
class RigidBody;
}

namespace game {
class Awesome2DCamera;
}

namespace test_support {

class PlayerWorld : public EngineTest {
  protected:
    void SetUp() override;

    // A closed ground shape tagged and layered "poda" with the given outline (counter-clockwise).
    static nlohmann::json ground(const std::string& name, const nlohmann::json& outline);
    // Flat ground with its top at y = 0 from x = -60 to 400.
    static nlohmann::json flat_ground();
    // The player template placed at `at`.
    static nlohmann::json player(engine::Vec2 at);

    // Builds and activates a scene of these objects plus the camera and borders.
    void build(const nlohmann::json& objects, const std::string& scene_name = "player_test");
    // The standard scene: flat ground and the player standing at x = 0.
    void build_flat();

    game::move_controller& controller();
    engine::RigidBody& centre();
    game::Awesome2DCamera& camera_work();

    void key(engine::Key key, bool down);
    void seconds(double t) { frames(int(t * 60 + 0.5)); }
    // Until the central point has settled on the ground (0.5 s to 3 s).
    void settle();
};

}  // namespace test_support

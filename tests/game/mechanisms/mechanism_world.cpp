/*
 * Sets up an engine for mechanism tests, turns JSON objects into its active scene and works push
 * buttons through their slider joints. SetUp must come first, because build needs the data folder
 * for templates and the systems for running. press and release only change joint settings, so a
 * button moves in the frames run afterwards. unmet builds a separate scene that never becomes the
 * active one.
 */
#include "game/mechanisms/mechanism_world.hpp"

#include "engine/audio/audio_system.hpp"
#include "engine/core/paths.hpp"
#include "engine/core/scene_loader.hpp"
#include "engine/core/scene_needs.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/physics/physics_materials.hpp"
#include "engine/physics/physics_system.hpp"
#include "engine/physics/slider_joint.hpp"
#include "engine/tween/tween_system.hpp"

using nlohmann::json;

namespace test_support {

void MechanismWorld::SetUp() {
    EngineTest::SetUp();
    engine::paths::set_data_dir(WOBBLE_TEST_DATA_DIR);
    // Reset for each test, so materials left by an earlier one do not carry over.
    engine::PhysicsMaterials::reset();
    engine_->add_system<engine::PhysicsSystem>();
    engine_->add_system<engine::TweenSystem>();
    engine_->add_system<engine::AudioSystem>(engine::AudioDeviceDesc{.silent = true});
}

void MechanismWorld::build(const json& objects) {
    engine::SceneLoader loader(engine::TypeRegistry::global());
    engine_->scenes().set_active(
        loader.load_json({{"name", "mechanism_test"}, {"objects", objects}}, "test.json"));
}

json MechanismWorld::button(const std::string& name, json switch_class, engine::Vec2 at) {
    return {{"template", "vypinac"},
            {"name", name},
            {"position", {at.x, at.y}},
            {"components", json::array({std::move(switch_class)})}};
}

// The button's own motor does the pressing: hard inwards, down to a limit at the depth.
void MechanismWorld::press(const std::string& button, float depth) {
    auto& joint = component<engine::SliderJoint>(button);
    joint.set_limits({-depth, 0.05f});
    joint.set_motor({-5, 10000});
    // Needed because a switch may have turned the motor off to keep its button in.
    joint.set_use_motor(true);
}

// Sets the speed outwards but does not turn the motor on: a button that its switch holds in stays
// there until the switch turns the motor on again.
void MechanismWorld::release(const std::string& button, float speed) {
    component<engine::SliderJoint>(button).set_motor({speed, 9});
}

std::vector<std::string> MechanismWorld::unmet(const json& objects) {
    auto built = engine::SceneLoader(engine::TypeRegistry::global())
                     .load_json({{"name", "check_test"}, {"objects", objects}}, "check.json", false);
    return engine::unmet_needs(*built);
}

}  // namespace test_support

#pragma once
// A fresh engine with physics, tweens and silent audio, the real data folder (so the game's
// templates and sounds), and a scene built from JSON objects. Time passes in frames of 1/60 s.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/scene.hpp"
#include "support/engine_fixture.hpp"

namespace engine {
class SliderJoint;
}

namespace test_support {

class MechanismWorld : public EngineTest {
  protected:
    void SetUp() override;

    void build(const nlohmann::json& objects);
    void seconds(double t) { frames(int(t * 60 + 0.5)); }
    template <class T>
    T& component(const std::string& path) {
        return *scene().find_path(path)->get_component<T>();
    }
    // A switch button from the game's template at `at` carrying `switch_class` (its fields merged in).
    static nlohmann::json button(const std::string& name, nlohmann::json switch_class,
                                 engine::Vec2 at = {0, 0});
    // Drives the button in (to the depth `depth` below 0) or lets its own motor hold it out.
    void press(const std::string& button, float depth = 0.35f);
    void release(const std::string& button, float speed = 1.5f);
    // What the scene's classes find missing, built without running it.
    static std::vector<std::string> unmet(const nlohmann::json& objects);
};

}  // namespace test_support

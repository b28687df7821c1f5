#pragma once
// An engine with a tween system and a few helpers for stepping time, plus a test component that is a
// drawable's alpha and colour.
#include "engine/core/component.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/tween/alpha_target.hpp"
#include "engine/tween/anchored_position_target.hpp"
#include "engine/tween/color_target.hpp"
#include "engine/tween/tween_system.hpp"
#include "engine/tween/tweens.hpp"
#include "support/engine_fixture.hpp"

namespace tween_test {

class Paint : public engine::Component, public engine::AlphaTarget, public engine::ColorTarget {
  public:
    static engine::TypeInfo describe() { return engine::describe<Paint>("Paint"); }
    float alpha() const override { return tint.a; }
    void set_alpha(float a) override { tint.a = a; }
    engine::Color color() const override { return tint; }
    void set_color(engine::Color c) override { tint = c; }
    engine::Color tint{};
};

class Rect : public engine::Component, public engine::AnchoredPositionTarget {
  public:
    static engine::TypeInfo describe() { return engine::describe<Rect>("Rect"); }
    engine::Vec2 anchored_position() const override { return anchored; }
    void set_anchored_position(engine::Vec2 p) override { anchored = p; }
    engine::Vec2 anchored{};
};

class TweenTest : public test_support::EngineTest {
  protected:
    static constexpr double kFrame = 1.0 / 60.0;
    void SetUp() override {
        EngineTest::SetUp();
        system_ = &engine_->add_system<engine::TweenSystem>();
    }
    engine::TweenSystem& tweens() { return *system_; }
    engine::SceneObject& make(const std::string& name = "o") { return scene().create_object(name); }
    // Frames of 1/60 s until `seconds` of game time have passed (rounded to whole frames).
    void run_for(double seconds) { frames(static_cast<int>(seconds / kFrame + 0.5)); }

    engine::TweenSystem* system_ = nullptr;
};

}  // namespace tween_test

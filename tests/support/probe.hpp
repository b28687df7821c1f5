/*
 * Writes lifecycle callbacks into one shared list, so a test can compare their order across
 * several objects. describe makes the type known to the registry with fields of many kinds for
 * loading tests.
 */
#pragma once
// A behaviour that records its callbacks, for lifecycle and loading tests.
#include <string>
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/type_builder.hpp"

namespace test_support {

class Probe : public engine::Behaviour {
  public:
    // Static, so entries outlive the objects that wrote them, including their "destroy".
    static std::vector<std::string> events;  // "name:callback"
    static int class_counter;
    // Clears shared state only; the counters inside a living probe keep their values.
    static void reset_class_state() {
        events.clear();
        class_counter = 0;
    }

    int number = 0;
    float speed = 1.5f;
    std::string label;
    bool flag = false;
    engine::Vec2 offset;
    std::vector<float> values;
    engine::Ref<engine::SceneObject> target;
    engine::Ref<Probe> partner;
    // These two counters are not listed in describe(), unlike the fields above.
    int frames = 0;
    int steps = 0;

    // The names given here are the text keys; a renamed member needs its string kept in step with
    // the test data.
    static engine::TypeInfo describe() {
        return engine::describe<Probe>("Probe")
            .field("number", &Probe::number)
            .field("speed", &Probe::speed)
            .field("label", &Probe::label)
            .field("flag", &Probe::flag)
            .field("offset", &Probe::offset)
            .field("values", &Probe::values)
            .field("target", &Probe::target)
            .field("partner", &Probe::partner)
            .operation("bump", &Probe::bump)
            .class_field("class_counter", &Probe::class_counter)
            .reset_class_state(&Probe::reset_class_state);
    }

    void bump() { ++number; }
    // Uses the owner's name, so two probes on one object write identical entries.
    void record(const char* what) { events.push_back(object().name() + ":" + what); }
    void on_create() override { record("create"); }
    void on_first_active() override { record("first_active"); }
    void on_enable() override { record("enable"); }
    void on_disable() override { record("disable"); }
    void on_destroy() override { record("destroy"); }
    void on_frame() override {
        ++frames;
        record("frame");
    }
    void on_physics_step() override {
        ++steps;
        record("step");
    }
    void after_frame() override { record("after"); }
};

}  // namespace test_support

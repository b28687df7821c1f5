// Behaviours are visited only in the stages their class takes part in, without changing when
// anything starts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/scene.hpp"
#include "engine/core/type_builder.hpp"
#include "support/engine_fixture.hpp"

using engine::SceneObject;
using test_support::EngineTest;

namespace {

// Global, so entries outlive a test; the fixture's SetUp empties it before the next one. An entry
// reads "object:stage", and entries stand in call order.
std::vector<std::string> g_log;

class Logged : public engine::Behaviour {
  protected:
    // The object's name is read at the moment of the call, so a copy renamed after instantiate
    // logs under its new name.
    void log(const char* what) { g_log.push_back(object().name() + ":" + what); }
};

class FrameOnly : public Logged {
  public:
    static engine::TypeInfo describe() { return engine::describe<FrameOnly>("FrameOnly"); }
    void on_frame() override { log("frame"); }
};

// Takes on_frame from its base and adds the physics step.
class FrameAndStep : public FrameOnly {
  public:
    static engine::TypeInfo describe() { return engine::describe<FrameAndStep>("FrameAndStep"); }
    void on_physics_step() override { log("step"); }
};

class AfterAndGui : public Logged {
  public:
    static engine::TypeInfo describe() { return engine::describe<AfterAndGui>("AfterAndGui"); }
    void after_frame() override { log("after"); }
    void on_gui() override { log("gui"); }
};

// In no stage; it only starts.
class OnlyStarts : public Logged {
  public:
    static engine::TypeInfo describe() { return engine::describe<OnlyStarts>("OnlyStarts"); }
    void on_first_active() override { log("first_active"); }
};

// Brings a sleeping object to life during its own frame.
class Waker : public Logged {
  public:
    static engine::TypeInfo describe() { return engine::describe<Waker>("Waker"); }
    SceneObject* sleeper = nullptr;
    void on_frame() override {
        log("frame");
        if (sleeper) sleeper->set_active(true);
        // Clearing the pointer makes the wake-up happen once; later frames just log.
        sleeper = nullptr;
    }
};

class BehaviourStageTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_log.clear();
    }
};

}  // namespace

TEST_F(BehaviourStageTest, EachClassIsCalledInTheStagesItOverridesAlsoWhenCopied) {
    SceneObject& a = scene().create_object("a");
    a.add_component<FrameOnly>();
    SceneObject& b = scene().create_object("b");
    b.add_component<FrameAndStep>();
    b.add_component<AfterAndGui>();
    scene().instantiate(b).set_name("copy");
    frames(2);  // one physics step, in the second frame
    // The first frame is 1/60 s, short of the 0.02 s step, so it goes straight to frame, after and
    // gui work. The second brings the total to about 0.033 s, so one step runs first: the entries
    // from "b:step" on belong to it. Within a stage the objects come in creation order, and a is
    // absent from the after, gui and step parts because FrameOnly overrides none of them.
    EXPECT_EQ(g_log,
              (std::vector<std::string>{"a:frame", "b:frame", "copy:frame", "b:after", "copy:after", "b:gui",
                                        "copy:gui", "b:step", "copy:step", "a:frame", "b:frame", "copy:frame",
                                        "b:after", "copy:after", "b:gui", "copy:gui"}));
}

TEST_F(BehaviourStageTest, BehaviourBroughtToLifeMidStageStartsAtItsTurnThoughItSkipsTheStage) {
    SceneObject& waker = scene().create_object("waker");
    Waker& w = waker.add_component<Waker>();
    SceneObject& sleeper = scene().create_object("sleeper");
    sleeper.set_active(false);
    sleeper.add_component<OnlyStarts>();
    scene().create_object("later").add_component<FrameOnly>();
    frames(1);
    // The first frame already logged waker and later; dropping that leaves the wake-up frame alone
    // to be compared.
    g_log.clear();
    w.sleeper = &sleeper;
    frames(1);
    EXPECT_EQ(g_log, (std::vector<std::string>{"waker:frame", "sleeper:first_active", "later:frame"}));
}

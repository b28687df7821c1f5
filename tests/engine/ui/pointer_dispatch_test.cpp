/*
 * Injects mouse and finger input and checks which behaviours hear of it and in what order. The
 * test behaviours write lines into one shared log, and a test compares the log with the full list
 * it expects. Injected input takes effect in the next frame, so a check comes after frames(), and
 * take() empties the log for the following step. The last test builds its objects from scene data
 * to cover the bindings that call operations by name.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "engine/core/scene_loader.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/input/input_system.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/pointer_event_trigger.hpp"
#include "engine/ui/ui_system.hpp"
#include "ui_test_scene.hpp"

using namespace engine;
using ui_test::ElementDesc;

namespace {

// Writes every pointer event it gets, and the operations scene bindings call, into one shared log.
class PointerLog : public Behaviour {
  public:
    // The registered names are what a binding's "operation" refers to. Renaming a method leaves
    // scene data working as long as the string stays.
    static TypeInfo describe() {
        return engine::describe<PointerLog>("PointerLog")
            .operation("poke", &PointerLog::poke)
            .operation("poke_with", &PointerLog::poke_with);
    }
    // Shared by all loggers, so that the order of events between different objects can be checked.
    static inline std::vector<std::string> lines;

    void on_pointer_enter(const PointerEvent&) override { note("enter"); }
    void on_pointer_exit(const PointerEvent&) override { note("exit"); }
    void on_pointer_down(const PointerEvent&) override { note("down"); }
    void on_pointer_up(const PointerEvent&) override { note("up"); }
    void on_pointer_click(const PointerEvent&) override { note("click"); }
    void on_drag_begin(const PointerEvent&) override { note("drag_begin"); }
    void on_drag(const PointerEvent&) override { note("drag"); }
    void on_drag_end(const PointerEvent&) override { note("drag_end"); }
    void poke() { note("poke"); }
    // Logs which object the binding passed in, and accepts null.
    void poke_with(SceneObject* o) { note(std::string("poke_with ") + (o ? o->name() : "nothing")); }

  private:
    // A line is the object's name and the event, such as "front enter".
    void note(const std::string& what) { lines.push_back(object().name() + " " + what); }
};

// A game-style button built on the standard trigger: its own enter, and the scene's bindings for click.
class HoverButton : public PointerEventTrigger {
  public:
    // Inheriting the description makes the trigger's own fields, such as "triggers", readable from
    // scene data for this type.
    static TypeInfo describe() {
        return engine::describe<HoverButton>("HoverButton").inherit(type_of<PointerEventTrigger>());
    }
    void on_pointer_enter(const PointerEvent& e) override {
        PointerLog::lines.push_back(object().name() + " hover");
        // The base call keeps any enter bindings working; overriding without it would silence
        // them.
        PointerEventTrigger::on_pointer_enter(e);
    }
};

class PointerDispatchTest : public ui_test::UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        // Scene data names both types, so they have to be registered before the loader in the last
        // test runs.
        TypeRegistry::global().add<PointerLog>();
        TypeRegistry::global().add<HoverButton>();
        PointerLog::lines.clear();
        // With device reading off, the pointer moves only when a test injects something, so the
        // machine's real mouse cannot disturb the results.
        input_ = &engine_->add_system<InputSystem>(InputSystemDesc{.read_devices = false});
        engine_->add_system<UiSystem>();
        canvas_ = &ui_test::make_canvas(scene());
    }
    // With log set to false the element can still be hit but has no behaviour to receive the
    // event.
    SceneObject& element(const char* name, SceneObject& parent, Vec2 position, Vec2 size, bool log = true) {
        SceneObject& o =
            ui_test::make_element(scene(), parent, name, ElementDesc{.position = position, .size = size});
        if (log) o.add_component<PointerLog>();
        return o;
    }
    // Mouse at a point of the canvas (reference pixels from the screen's centre).
    void mouse_to(Vec2 p) { input_->inject(MouseMoveEvent{p + Vec2{640, 360}}); }
    void mouse_button(bool down) { input_->inject(MouseButtonEvent{MouseButton::left, down}); }
    // Uses the same finger id throughout, so successive calls describe one finger.
    void finger(FingerAction action, Vec2 p) { input_->inject(FingerEvent{1, action, p + Vec2{640, 360}}); }
    // Hands over the lines so far and leaves the log empty, so each check sees only what happened
    // since the one before.
    std::vector<std::string> take() { return std::exchange(PointerLog::lines, {}); }

    InputSystem* input_ = nullptr;
    SceneObject* canvas_ = nullptr;
};

using Lines = std::vector<std::string>;

TEST_F(PointerDispatchTest, TopmostHitWinsAndRaycastTargetsAndInactiveAreRespected) {
    SceneObject& back = element("back", *canvas_, {0, 0}, {400, 400});
    SceneObject& front = element("front", *canvas_, {0, 0}, {100, 100});  // later sibling: on top
    frames(1);
    // Drops whatever the first frame logged before the test moved the pointer.
    take();

    mouse_to({0, 0});
    mouse_button(true);
    // Move, press and release all wait for the same frame, and each must still be delivered in the
    // order it was injected.
    mouse_button(false);
    frames(1);
    EXPECT_EQ(take(), (Lines{"front enter", "front down", "front up", "front click"}));

    front.get_component<UiImage>()->set_raycast_target(false);  // lets the pointer through
    // No input is injected here. The element under the pointer is looked up again each frame, so a
    // change to the interface alone causes exit and enter, with exit first.
    frames(1);
    EXPECT_EQ(take(), (Lines{"front exit", "back enter"}));

    front.get_component<UiImage>()->set_raycast_target(true);
    front.set_active(false);  // an inactive element is not hit and gets nothing
    // The pointer has not moved. The back element was entered in the step before, so there is no
    // second enter.
    mouse_button(true);
    mouse_button(false);
    frames(1);
    EXPECT_EQ(take(), (Lines{"back down", "back up", "back click"}));

    back.get_component<PointerLog>()->set_enabled(false);  // a disabled behaviour hears nothing
    mouse_button(true);
    mouse_button(false);
    frames(1);
    // The press and release still take place, but no enabled behaviour is left to log them.
    EXPECT_EQ(take(), Lines{});
}

TEST_F(PointerDispatchTest, HigherSortOrderCanvasIsOnTop) {
    SceneObject& overlay = ui_test::make_canvas(scene(), "Overlay", 5);
    element("under", *canvas_, {0, 0}, {200, 200});
    element("cover", overlay, {0, 0}, {200, 200});
    // Changes the order after creation. The overlay started on top with 5, so a sort order read
    // just once would log "cover enter".
    canvas_->get_component<Canvas>()->set_sort_order(6);  // now the first canvas draws last
    frames(1);
    mouse_to({0, 0});
    frames(1);
    EXPECT_EQ(take(), Lines{"under enter"});
}

TEST_F(PointerDispatchTest, EventsBubbleToTheNearestBehaviourAndEnterSpansTheChain) {
    SceneObject& button = element("button", *canvas_, {0, 0}, {200, 100});
    element("icon", button, {50, 0}, {40, 40}, false);  // an image without behaviour
    frames(1);
    // The icon has no behaviour, so the nearest one above it, on the button, is entered in its
    // place.
    mouse_to({50, 0});  // over the icon
    frames(1);
    // Going from a child to its parent leaves the button in the entered chain, so it gets neither
    // an exit nor a second enter.
    mouse_to({-50, 0});  // over the button, off the icon: still entered
    mouse_button(true);
    frames(1);
    // The button ends at x = 100. It still receives the release because it took the press, but no
    // click. The move and the release share a frame; with a frame between them a drag would begin,
    // as in the next test, and the list would differ.
    mouse_to({300, 0});  // off: release elsewhere is no click
    mouse_button(false);
    frames(1);
    EXPECT_EQ(take(), (Lines{"button enter", "button down", "button exit", "button up"}));
}

TEST_F(PointerDispatchTest, DragBeginsPastTheThresholdAndSuppressesTheClick) {
    element("mic", *canvas_, {0, 0}, {200, 200});
    frames(1);
    mouse_to({0, 0});
    mouse_button(true);
    frames(1);
    mouse_to({5, 0});  // below the 10 px threshold
    frames(1);
    // 20 px from the press is past the threshold, so the drag begins and its first drag event
    // follows in the same frame.
    mouse_to({20, 0});
    frames(1);
    frames(1);  // no movement, no drag event
    mouse_to({30, 0});
    frames(1);
    // The pointer is still over the element, yet no click follows, because the press has turned
    // into a drag. The release comes before the end of the drag.
    mouse_button(false);
    frames(1);
    EXPECT_EQ(take(), (Lines{"mic enter", "mic down", "mic drag_begin", "mic drag", "mic drag", "mic up",
                             "mic drag_end"}));
}

TEST_F(PointerDispatchTest, FingerMovingAcrossTwoElements) {
    // This element covers x from -250 to -150 and the next one 150 to 250, so the stop at 0 lies
    // over neither.
    element("left_btn", *canvas_, {-200, 0}, {100, 100});
    element("up_btn", *canvas_, {200, 0}, {100, 100});
    frames(1);
    // A finger has no position before it touches, so the touch itself causes the enter and then
    // the press.
    finger(FingerAction::down, {-200, 0});
    frames(1);
    frames(1);  // stationary: nothing new
    finger(FingerAction::move, {0, 0});
    frames(1);
    // The second element is entered, but drag events stay with the element where the finger went
    // down.
    finger(FingerAction::move, {200, 0});
    frames(1);
    // The release and the end of the drag go to the first element. The second one gets just an
    // exit, since a lifted finger points at nothing.
    finger(FingerAction::up, {200, 0});
    frames(1);
    frames(1);
    EXPECT_EQ(take(), (Lines{"left_btn enter", "left_btn down", "left_btn exit", "left_btn drag_begin",
                             "left_btn drag", "up_btn enter", "left_btn drag", "left_btn up",
                             "left_btn drag_end", "up_btn exit"}));

    // A tap: enter, down, up, click, exit in one frame.
    finger(FingerAction::down, {200, 0});
    finger(FingerAction::up, {200, 0});
    frames(2);
    EXPECT_EQ(take(), (Lines{"up_btn enter", "up_btn down", "up_btn up", "up_btn click", "up_btn exit"}));

    // A cancelled finger releases without a click.
    finger(FingerAction::down, {200, 0});
    frames(1);
    // A cancel sends the exit before the up, the reverse of an ordinary lift, and leaves out the
    // click.
    input_->inject(CancelTouchesEvent{});
    frames(2);
    EXPECT_EQ(take(), (Lines{"up_btn enter", "up_btn down", "up_btn exit", "up_btn up"}));
}

TEST_F(PointerDispatchTest, ColliderUnderTheInterfaceIsAWorldButton) {
    SceneObject& eye = scene().create_object("main_camera");
    // The size is half the view's height: 7.2 units over 720 px.
    eye.add_component<Camera>().set_orthographic_size(3.6f);  // 100 px per unit at 1280 x 720
    SceneObject& sign = scene().create_object("hand_sign");
    // World x = 2 appears 200 px right of the centre, so the 1 x 1 collider covers 150 to 250 px.
    // The panel covers 190 to 210 in the middle of it.
    sign.transform().set_position(Vec2{2, 0});
    sign.add_component<BoxCollider>().set_size({1, 1});
    sign.add_component<PointerLog>();
    element("panel", *canvas_, {200, 0}, {20, 20});  // the interface covers part of the sign
    frames(1);
    // Over the sign but beside the panel, so the world object is hit.
    mouse_to({240, 0});
    frames(1);
    // Both lie under the pointer here. The interface wins, and the sign is left just as if the
    // pointer had moved away.
    mouse_to({200, 0});
    frames(1);
    mouse_to({400, 0});
    frames(1);
    EXPECT_EQ(take(), (Lines{"hand_sign enter", "hand_sign exit", "panel enter", "panel exit"}));
}

TEST_F(PointerDispatchTest, ButtonsCallOperationsBoundInSceneData) {
    // A target is an object path after "@", optionally followed by "#" and a component type. The
    // button binds to the logger itself; the trigger names just the object and must find the
    // operation on one of its components. The argument is an object path as well.
    nlohmann::json doc = R"({"name": "menu", "objects": [
        {"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "PointerLog"}], "children": [
          {"name": "play_btn", "components": [
             {"type": "RectTransform", "size_delta": [100, 100], "anchored_position": [-200, 0]},
             {"type": "UiImage"},
             {"type": "Button", "on_click": [{"target": "@Canvas#PointerLog", "operation": "poke"}]}]},
          {"name": "lev003", "components": [
             {"type": "RectTransform", "size_delta": [100, 100], "anchored_position": [200, 0]},
             {"type": "UiImage"},
             {"type": "HoverButton", "triggers": [
                {"event": "pointer_click", "target": "@Canvas", "operation": "poke_with", "argument": "@Canvas/lev003"}]}]}
        ]}]})"_json;
    // The loaded scene replaces the fixture's, so canvas_ must not be used after this.
    engine_->scenes().set_active(SceneLoader(TypeRegistry::global()).load_json(doc, "menu.json"));
    frames(1);
    take();
    // Presses and releases over each button in turn, in one frame apiece.
    for (Vec2 p : {Vec2{-200, 0}, Vec2{200, 0}}) {
        mouse_to(p);
        mouse_button(true);
        mouse_button(false);
        frames(1);
    }
    // The canvas carries a logger above both buttons in the tree. It is entered with the first
    // button and not left on the way to the second, hence a single "Canvas enter". The clicks
    // reach it as bound operations and not as pointer events.
    EXPECT_EQ(take(), (Lines{"Canvas enter", "Canvas poke", "lev003 hover", "Canvas poke_with lev003"}));

    // A copy's bindings point into the copy.
    SceneObject& copy = scene().instantiate(*scene().find_path("Canvas/lev003"), scene().find("Canvas"));
    copy.set_name("lev004");
    // The copy lies at the same place as the original. Hiding the original makes sure the next
    // click lands on the copy.
    scene().find_path("Canvas/lev003")->set_active(false);
    frames(1);
    mouse_button(true);
    mouse_button(false);
    frames(1);
    // The argument pointed at the original itself and now points at the copy, shown by its new
    // name. The target lies outside the copied part and is still the canvas.
    EXPECT_EQ(take(), (Lines{"lev004 hover", "Canvas poke_with lev004"}));

    // Bindings are checked when the file loads.
    struct Bad {
        // Names the case in a failure message.
        const char* what;
        nlohmann::json binding;
    };
    const Bad bad[] = {
        {"unknown operation", {{"target", "@Canvas"}, {"operation", "nope"}}},
        {"missing argument", {{"target", "@Canvas#PointerLog"}, {"operation", "poke_with"}}},
        {"needless argument",
         {{"target", "@Canvas#PointerLog"}, {"operation", "poke"}, {"argument", "@Canvas"}}},
    };
    for (const Bad& b : bad) {
        SCOPED_TRACE(b.what);
        // Starts from the valid document each time, so one broken binding is the sole difference.
        nlohmann::json broken = doc;
        // Follows the data down: the canvas, its first child play_btn, that child's third
        // component, the Button, and its one click binding.
        broken["objects"][0]["children"][0]["components"][2]["on_click"][0] = b.binding;
        // The load itself must throw. A mistake in scene data then shows at once and not when
        // someone first clicks the button.
        EXPECT_THROW(SceneLoader(TypeRegistry::global()).load_json(broken, "menu.json"), LoadError);
    }
}

}  // namespace

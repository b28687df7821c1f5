#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/core/scene_loader.hpp"
#include "engine/input/input_system.hpp"
#include "engine/input/sdl_input_translation.hpp"
#include "support/engine_fixture.hpp"

using namespace engine;

namespace {

class InputTest : public test_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        system_ = &engine_->add_system<InputSystem>(InputSystemDesc{.read_devices = false});
    }
    void send(const InputEvent& e) { system_->inject(e); }
    InputSystem* system_ = nullptr;
};

TEST_F(InputTest, KeyEdgesLastOneFrameAndHeldLastsUntilRelease) {
    send(KeyEvent{Key::space, true});
    frames(1);
    EXPECT_TRUE(input().key_pressed(Key::space));
    EXPECT_TRUE(input().key_held(Key::space));
    frames(1);
    EXPECT_FALSE(input().key_pressed(Key::space));
    EXPECT_TRUE(input().key_held(Key::space));
    send(KeyEvent{Key::space, false});
    frames(1);
    EXPECT_TRUE(input().key_released(Key::space));
    EXPECT_FALSE(input().key_held(Key::space));
    frames(1);
    EXPECT_FALSE(input().key_released(Key::space));
}

TEST_F(InputTest, TapWithinOneFrameIsPressedAndReleased) {
    send(KeyEvent{Key::g, true});
    send(KeyEvent{Key::g, false});
    frames(1);
    EXPECT_TRUE(input().key_pressed(Key::g));
    EXPECT_TRUE(input().key_released(Key::g));
    EXPECT_FALSE(input().key_held(Key::g));
}

struct AxisCase {
    const char* name;
    std::vector<InputEvent> events;
    float horizontal;
    float vertical;
};

TEST_F(InputTest, RawAxesFromKeysAndGamepad) {
    const std::vector<AxisCase> cases = {
        {"nothing", {}, 0, 0},
        {"right arrow", {KeyEvent{Key::right}}, 1, 0},
        {"a", {KeyEvent{Key::a}}, -1, 0},
        {"left and d cancel", {KeyEvent{Key::left}, KeyEvent{Key::d}}, 0, 0},
        {"w and down cancel", {KeyEvent{Key::w}, KeyEvent{Key::down}}, 0, 0},
        {"up arrow and s held... s", {KeyEvent{Key::s}}, 0, -1},
        {"stick inside dead zone", {GamepadAxisEvent{GamepadAxis::left_x, 0.15f}}, 0, 0},
        {"stick half right, up",
         {GamepadAxisEvent{GamepadAxis::left_x, 0.5f}, GamepadAxisEvent{GamepadAxis::left_y, 1}},
         0.5f,
         1},
        {"d-pad beats stick",
         {GamepadAxisEvent{GamepadAxis::left_x, 0.5f}, GamepadButtonEvent{GamepadButton::dpad_left}},
         -1,
         0},
        {"keys beat gamepad", {GamepadAxisEvent{GamepadAxis::left_x, -0.7f}, KeyEvent{Key::right}}, 1, 0},
    };
    for (const AxisCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (const InputEvent& e : c.events) send(e);
        frames(1);
        EXPECT_FLOAT_EQ(input().axis_raw("Horizontal"), c.horizontal);
        EXPECT_FLOAT_EQ(input().axis_raw("Vertical"), c.vertical);
        // Let everything go before the next case.
        for (int k = 0; k < kKeyCount; ++k) send(KeyEvent{Key(k), false});
        send(GamepadResetEvent{});
        frames(1);
    }
    EXPECT_EQ(input().axis_raw("Jump"), 0);
}

std::vector<TouchPhase> phases() {
    std::vector<TouchPhase> out;
    for (const Touch& t : input().touches()) out.push_back(t.phase);
    return out;
}

using P = TouchPhase;

TEST_F(InputTest, TouchPhasesFollowTheFingerFrameByFrame) {
    send(FingerEvent{77, FingerAction::down, {100, 100}});
    frames(1);
    EXPECT_EQ(phases(), std::vector<P>{P::began});
    frames(1);
    EXPECT_EQ(phases(), std::vector<P>{P::stationary});
    send(FingerEvent{77, FingerAction::move, {130, 90}});
    frames(1);
    EXPECT_EQ(phases(), std::vector<P>{P::moved});
    EXPECT_EQ(input().touches()[0].delta, (Vec2{30, -10}));
    EXPECT_EQ(input().touches()[0].position, (Vec2{130, 90}));
    frames(1);
    EXPECT_EQ(phases(), std::vector<P>{P::stationary});
    send(FingerEvent{77, FingerAction::up, {130, 90}});
    frames(1);
    EXPECT_EQ(phases(), std::vector<P>{P::ended});
    frames(1);
    EXPECT_TRUE(input().touches().empty());
}

TEST_F(InputTest, QuickTapShowsBeganThenEnded) {
    send(FingerEvent{5, FingerAction::down, {10, 10}});
    send(FingerEvent{5, FingerAction::move, {12, 10}});
    send(FingerEvent{5, FingerAction::up, {12, 10}});
    frames(1);
    EXPECT_EQ(phases(), std::vector<P>{P::began});
    frames(1);
    EXPECT_EQ(phases(), std::vector<P>{P::ended});
    EXPECT_EQ(input().touches()[0].position, (Vec2{12, 10}));
}

TEST_F(InputTest, FingerIdsAreSmallAndReusedAndCancelReleasesNothing) {
    send(FingerEvent{9001, FingerAction::down, {1, 1}});
    send(FingerEvent{42, FingerAction::down, {2, 2}});
    frames(1);
    ASSERT_EQ(input().touches().size(), 2u);
    EXPECT_EQ(input().touches()[0].finger_id, 0);
    EXPECT_EQ(input().touches()[1].finger_id, 1);
    send(FingerEvent{9001, FingerAction::up, {1, 1}});
    frames(2);
    send(FingerEvent{7, FingerAction::down, {3, 3}});
    frames(1);
    ASSERT_EQ(input().touches().size(), 2u);
    EXPECT_EQ(input().touches()[1].finger_id, 0);  // the freed id
    EXPECT_EQ(phases(), (std::vector<P>{P::stationary, P::began}));
    send(CancelTouchesEvent{});
    frames(1);
    EXPECT_EQ(phases(), (std::vector<P>{P::cancelled, P::cancelled}));
    frames(1);
    EXPECT_TRUE(input().touches().empty());
}

TEST_F(InputTest, MouseAsTouchAddsTheLeftButtonAsATouch) {
    send(MouseMoveEvent{{50, 60}});
    send(MouseButtonEvent{MouseButton::left, true});
    frames(1);
    EXPECT_TRUE(input().touches().empty());
    EXPECT_TRUE(input().mouse_pressed(MouseButton::left));
    EXPECT_EQ(input().mouse_position(), (Vec2{50, 60}));
    send(MouseButtonEvent{MouseButton::left, false});
    frames(1);

    system_->state().set_mouse_as_touch(true);
    send(MouseButtonEvent{MouseButton::left, true});
    frames(1);
    ASSERT_EQ(input().touches().size(), 1u);
    EXPECT_EQ(input().touches()[0].finger_id, kMouseTouchId);
    EXPECT_EQ(input().touches()[0].phase, P::began);
    send(MouseMoveEvent{{70, 60}});
    frames(1);
    EXPECT_EQ(phases(), std::vector<P>{P::moved});
    send(MouseButtonEvent{MouseButton::right, true});  // only the left button is a finger
    send(MouseButtonEvent{MouseButton::left, false});
    frames(1);
    EXPECT_EQ(phases(), std::vector<P>{P::ended});
}

TEST_F(InputTest, ReplayFileFeedsEventsFrameByFrameAndRoundTrips) {
    const std::string file =
        (std::filesystem::temp_directory_path() / "wobble_input_replay_test.json").string();
    Replay made;
    made.scene = "level001";
    made.frames[0] = {KeyEvent{Key::right, true}, FingerEvent{3, FingerAction::down, {5, 6}}};
    made.frames[2] = {KeyEvent{Key::right, false},
                      GamepadAxisEvent{GamepadAxis::left_y, -0.5f},
                      MouseButtonEvent{MouseButton::middle, true},
                      MouseMoveEvent{{1, 2}},
                      CancelTouchesEvent{},
                      FocusLostEvent{},
                      GamepadButtonEvent{GamepadButton::start, true},
                      GamepadResetEvent{}};
    made.steps = {1.0 / 60, 0.0171234567891234, 0.1};
    made.seed = 0xfedcba9876543210ULL;
    made.screen = ScreenSize{1920, 1080};
    made.mouse_as_touch = true;
    write_replay(made, file);
    Replay read = read_replay(file);
    EXPECT_EQ(read, made) << "steps keep every bit, so a replay repeats the recorded frames exactly";
    EXPECT_EQ(read.step(1, 1.0 / 60), 0.0171234567891234);
    EXPECT_EQ(read.step(3, 1.0 / 60), 1.0 / 60) << "frames beyond the steps last the fixed frame";
    EXPECT_THROW(write_replay(made, "/no/such/folder/replay.json"), std::runtime_error);

    system_->play(read);
    frames(1);
    EXPECT_TRUE(input().key_held(Key::right));
    EXPECT_EQ(input().touches().size(), 1u);
    frames(1);
    EXPECT_TRUE(input().key_held(Key::right));
    EXPECT_TRUE(system_->playing());
    frames(1);
    EXPECT_FALSE(input().key_held(Key::right));
    EXPECT_FALSE(system_->playing());
    std::filesystem::remove(file);
}

TEST_F(InputTest, RecordingGivesBackWhatWasApplied) {
    system_->start_recording("playground");
    frames(1);
    send(KeyEvent{Key::w, true});
    frames(2);
    engine_->run_frame(0.025);
    Replay r = system_->stop_recording();
    EXPECT_EQ(r.scene, "playground");
    EXPECT_EQ(r.steps, (std::vector<double>{1.0 / 60, 1.0 / 60, 1.0 / 60, 0.025}));
    ASSERT_EQ(r.frames.size(), 1u);
    EXPECT_EQ(r.frames.begin()->first, 1);
    EXPECT_EQ(r.frames.begin()->second, (std::vector<InputEvent>{KeyEvent{Key::w, true}}));
}

TEST_F(InputTest, BadReplayNamesFileAndWhatIsWrong) {
    const std::string file =
        (std::filesystem::temp_directory_path() / "wobble_bad_replay_test.json").string();
    const std::string right = R"({"frame": 0, "key": "right", "down": true})";
    struct Case {
        std::string text;
        std::vector<std::string> told;
    };
    const Case cases[] = {
        {R"({"events": [)" + right + R"(, {"frame": 1, "key": "hyper"}]})", {"event 1", "hyper"}},
        // A frame beyond an int must not wrap round to an early frame (2^32 + 30 would play at 30).
        {R"({"events": [{"frame": 4294967326, "key": "right", "down": true}]})", {"event 0", "\"frame\""}},
        {R"({"events": [{"frame": -1, "key": "right", "down": true}]})", {"event 0", "\"frame\""}},
        {R"({"events": [], "steps": [0.016, 0]})", {"step 1"}},
        {R"({"events": [], "screen": [1280]})", {"\"screen\""}},
        {R"({"events": [], "seed": -3})", {"\"seed\""}},
        {R"({"events": [], "step": [0.016]})", {"unknown key \"step\""}},
    };
    for (const Case& c : cases) {
        std::ofstream(file) << c.text;
        try {
            read_replay(file);
            ADD_FAILURE() << "expected a load error for " << c.text;
        } catch (const LoadError& e) {
            EXPECT_NE(std::string(e.what()).find(file), std::string::npos) << e.what();
            for (const std::string& part : c.told)
                EXPECT_NE(std::string(e.what()).find(part), std::string::npos) << e.what();
        }
    }
    std::filesystem::remove(file);
}

}  // namespace

TEST_F(InputTest, LookingAwayAndKeysOrGamepadLastOneFrame) {
    struct Case {
        const char* what;
        InputEvent event;
        bool focus_lost, keys_or_gamepad;
    };
    const Case cases[] = {
        {"focus lost", FocusLostEvent{}, true, false},
        {"a key", KeyEvent{Key::a, true}, false, true},
        {"a gamepad button", GamepadButtonEvent{GamepadButton::a, true}, false, true},
        {"a stick pushed", GamepadAxisEvent{GamepadAxis::left_x, -0.8f}, false, true},
        {"a stick resting", GamepadAxisEvent{GamepadAxis::left_y, 0.1f}, false, false},
        {"a finger", FingerEvent{1, FingerAction::down, {5, 5}}, false, false},
    };
    for (const Case& c : cases) {
        send(c.event);
        frames(1);
        EXPECT_EQ(input().focus_lost(), c.focus_lost) << c.what;
        EXPECT_EQ(input().keys_or_gamepad_used(), c.keys_or_gamepad) << c.what;
        frames(1);
        EXPECT_FALSE(input().focus_lost() || input().keys_or_gamepad_used()) << c.what << ", a frame later";
        send(KeyEvent{Key::a, false});
        send(GamepadResetEvent{});
        send(FingerEvent{1, FingerAction::up, {5, 5}});
        frames(1);
    }
}

TEST(SdlTranslation, EveryWayOfLookingAwayIsAFocusLoss) {
    const auto window_event = [](Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        return e;
    };
    SDL_Event background{};
    background.type = SDL_APP_WILLENTERBACKGROUND;
    for (const SDL_Event& e :
         {window_event(SDL_WINDOWEVENT_FOCUS_LOST), window_event(SDL_WINDOWEVENT_MINIMIZED),
          window_event(SDL_WINDOWEVENT_HIDDEN), background}) {
        std::vector<InputEvent> out;
        translate_sdl_event(e, out);
        EXPECT_NE(std::find(out.begin(), out.end(), InputEvent{FocusLostEvent{}}), out.end()) << e.type;
    }
    std::vector<InputEvent> shown;
    translate_sdl_event(window_event(SDL_WINDOWEVENT_SHOWN), shown);
    EXPECT_TRUE(shown.empty());
}

// A virtual SDL game controller drives the real device path: SDL events, translation, axes.
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/core/engine.hpp"
#include "engine/input/input_system.hpp"

using namespace engine;

namespace {

TEST(GamepadDevice, VirtualControllerStickAndDpadReachTheAxes) {
    Engine engine;
    auto& system = engine.add_system<InputSystem>();
    const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                 SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(device, 0) << SDL_GetError();
    engine.run_frame(1.0 / 60);  // the controller is announced and opened
    SDL_Joystick* joystick = SDL_JoystickOpen(device);
    ASSERT_NE(joystick, nullptr) << SDL_GetError();

    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, -32767);
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, -16384);  // SDL's y points down
    SDL_JoystickUpdate();
    engine.run_frame(1.0 / 60);
    EXPECT_FLOAT_EQ(system.state().axis_raw("Horizontal"), -1);
    EXPECT_NEAR(system.state().axis_raw("Vertical"), 0.5f, 0.01f);

    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, 0);
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 1);
    SDL_JoystickUpdate();
    engine.run_frame(1.0 / 60);
    EXPECT_FLOAT_EQ(system.state().axis_raw("Horizontal"), 1);
    EXPECT_TRUE(system.state().gamepad_pressed(GamepadButton::dpad_right));

    SDL_JoystickClose(joystick);
    SDL_JoystickDetachVirtual(device);
    engine.run_frame(1.0 / 60);
    EXPECT_FLOAT_EQ(system.state().axis_raw("Horizontal"), 0);
    EXPECT_FLOAT_EQ(system.state().axis_raw("Vertical"), 0);
}

}  // namespace

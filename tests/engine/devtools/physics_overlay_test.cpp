#include <gtest/gtest.h>

#include "engine/core/scene.hpp"
#include "engine/devtools/physics_overlay.hpp"
#include "engine/input/input_system.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/physics_debug_draw.hpp"
#include "engine/physics/physics_system.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/image.hpp"
#include "engine/render/painter.hpp"
#include "engine/render/render_device.hpp"
#include "engine/render/render_system.hpp"
#include "engine/ui/ui_system.hpp"
#include "support/engine_fixture.hpp"

using namespace engine;

namespace {

// A trigger left of the camera, a plain box right of it, drawn offscreen frame by frame.
class PhysicsOverlayTest : public test_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        input_ = &engine_->add_system<InputSystem>(InputSystemDesc{.read_devices = false});
        engine_->add_system<PhysicsSystem>();
        render_ = &engine_->add_system<RenderSystem>(std::make_unique<RenderDevice>(
            RenderDeviceDesc{.mode = RenderMode::offscreen, .width = 320, .height = 180}));
        engine_->add_system<UiSystem>();
        overlay_ = &engine_->add_system<PhysicsOverlay>(Key::f1);
        SceneObject& eye = scene().create_object("Main Camera");
        eye.transform().set_position(Vec3{0, 0, -10});
        eye.add_component<Camera>().set_orthographic_size(5);
        box("zone", {-3, 0}).set_trigger(true);
        box("wall", {3, 0});
    }
    BoxCollider& box(const std::string& name, Vec2 at) {
        SceneObject& o = scene().create_object(name);
        o.transform().set_position(at);
        auto& c = o.add_component<BoxCollider>();
        c.set_size({2, 2});
        return c;
    }
    void press_f1() {
        input_->inject(KeyEvent{Key::f1, true});
        frames(1);
        input_->inject(KeyEvent{Key::f1, false});
        frames(1);
    }
    // Pixels of exactly this colour in the left and the right half of the frame, above the legend.
    std::pair<int, int> count(Color colour) {
        const SDL_Color want = to_sdl_color(colour);
        auto image = render_->device().capture();
        std::pair<int, int> n{0, 0};
        for (int y = 0; y < image->height() - 40; ++y)
            for (int x = 0; x < image->width(); ++x) {
                const Rgba8 p = image->pixel(x, y);
                if (p.r == want.r && p.g == want.g && p.b == want.b)
                    ++(x < image->width() / 2 ? n.first : n.second);
            }
        return n;
    }

    InputSystem* input_ = nullptr;
    RenderSystem* render_ = nullptr;
    PhysicsOverlay* overlay_ = nullptr;
};

}  // namespace

TEST_F(PhysicsOverlayTest, F1ShowsTriggersAndCollidersInTheirColoursAndF1AgainHidesThem) {
    frames(1);
    EXPECT_EQ(count(PhysicsDebugColors::trigger), std::make_pair(0, 0));

    press_f1();
    ASSERT_TRUE(overlay_->shown());
    const auto trigger = count(PhysicsDebugColors::trigger);
    const auto solid = count(PhysicsDebugColors::static_body);
    EXPECT_GT(trigger.first, 100);  // the zone's outline, left
    EXPECT_EQ(trigger.second, 0);
    EXPECT_GT(solid.second, 100);  // the wall's outline, right
    EXPECT_EQ(solid.first, 0);

    press_f1();
    EXPECT_FALSE(overlay_->shown());
    EXPECT_EQ(count(PhysicsDebugColors::static_body), std::make_pair(0, 0));
}

/*
 * Fixture shared by the render tests: it names the sorting layers around each test and offers
 * helpers to open a device, place a camera and capture a picture. A test that draws calls open()
 * first, since the device and system start out null; tests of pure arithmetic or timing can skip
 * it.
 */
#pragma once
// A scene drawn by the software renderer into a small offscreen surface, with the sorting layers of
// the game's data and the art of the build.
#include <memory>

#include "engine/core/scene.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/image.hpp"
#include "engine/render/render_device.hpp"
#include "engine/render/render_system.hpp"
#include "engine/render/sorting_layers.hpp"
#include "support/engine_fixture.hpp"

namespace render_test {

class RenderTest : public test_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Listed from back to front: "pozadie" is drawn first and "poda" last.
        engine::SortingLayers::set_names({"pozadie", "Default", "poda"});
    }
    void TearDown() override {
        engine::SortingLayers::set_names({});
        EngineTest::TearDown();
    }
    void open(int width, int height) {
        engine::RenderDeviceDesc desc;
        desc.mode = engine::RenderMode::offscreen;
        desc.width = width;
        desc.height = height;
        device_ = std::make_unique<engine::RenderDevice>(desc);
        system_ = std::make_unique<engine::RenderSystem>(*device_);
    }
    engine::Camera& camera(const std::string& name, engine::Vec2 position, float size) {
        engine::SceneObject& o = scene().create_object(name);
        o.transform().set_position(engine::Vec3{position.x, position.y, -10});
        auto& c = o.add_component<engine::Camera>();
        c.set_orthographic_size(size);
        return c;
    }
    std::unique_ptr<engine::Image> draw() {
        // A time step of 0 keeps effects still, so repeated draws show the same moment.
        system_->draw_scene(scene(), 0);
        return device_->capture();
    }

    // Declared before the system that refers to it, so at destruction the system goes first.
    std::unique_ptr<engine::RenderDevice> device_;
    std::unique_ptr<engine::RenderSystem> system_;
};

}  // namespace render_test

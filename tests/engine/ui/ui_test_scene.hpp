#pragma once
// Helpers for interface tests: a screen of a given size, a canvas and elements built in code.
#include "engine/core/scene.hpp"
#include "engine/render/screen.hpp"
#include "engine/render/sorting_layers.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_image.hpp"
#include "support/engine_fixture.hpp"

namespace ui_test {

// A 1280 x 720 screen; canvases are renderers, whose sorting layers are read from the test data folder,
// so the table is dropped again afterwards.
class UiTest : public test_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Screen::set_size(1280, 720);
    }
    void TearDown() override {
        engine::Screen::set_size(1280, 720);
        EngineTest::TearDown();  // the scene's renderers may still look layers up as they go
        engine::SortingLayers::set_names({});
    }
};

struct ElementDesc {
    engine::Vec2 anchor_min{0.5f, 0.5f};
    engine::Vec2 anchor_max{0.5f, 0.5f};
    engine::Vec2 pivot{0.5f, 0.5f};
    engine::Vec2 position{};
    engine::Vec2 size{100, 100};
    bool image = true;
};

inline engine::SceneObject& make_canvas(engine::Scene& scene, const char* name = "Canvas",
                                        int sort_order = 0) {
    engine::SceneObject& o = scene.create_object(name);
    o.add_component<engine::Canvas>().set_sort_order(sort_order);
    o.add_component<engine::RectTransform>();
    return o;
}

inline engine::SceneObject& make_element(engine::Scene& scene, engine::SceneObject& parent, const char* name,
                                         const ElementDesc& d = {}) {
    engine::SceneObject& o = scene.create_object(name, &parent);
    auto& r = o.add_component<engine::RectTransform>();
    r.set_anchors(d.anchor_min, d.anchor_max);
    r.set_pivot(d.pivot);
    r.set_size_delta(d.size);
    r.set_anchored_position(d.position);
    if (d.image) o.add_component<engine::UiImage>();
    return o;
}

}  // namespace ui_test

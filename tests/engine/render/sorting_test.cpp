/*
 * Checks the order in which renderers are drawn and which of them a camera leaves out, by
 * recording names instead of comparing pixels. Each piece is a NamedRenderer that appends its
 * object's name to the shared list when the render system calls draw(). SetUp empties that list
 * and opens the device, and each test then draws once, because a second draw would append to the
 * same list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/type_builder.hpp"
#include "engine/render/draw_context.hpp"
#include "engine/render/renderer.hpp"
#include "render_test.hpp"

using namespace engine;
using render_test::RenderTest;

namespace {

std::vector<std::string> drawn;

// Draws nothing; notes its object's name when drawn.
class NamedRenderer : public Renderer {
  public:
    static TypeInfo describe() {
        return engine::describe<NamedRenderer>("NamedRenderer").inherit(type_of<Renderer>());
    }
    // The box around the position is what places a piece inside or outside a camera's view.
    WorldBounds bounds() const override {
        WorldBounds b;
        b.add(transform().position2());
        b.grow(0.5f);
        return b;
    }
    void draw(DrawContext&) const override { drawn.push_back(object().name()); }
};

}  // namespace

class SortingTest : public RenderTest {
  protected:
    void SetUp() override {
        RenderTest::SetUp();
        drawn.clear();
        // A square surface makes the view of a size 5 camera 10 by 10 units.
        open(64, 64);
    }
    NamedRenderer& piece(const std::string& name, const std::string& layer, int order, float z,
                         Vec2 at = {0, 0}) {
        SceneObject& o = scene().create_object(name);
        o.transform().set_position(Vec3{at.x, at.y, z});
        auto& r = o.add_component<NamedRenderer>();
        r.set_sorting_layer(layer);
        r.set_sorting_order(order);
        return r;
    }
};

TEST_F(SortingTest, SortingLayerThenOrderThenDepthThenCreation) {
    camera("cam", {0, 0}, 5);
    piece("front_layer", "poda", -100, 0);
    piece("order_high", "Default", 5, 0);
    piece("far", "Default", 0, 2);
    piece("near", "Default", 0, -1);
    piece("tie_first", "Default", 0, 0);
    piece("tie_second", "Default", 0, 0);
    piece("background", "pozadie", 100, -5);
    piece("unknown_layer", "no such layer", -1, 0);  // counts as "Default"
    draw();
    // The layer outweighs the rest: "background" comes first despite order 100, "front_layer" last
    // despite -100. Within "Default", order -1 precedes 0 and 5; at order 0, z runs from 2 down to
    // -1, and the tie at z = 0 keeps creation order.
    EXPECT_EQ(drawn, (std::vector<std::string>{"background", "unknown_layer", "far", "tie_first",
                                               "tie_second", "near", "order_high", "front_layer"}));
}

TEST_F(SortingTest, CamerasDrawByDepthAndOnlyTheLayersAndPlacesTheySee) {
    Camera& main = camera("main", {0, 0}, 5);
    main.set_depth(1);
    Camera& back = camera("back", {100, 0}, 5);
    back.set_depth(-1);
    back.set_culling_mask(Layers::mask({"pozadie"}));
    // The object's layer, which the culling mask tests, is separate from the sorting layer
    // "Default" given to piece().
    piece("hill", "Default", 0, 0, {100, 0}).object().set_layer(Layers::index("pozadie"));
    piece("coin", "Default", 0, 0);
    piece("hidden", "Default", 0, 0).object().set_layer(Layers::index("neviditelna_hladina"));
    // Beyond the main view, which ends at x = 5, and short of the back one, which starts at 95.
    piece("far_away", "Default", 0, 0, {30, 0});
    piece("switched_off", "Default", 0, 0).set_enabled(false);
    SceneObject& inactive = piece("inactive", "Default", 0, 0).object();
    inactive.set_active(false);
    draw();
    // The main camera sees every layer but the hidden one, so the hill (off its view) is not drawn twice.
    EXPECT_EQ(drawn, (std::vector<std::string>{"hill", "coin"}));
    EXPECT_EQ(system_->stats().cameras, 2);
}

/*
 * Checks that anchors, pivots, offsets and canvas scale put UI rectangles at the expected screen
 * pixels. Most tests build a small tree under one canvas, run the layout pass and compare the
 * result with corners worked out by hand. A resize or a new size delta needs that pass before it
 * shows, while a moved transform and a written anchored position agree with each other at once.
 * The last test builds its tree from JSON and relies on the loader to lay it out.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>

#include "engine/core/scene_loader.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/ui/ui_system.hpp"
#include "ui_test_scene.hpp"

using namespace engine;
using ui_test::ElementDesc;

namespace {

class RectLayoutTest : public ui_test::UiTest {
  protected:
    // The element's rect corners in screen pixels (origin bottom-left).
    static std::pair<Vec2, Vec2> screen_rect(SceneObject& o) {
        // rect() is relative to the element's own origin, so its corners go through the transform,
        // which brings in the parents and the canvas scale: at scale 2 a 200 x 50 element measures
        // 400 x 100 here.
        const UiRect r = o.get_component<RectTransform>()->rect();
        return {o.transform().transform_point(r.min), o.transform().transform_point(r.max())};
    }
};

TEST_F(RectLayoutTest, ElementsFollowTheScreenAtTwoWindowSizes) {
    SceneObject& canvas = ui_test::make_canvas(scene());
    // Pinned to the top-left corner, 20 units in; a full-width bar at the bottom; a centred box.
    SceneObject& corner =
        ui_test::make_element(scene(), canvas, "corner", {{0, 1}, {0, 1}, {0, 1}, {20, -20}, {200, 50}});
    // The anchors span the full width, so the x of the size is added to the parent's: 1280 - 40 =
    // 1240 units, centred by the 0.5 pivot, runs from 20 to 1260.
    SceneObject& bar =
        ui_test::make_element(scene(), canvas, "bar", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {-40, 80}});
    SceneObject& box = ui_test::make_element(scene(), canvas, "box",
                                             {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 100}});

    struct Case {
        int width, height;
        float scale;
        std::pair<Vec2, Vec2> corner, bar, box;
    };
    const Case cases[] = {
        // The reference size: canvas units are pixels.
        {1280, 720, 1, {{20, 650}, {220, 700}}, {{20, 10}, {1260, 90}}, {{490, 310}, {790, 410}}},
        // Twice the reference: everything doubles.
        {2560, 1440, 2, {{40, 1300}, {440, 1400}}, {{40, 20}, {2520, 180}}, {{980, 620}, {1580, 820}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        Screen::set_size(c.width, c.height);
        UiSystem::layout(scene());
        EXPECT_FLOAT_EQ(canvas.get_component<Canvas>()->scale(), c.scale);
        EXPECT_EQ(screen_rect(corner), c.corner);
        EXPECT_EQ(screen_rect(bar), c.bar);
        EXPECT_EQ(screen_rect(box), c.box);
    }
}

TEST_F(RectLayoutTest, WiderScreenKeepsHeightAndWidthInBalance) {
    SceneObject& canvas = ui_test::make_canvas(scene());
    Screen::set_size(2560, 720);  // twice as wide, as tall
    UiSystem::layout(scene());
    const Canvas& c = *canvas.get_component<Canvas>();
    // Width asks for 2560 / 1280 = 2 and height for 720 / 720 = 1; the scale is their geometric
    // mean, sqrt(2 * 1). The canvas then measures about 1810 x 509 units.
    EXPECT_NEAR(c.scale(), std::sqrt(2.0f), 1e-5f);
    EXPECT_NEAR(c.size().x * c.scale(), 2560, 1e-3f);
    EXPECT_NEAR(c.size().y * c.scale(), 720, 1e-3f);
}

TEST_F(RectLayoutTest, FittingTheReferenceShowsAllOfItOnEveryShape) {
    SceneObject& canvas = ui_test::make_canvas(scene());
    Canvas& c = *canvas.get_component<Canvas>();
    c.set_fit_reference(true);
    struct Case {
        const char* what;
        int width, height;
        float scale;
        Vec2 size;
    };
    // The smaller ratio wins: 2520 / 1280 is about 1.97 but 1080 / 720 is 1.5, so the canvas
    // widens to 2520 / 1.5 = 1680 units. At 4:3 the width wins with 0.8 and the spare room goes
    // into height, 768 / 0.8 = 960.
    for (const Case& k :
         {Case{"21:9", 2520, 1080, 1.5f, {1680, 720}}, Case{"4:3", 1024, 768, 0.8f, {1280, 960}},
          Case{"the reference", 1280, 720, 1, {1280, 720}}}) {
        Screen::set_size(k.width, k.height);
        UiSystem::layout(scene());
        EXPECT_FLOAT_EQ(c.scale(), k.scale) << k.what;
        EXPECT_NEAR((c.size() - k.size).length(), 0, 1e-3f) << k.what;
    }
}

TEST_F(RectLayoutTest, NestedStretchAndTransformMovesBecomeAnchoredMoves) {
    SceneObject& canvas = ui_test::make_canvas(scene());
    SceneObject& panel = ui_test::make_element(scene(), canvas, "panel",
                                               {{0.25f, 0}, {0.75f, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    SceneObject& child =
        ui_test::make_element(scene(), panel, "child", {{1, 1}, {1, 1}, {1, 1}, {-10, -10}, {50, 50}});
    UiSystem::layout(scene());
    RectTransform& panel_rect = *panel.get_component<RectTransform>();
    // The anchors cut out x from 320 to 960 at full height, and a zero size delta adds nothing to
    // that. The child's top-right corner then sits 10 units in from (960, 720).
    EXPECT_EQ(panel_rect.size(), (Vec2{640, 720}));
    EXPECT_EQ(screen_rect(child).second, (Vec2{950, 710}));

    // A drag moves the transform itself; the anchored position takes the move in and keeps it.
    RectTransform& child_rect = *child.get_component<RectTransform>();
    child.transform().set_position(child.transform().position2() + Vec2{-100, -5});
    EXPECT_EQ(child_rect.anchored_position(), (Vec2{-110, -15}));
    UiSystem::layout(scene());
    EXPECT_EQ(screen_rect(child).second, (Vec2{850, 705}));

    // Tweens write the anchored position through its interface.
    AnchoredPositionTarget& target = child_rect;
    target.set_anchored_position({0, 0});
    // No layout pass runs in between: writing the anchored position moves the transform at once.
    EXPECT_EQ(screen_rect(child).second, (Vec2{960, 720}));
}

// Layout passes touch only what changed; whatever changed is in place after the next one.
TEST_F(RectLayoutTest, ChangesReachTheLayoutAtTheNextPassAndHiddenCanvasesCatchUpWhenShown) {
    SceneObject& canvas = ui_test::make_canvas(scene());
    // Centred on the canvas, the panel spans x 440 to 840, so its right half starts at 640.
    // Growing to 800 widens it evenly to 240 and 1040 and leaves that edge in place.
    SceneObject& panel = ui_test::make_element(scene(), canvas, "panel", {.size = {400, 200}});
    // Stretched over the panel's right half: follows the panel's size.
    SceneObject& half =
        ui_test::make_element(scene(), panel, "half", {{0.5f, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    UiSystem::layout(scene());
    EXPECT_EQ(screen_rect(half), (std::pair<Vec2, Vec2>{{640, 260}, {840, 460}}));

    // The panel grows: its child is laid out again in the next pass.
    panel.get_component<RectTransform>()->set_size_delta({800, 200});
    UiSystem::layout(scene());
    EXPECT_EQ(screen_rect(half), (std::pair<Vec2, Vec2>{{640, 260}, {1040, 460}}));

    // A hand move and a new parent, made while the canvas is hidden, show once it is shown.
    SceneObject& other =
        ui_test::make_element(scene(), canvas, "other", {.position = {-300, 0}, .size = {100, 100}});
    canvas.set_active(false);
    half.transform().set_local_position(half.transform().local_position().xy() + Vec2{0, 50});
    SceneObject& moved = ui_test::make_element(scene(), panel, "moved", {.size = {50, 50}});
    // The anchored offset is kept, not the place on screen, so the box ends up centred on its new
    // parent at (340, 360).
    moved.transform().set_parent(&other.transform(), false);
    // This pass runs while the canvas is hidden and must not lose the pending changes, which the
    // pass after showing it has to apply.
    UiSystem::layout(scene());
    canvas.set_active(true);
    UiSystem::layout(scene());
    EXPECT_EQ(screen_rect(half), (std::pair<Vec2, Vec2>{{640, 310}, {1040, 510}}));
    EXPECT_EQ(screen_rect(moved), (std::pair<Vec2, Vec2>{{315, 335}, {365, 385}}));

    // The screen changes size: everything follows.
    Screen::set_size(2560, 1440);
    UiSystem::layout(scene());
    EXPECT_EQ(screen_rect(half), (std::pair<Vec2, Vec2>{{1280, 620}, {2080, 1020}}));
}

TEST_F(RectLayoutTest, CanvasInsideACanvasIsAnOrdinaryElement) {
    SceneObject& canvas = ui_test::make_canvas(scene());
    SceneObject& inner =
        ui_test::make_element(scene(), canvas, "inner", {.position = {100, 0}, .size = {200, 100}});
    inner.add_component<Canvas>().set_sort_order(9);
    UiSystem::layout(scene());
    // Sort order 9 has no effect here: a canvas below another is left out of the drawing list and
    // is placed by its own rect, centred at (640 + 100, 360).
    EXPECT_EQ(canvases_in_drawing_order(scene()), std::vector<Canvas*>{canvas.get_component<Canvas>()});
    EXPECT_EQ(screen_rect(inner), (std::pair<Vec2, Vec2>{{640, 310}, {840, 410}}));
}

TEST_F(RectLayoutTest, SceneDataLaysOutOnCreate) {
    nlohmann::json doc = R"({"name": "ui", "objects": [
        {"name": "Canvas", "components": [{"type": "Canvas", "sort_order": 2}],
         "children": [{"name": "level_txt", "components": [
            {"type": "RectTransform", "anchor_min": [0, 1], "anchor_max": [0, 1], "pivot": [0, 1],
             "anchored_position": [10, 290], "size_delta": [300, 60]},
            {"type": "Label", "text": "level 7", "font_size": 40, "alignment": "upper_left"}]}]}]})"_json;
    auto loaded = SceneLoader(TypeRegistry::global()).load_json(doc, "ui.json");
    SceneObject* label = loaded->find_path("Canvas/level_txt");
    ASSERT_NE(label, nullptr);
    // Loading has already run the layout. Local positions count from the canvas centre, so the
    // top-left anchor (-640, 360) plus (10, 290) gives (-630, 650).
    EXPECT_EQ(label->transform().local_position().xy(), (Vec2{-630, 650}));
    EXPECT_EQ(label->get_component<RectTransform>()->anchored_position(), (Vec2{10, 290}));

    // Component 1 is the Label. An unknown alignment name fails the whole load instead of falling
    // back to a default.
    doc["objects"][0]["children"][0]["components"][1]["alignment"] = "centre";
    EXPECT_THROW(SceneLoader(TypeRegistry::global()).load_json(doc, "ui.json"), LoadError);
}

}  // namespace

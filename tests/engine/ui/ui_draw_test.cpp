// Drawing on SDL's software renderer into an offscreen surface, read back pixel by pixel.
#include <gtest/gtest.h>

#include "engine/core/type_builder.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/painter.hpp"
#include "engine/render/render_device.hpp"
#include "engine/render/render_system.hpp"
#include "engine/render/sprite_library.hpp"
#include "engine/ui/gui.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/pointer_image.hpp"
#include "engine/ui/ui_system.hpp"
#include "ui_test_scene.hpp"

using namespace engine;
using ui_test::ElementDesc;

namespace {

// Gives each test a 640 x 360 offscreen device, a painter on it and a canvas. The base set-up runs
// first because the canvas goes into its scene, and the painter is dropped before the device it
// draws on. Most tests add elements to the canvas, call draw() and read pixels of the returned
// image, whose origin is top-left.
class UiDrawTest : public ui_test::UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        device_ = std::make_unique<RenderDevice>(
            RenderDeviceDesc{.mode = RenderMode::offscreen, .width = 640, .height = 360});
        painter_ = std::make_unique<Painter>(*device_);
        Screen::set_size(640, 360);  // half the reference: one canvas unit is half a pixel
        canvas_ = &ui_test::make_canvas(scene());
    }
    void TearDown() override {
        painter_.reset();
        device_.reset();
        UiTest::TearDown();
    }
    std::unique_ptr<Image> draw() {
        // The order matters: clear, so that nothing of an earlier frame is counted; lay out, so
        // that new or changed elements are in place; draw; then flush, so that the painter's work
        // has reached the device when the image is read.
        painter_->fill({0, 0, 0, 1});
        UiSystem::layout(scene());
        UiSystem::draw(scene(), *painter_);
        painter_->flush();
        return device_->capture();
    }
    // Pixels in a box (output pixels, origin top-left) that are not black.
    static int lit(const Image& image, int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const Rgba8 p = image.pixel(x, y);
                // Or-ing gives at least the largest channel, so a pixel with a channel above 40
                // counts in whatever colour, while very faint ones drop out. The box is half-open:
                // x1 and y1 lie outside.
                n += (p.r | p.g | p.b) > 40;
            }
        return n;
    }

    std::unique_ptr<RenderDevice> device_;
    std::unique_ptr<Painter> painter_;
    SceneObject* canvas_ = nullptr;
};

TEST_F(UiDrawTest, PlainImageCoversItsRectInItsColour) {
    SceneObject& box = ui_test::make_element(scene(), *canvas_, "box",
                                             ElementDesc{.position = {-200, 0}, .size = {200, 100}});
    box.get_component<UiImage>()->set_color({1, 0, 0, 1});
    const auto frame = draw();
    // 200 x 100 units at 0.5 px each, centred 100 px left of the middle.
    EXPECT_EQ(frame->pixel(220, 180), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(lit(*frame, 170, 155, 270, 205), 100 * 50);
    EXPECT_EQ(lit(*frame, 0, 0, 640, 360), 100 * 50);
}

TEST_F(UiDrawTest, AStretchedFillCoversEveryPixelOfAScreenScaledByAFraction) {
    // 1024 x 768 shows the whole 1280 x 720 reference at 0.8: the fill's right edge is 1280 * 0.8.
    painter_.reset();
    // The old painter has to be gone before this assignment destroys the device it draws on; the
    // new one is then built on the new device.
    device_ = std::make_unique<RenderDevice>(
        RenderDeviceDesc{.mode = RenderMode::offscreen, .width = 1024, .height = 768});
    painter_ = std::make_unique<Painter>(*device_);
    Screen::set_size(1024, 768);
    canvas_->get_component<Canvas>()->set_fit_reference(true);
    ui_test::make_element(scene(), *canvas_, "dim",
                          ElementDesc{.anchor_min = {0, 0}, .anchor_max = {1, 1}, .size = {0, 0}});
    const auto frame = draw();
    // The count is exact: a right edge rounded to a shade below 1024 could leave one column black
    // and miss by 768.
    EXPECT_EQ(lit(*frame, 0, 0, 1024, 768), 1024 * 768);
}

TEST_F(UiDrawTest, FillAmountCutsTheImage) {
    struct Case {
        FillMethod method;
        int origin;
        float amount;
        int left, right, top, bottom;  // lit pixels in each half of a 100 x 100 px image
    };
    // Origin 0 fills from the left or the bottom and origin 1 from the right, so 0.25 from the
    // right lights 25 columns of 100, or 2500 pixels. Method none ignores the amount.
    const Case cases[] = {
        {FillMethod::horizontal, 0, 0.5f, 5000, 0, 2500, 2500},
        {FillMethod::horizontal, 1, 0.25f, 0, 2500, 1250, 1250},
        {FillMethod::vertical, 0, 0.5f, 2500, 2500, 0, 5000},
        {FillMethod::radial, 2, 0.5f, 0, 5000, 2500, 2500},  // from the top, clockwise: the right half
        {FillMethod::none, 0, 0.1f, 5000, 5000, 5000, 5000},
    };
    SceneObject& gauge = ui_test::make_element(scene(), *canvas_, "bar", ElementDesc{.size = {200, 200}});
    UiImage& image = *gauge.get_component<UiImage>();
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.method) * 10 + c.origin);
        image.set_fill_method(c.method);
        image.set_fill_origin(c.origin);
        image.set_fill_amount(c.amount);
        const auto frame = draw();
        // The tolerance of 110 lets one row or column of 100 pixels fall on the other side of a
        // cut.
        EXPECT_NEAR(lit(*frame, 270, 130, 320, 230), c.left, 110);
        EXPECT_NEAR(lit(*frame, 320, 130, 370, 230), c.right, 110);
        EXPECT_NEAR(lit(*frame, 270, 130, 370, 180), c.top, 110);
        EXPECT_NEAR(lit(*frame, 270, 180, 370, 230), c.bottom, 110);
    }
}

TEST_F(UiDrawTest, LabelDrawsTextAndInlineSpritesAndHidesWhenTransparent) {
    SceneObject& o = ui_test::make_element(
        scene(), *canvas_, "score_txt", ElementDesc{.position = {0, 0}, .size = {600, 100}, .image = false});
    Label& label = o.add_component<Label>();
    // 80 units are 40 px at this scale, and the left alignment starts the text at x 170, which
    // fixes where the coin and the digits are looked for.
    label.set_font_size(80);
    label.set_alignment(TextAlignment::middle_left);
    label.set_text("<sprite=1>12");
    auto frame = draw();
    // The label spans x 170..470 and y 155..205; the coin comes first, then the digits.
    const int coin = lit(*frame, 170, 155, 195, 205);
    const int digits = lit(*frame, 200, 155, 260, 205);
    EXPECT_GT(coin, 200);
    EXPECT_GT(digits, 100);
    EXPECT_EQ(lit(*frame, 300, 155, 470, 205), 0);
    const Rgba8 gold = frame->pixel(183, 180);
    EXPECT_GT(gold.r, gold.b + 60) << "the coin is gold";

    label.set_text("<color=red>12</color>");
    frame = draw();
    // High red with low green picks out solid red strokes; white text and dim edge pixels don't
    // pass.
    int red = 0;
    for (int y = 155; y < 205; ++y)
        for (int x = 170; x < 240; ++x) red += frame->pixel(x, y).r > 150 && frame->pixel(x, y).g < 60;
    EXPECT_GT(red, 100);

    label.set_alpha(0);
    EXPECT_EQ(lit(*draw(), 0, 0, 640, 360), 0);
}

TEST_F(UiDrawTest, GuiBoxAndLabelDrawAtTheirRectAndMeasure) {
    painter_->fill({0, 0, 0, 1});
    GuiStyle style = GuiStyle::label();
    style.font_size = 28;
    const Vec2 size = style.calc_size("level 3\n60 FPS");
    EXPECT_GT(size.y, 2 * 28 * 0.9f);
    EXPECT_GT(size.x, 60);
    gui::label({10, 10, size.x, size.y}, "level 3\n60 FPS", style);  // outside on_gui: nothing
    // Calls draw through the painter given here until end(), in output pixels with the origin at
    // the top-left.
    gui::begin(*painter_);
    gui::label({10, 10, size.x, size.y}, "level 3\n60 FPS", style);
    gui::box({400, 200, 100, 50}, "");
    gui::end();
    painter_->flush();
    const auto frame = device_->capture();
    EXPECT_GT(lit(*frame, 10, 10, 10 + int(size.x), 10 + int(size.y)), 200);
    // From 2 px past the label's right edge up to 390, short of the box at 400, nothing may be
    // lit.
    EXPECT_EQ(lit(*frame, int(size.x) + 12, 0, 390, 360), 0);
    const Rgba8 panel = frame->pixel(450, 225);
    EXPECT_GT(int(panel.r) + panel.g + panel.b, 0);
}

TEST_F(UiDrawTest, SlicedImageKeepsItsCornersAtTheirSize) {
    // The "button" sprite is 256 x 96 with 28 px ends; at 0.5 px per unit an end is 14 px wide.
    const auto left_end = [&](float width, bool sliced) {
        // Draws one button against the left edge, 48 px high from y 156, and returns its first 14
        // columns.
        SceneObject& o = ui_test::make_element(
            scene(), *canvas_, "button",
            ElementDesc{
                .anchor_min = {0, 0.5f}, .anchor_max = {0, 0.5f}, .pivot = {0, 0.5f}, .size = {width, 96}});
        UiImage& image = *o.get_component<UiImage>();
        image.set_sprite_name("button");
        if (sliced) image.set_border({28, 24, 28, 24});
        const auto frame = draw();
        // Destroying and flushing takes the button out before the next call adds its own in the
        // same place; the frame is already captured.
        scene().destroy(o);
        scene().flush_destroyed();
        std::vector<Rgba8> pixels;
        for (int y = 156; y < 204; ++y)
            for (int x = 0; x < 14; ++x) pixels.push_back(frame->pixel(x, y));
        return pixels;
    };
    const auto natural = left_end(256, false);
    // At 1000 units the image is 500 px wide. With borders the ends stay 14 px and match the
    // natural ones pixel for pixel; without them an end stretches to about 55 px.
    EXPECT_EQ(left_end(1000, true), natural);
    EXPECT_NE(left_end(1000, false), natural);
}

TEST_F(UiDrawTest, SoftwarePointerImageDrawsAtTheMouseUntilRestored) {
    const Sprite& hand = SpriteLibrary::global().require("coin");
    PointerImage::show(hand, {32, 32}, PointerImageMode::software);
    EXPECT_EQ(PointerImage::sprite(), &hand);
    EXPECT_FALSE(PointerImage::in_hardware());
    painter_->fill({0, 0, 0, 1});
    // The position counts from the bottom, 360 - 260 = 100, and taking off the hot spot of 32 puts
    // the coin at 68 to 132 both ways.
    PointerImage::draw_software(*painter_, {100, 260});  // 100 px from the top
    painter_->flush();
    auto frame = device_->capture();
    EXPECT_GT(lit(*frame, 68, 68, 132, 132), 1500);  // the 64 px coin centred on its hot spot
    EXPECT_EQ(lit(*frame, 140, 0, 640, 360), 0);

    // The shown pointer is held statically, outside the fixture, so it would otherwise carry over
    // into whatever runs next.
    PointerImage::restore();
    EXPECT_EQ(PointerImage::sprite(), nullptr);
    painter_->fill({0, 0, 0, 1});
    PointerImage::draw_software(*painter_, {100, 260});
    painter_->flush();
    EXPECT_EQ(lit(*device_->capture(), 0, 0, 640, 360), 0);
}

// Draws a GUI box over the middle of the screen.
class MiddleBox : public Behaviour {
  public:
    static TypeInfo describe() { return engine::describe<MiddleBox>("MiddleBox"); }
    // There is no begin() or end() here: the frame has GUI drawing open when it makes this call.
    void on_gui() override {
        GuiStyle style = GuiStyle::box();
        style.background = {0, 1, 0, 1};
        gui::box({300, 160, 40, 40}, "", style);
    }
};

TEST_F(UiDrawTest, FrameDrawsCanvasesThenTheGuiOnTop) {
    // This system has a device of its own, apart from device_, so the frame is read back from the
    // renderer.
    auto& renderer = engine_->add_system<RenderSystem>(std::make_unique<RenderDevice>(
        RenderDeviceDesc{.mode = RenderMode::offscreen, .width = 640, .height = 360}));
    engine_->add_system<UiSystem>();
    ui_test::make_element(scene(), *canvas_, "cover", ElementDesc{.size = {400, 400}})
        .get_component<UiImage>()
        ->set_color({1, 0, 0, 1});
    scene().create_object("gui").add_component<MiddleBox>();
    frames(1);
    const auto frame = renderer.device().capture();
    EXPECT_EQ(frame->pixel(320, 180), (Rgba8{0, 255, 0, 255}));  // the GUI box
    // 400 units are 200 px, so the image covers x 220 to 420 and y 80 to 280; this point lies in
    // it but left of the GUI box, which starts at 300.
    EXPECT_EQ(frame->pixel(250, 180), (Rgba8{255, 0, 0, 255}));  // the canvas image around it
    EXPECT_EQ(frame->pixel(50, 50), (Rgba8{0, 0, 0, 255}));      // no camera: black
}

TEST_F(UiDrawTest, CameraCanvasStandsInTheWorldBeforeItsCamera) {
    SceneObject& eye = scene().create_object("main_camera");
    eye.transform().set_position(Vec2{10, 5});
    // This is half the visible height, so 7.2 world units fill 360 px: 50 px to a world unit, and
    // 0.01 world units to a canvas unit.
    eye.add_component<Camera>().set_orthographic_size(3.6f);
    Canvas& canvas = *canvas_->get_component<Canvas>();
    canvas.set_mode(CanvasMode::camera);
    SceneObject& box = ui_test::make_element(scene(), *canvas_, "box",
                                             ElementDesc{.position = {-200, 0}, .size = {200, 100}});
    box.get_component<UiImage>()->set_color({1, 0, 0, 1});
    UiSystem::layout(scene());
    // 720 canvas units span the camera's 7.2 world units: the box's centre is 2 units left of the eye.
    EXPECT_NEAR(box.transform().position().x, 8, 1e-4f);
    EXPECT_NEAR(box.transform().position().y, 5, 1e-4f);
    // The box spans x 170 to 270 px, so 220 hits it; the middle of the screen holds just the
    // canvas, which isn't a hit itself.
    EXPECT_EQ(UiSystem::hit(scene(), {220, 180}), &box);
    EXPECT_EQ(UiSystem::hit(scene(), {320, 180}), nullptr);

    // The camera draws it; the overlay pass does not draw it again.
    RenderSystem renderer(*device_);
    renderer.draw_scene(scene(), 0);
    UiSystem::draw(scene(), renderer.painter());
    renderer.painter().flush();
    const auto frame = device_->capture();
    EXPECT_EQ(frame->pixel(220, 180), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(lit(*frame, 170, 155, 270, 205), 100 * 50);
}

}  // namespace

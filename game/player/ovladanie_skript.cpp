/*
 * Turns touches into four shared direction flags and keeps the buttons laid out on the screen.
 * Each frame first decides whether the faces show, then lays out the buttons, feeds the touches
 * through a physics query into the press and release rules, and last checks whether the level is
 * over. A second layout after the frame picks up the camera's final state and the new presses. The
 * flags are static and outlive the object, so they are cleared both when a level's instance starts
 * and when it switches itself off.
 */
#include "game/player/ovladanie_skript.hpp"

#include <string>

#include "engine/core/layers.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/scene_needs.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/input/input_system.hpp"
#include "engine/physics/circle_collider.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/screen.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/level/_game.hpp"
#include "game/player/comfort_settings.hpp"
#include "game/player/touch_layout.hpp"

namespace game {

bool ovladanie_skript::left = false;
bool ovladanie_skript::right = false;
bool ovladanie_skript::up = false;
bool ovladanie_skript::down = false;
bool ovladanie_skript::buttons_shown = true;

namespace {

// The order must match held in LayoutInputs and centres in lay_out_buttons, since all are read
// with the same index.
constexpr const char* kButtonNames[] = {"left_btn", "right_btn", "up_btn", "down_btn"};
constexpr float kHeldFaceScale = 0.9f;
constexpr float kRestingAlpha = 0.55f;
constexpr float kHeldAlpha = 0.9f;

}  // namespace

engine::TypeInfo ovladanie_skript::describe() {
    return engine::describe<ovladanie_skript>("ovladanie_skript")
        .operation("resetuj_buttons", &ovladanie_skript::resetuj_buttons)
        .operation("cekuj_vypnutie", &ovladanie_skript::cekuj_vypnutie)
        .class_field("left", &left)
        .class_field("right", &right)
        .class_field("up", &up)
        .class_field("down", &down)
        .class_field("buttons_shown", &buttons_shown)
        .reset_class_state(&ovladanie_skript::reset_class_state);
}

// Unlike resetuj_buttons, this also brings the faces back, so buttons_shown survives a change of
// level but not a reset of the class state.
void ovladanie_skript::reset_class_state() {
    left = right = up = down = false;
    buttons_shown = true;
}

void ovladanie_skript::resetuj_buttons() {
    left = right = up = down = false;
}

void ovladanie_skript::find_parts(engine::SceneNeeds& needs) {
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        Button& b = buttons_[i];
        b.object = needs.child(&object(), kButtonNames[i]);
        b.hit = needs.component<engine::CircleCollider>(b.object.get());
        b.face = needs.child_with<engine::SpriteRenderer>(b.object.get(), "face");
    }
}

void ovladanie_skript::on_first_active() {
    resetuj_buttons();
    engine::SceneNeeds needs(*this);
    find_parts(needs);
    // Stays false when a part is missing, which turns lay_out_buttons into a no-op.
    laid_out_ = needs.met();
    lay_out_buttons();
}

void ovladanie_skript::on_frame() {
    const engine::Input& in = engine::input();
    // Checked before the touches, so a finger that lands in the same frame as a key press wins and
    // the faces stay visible. A mouse press does not bring them back.
    if (in.keys_or_gamepad_used()) buttons_shown = false;
    for (const engine::Touch& touch : in.touches())
        if (touch.phase == engine::TouchPhase::began && touch.finger_id != engine::kMouseTouchId)
            buttons_shown = true;
    // Placed for this very screen and camera before any touch is looked up, and the physics told at
    // once, so a touch finds a button exactly where it was drawn, even between physics steps.
    lay_out_buttons();
    for (const Button& b : buttons_)
        if (b.hit) b.hit->sync_now();
    for (const engine::Touch& touch : in.touches())
        HandleTouch(touch.finger_id, engine::Vec3{touch.position.x, touch.position.y, 0}, touch.phase);
    // Runs after the touches, so a press made in the frame the level ends is cleared too.
    cekuj_vypnutie();
}

void ovladanie_skript::after_frame() {
    // The camera has moved and zoomed for this frame: the drawing follows.
    lay_out_buttons();
}

void ovladanie_skript::lay_out_buttons() {
    if (!laid_out_) return;
    const engine::Camera* camera = engine::Camera::main(scene());
    if (!camera) return;
    const engine::IntRect view = camera->pixel_rect();
    // The height is a divisor further down; a view without height keeps the previous layout.
    if (view.h <= 0) return;
    const LayoutInputs inputs{view.x,
                              view.y,
                              view.w,
                              view.h,
                              engine::Screen::pixels_per_inch(),
                              camera->orthographic_size(),
                              comfort::is_on(comfort::kLargeButtonsKey),
                              comfort::is_on(comfort::kLeftHandedKey),
                              {left, right, up, down}};
    // Must come before the early return: buttons_shown is not part of LayoutInputs, so a change to
    // it alone would otherwise never reach the faces.
    show_faces();
    // The buttons ride along under the camera, so only a new screen, zoom, choice or press moves them.
    if (inputs == last_layout_) return;
    last_layout_ = inputs;
    const TouchLayout layout = touch_layout(engine::Vec2{float(view.w), float(view.h)},
                                            inputs.pixels_per_inch, {inputs.large, inputs.left_handed});
    // orthographic_size is half the visible height in world units: size 5 on a view 1000 pixels
    // high gives 2 * 5 / 1000 = 0.01 units per pixel.
    const float world_per_pixel = 2 * inputs.orthographic_size / float(view.h);
    const engine::Vec2 centres[] = {layout.left, layout.right, layout.up, layout.down};
    const engine::Vec2 parent_scale = transform().lossy_scale();
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        Button& b = buttons_[i];
        // The collider's radius divides below, so a button without a positive one is left where it
        // is, as is one with a missing part.
        if (!b.object || !b.hit || !b.face || b.hit->radius() <= 0) continue;
        // The layout is worked out from the view's size alone, so the view's own corner is added
        // to get screen pixels.
        const engine::Vec2 at = centres[i] + engine::Vec2{float(view.x), float(view.y)};
        engine::Transform& t = b.object->transform();
        const engine::Vec3 world = camera->screen_to_world(engine::Vec3{at.x, at.y, 0});
        const engine::Vec2 local = transform().inverse_transform_point(world.xy());
        // Keeps the button's own depth; just x and y follow the screen.
        t.set_local_position(engine::Vec3{local.x, local.y, t.local_position().z});
        // World scale that gives the collider its wanted radius: 80 pixels at 0.01 units each is
        // 0.8, and over a collider radius of 0.5 that makes 1.6.
        const float scale = layout.hit_radius * world_per_pixel / b.hit->radius();
        // Dividing by the parent's scale cancels it: under a parent scaled by 2 the local scale is
        // 0.8, and the world scale is still 1.6.
        t.set_local_scale(engine::Vec2{scale / parent_scale.x, scale / parent_scale.y});

        const engine::Sprite* sprite = b.face->sprite();
        // The face is a child and inherits the button's scale, so its own scale has to make up the
        // difference. A sprite 1 unit wide is drawn 1.6 wide; a wanted diameter of 120 pixels is
        // 1.2 units, so the face gets 1.2 / 1.6 = 0.75, or 0.675 while held. Without a sprite
        // width to divide by, the scale is 1.
        const float drawn = sprite ? sprite->world_size().x * scale : 0;
        float face = drawn > 0 ? layout.diameter * world_per_pixel / drawn : 1;
        if (inputs.held[i]) face *= kHeldFaceScale;
        b.face->transform().set_local_scale({face, face});
        b.face->set_alpha(inputs.held[i] ? kHeldAlpha : kRestingAlpha);
    }
}

void ovladanie_skript::show_faces() {
    for (const Button& b : buttons_)
        if (b.face && b.face->object().active_self() != buttons_shown)
            b.face->object().set_active(buttons_shown);
}

void ovladanie_skript::HandleTouch(int touchFingerId, engine::Vec3 touchPosition,
                                   engine::TouchPhase touchPhase) {
    const engine::Camera* camera = engine::Camera::main(scene());
    if (!camera) return;
    const engine::Vec2 world = camera->screen_to_world(touchPosition).xy();
    // A ray without direction works as a point query: it asks which "UI" collider lies under the
    // touch.
    auto hit = engine::PhysicsWorld::of(scene()).raycast(world, {0, 0}, engine::PhysicsWorld::kUnlimited,
                                                         engine::Layers::mask({"UI"}));
    ovladanie_buttons(hit ? hit->collider : nullptr, touchFingerId, touchPosition, touchPhase);
}

// Began and moved set a flag and clear its opposite, so a thumb sliding from left_btn to right_btn
// switches direction without lifting. Sliding off onto nothing keeps the flag until the touch
// ends. Ending on a button of the other pair releases nothing: left stays set if the finger lifts
// over up_btn. Other phases change no flag.
void ovladanie_skript::ovladanie_buttons(const engine::Collider* hit, int, engine::Vec3,
                                         engine::TouchPhase phase) {
    const std::string none;
    const std::string& name = hit ? hit->object().name() : none;
    const bool pressing = phase == engine::TouchPhase::began || phase == engine::TouchPhase::moved;
    const bool ending = phase == engine::TouchPhase::ended;
    // An ending releases a pair when it lands on nothing or on either button of that pair.
    const bool ends_horizontal = ending && (!hit || name == "right_btn" || name == "left_btn");
    const bool ends_vertical = ending && (!hit || name == "up_btn" || name == "down_btn");

    if (name == "left_btn" && pressing) {
        left = true;
        right = false;
    }
    if (left && ends_horizontal) left = false;
    if (name == "right_btn" && pressing) {
        right = true;
        left = false;
    }
    if (right && ends_horizontal) right = false;
    if (name == "up_btn" && pressing) {
        up = true;
        down = false;
    }
    if (up && ends_vertical) up = false;
    if (name == "down_btn" && pressing) {
        down = true;
        up = false;
    }
    if (down && ends_vertical) down = false;
}

void ovladanie_skript::cekuj_vypnutie() {
    if (!_game::failed_vybehlo && !_game::well_done_vybehlo) return;
    object().set_active(false);
    resetuj_buttons();
}

}  // namespace game

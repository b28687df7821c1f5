// The blob's abilities: inflating into a slow-falling balloon and back, the gravity flip, and calming
// the outline after a righting in the air.
#include "engine/audio/audio_source.hpp"
#include "engine/core/log.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/softbody/soft_body.hpp"
#include "engine/tween/tweens.hpp"
#include "game/player/move_controller.hpp"

namespace game {

using engine::Vec2;

namespace {
constexpr float kNormalSize = 0.9f;
constexpr float kInflatedSize = 1.6f;
constexpr double kResizeTime = 0.2;
}  // namespace

void move_controller::inflation_rules() {
    if (move_y == 1 && !nafuknuty && moznost_nafuknutia && !nafuknutie_zakazane_vytahom) inflate();
    if ((move_y != 1 || nafuknutie_zakazane_vytahom) && nafuknuty && moznost_nafuknutia) deflate();
    if (nafuknuty && rychlost.y < -1 && !gravitacia_nastavena) {
        engine::log::info("gravitacia_nastavena = true;");
        gravitacia_nastavena = true;
        nastav_gravitaciu(0.3f);
    }
}

void move_controller::inflate() {
    // A parachute that opened during the first 0.4 s of this inflation is applied again later. Owned
    // by the controller, so that a restart within those 0.4 s ends the call with the jelly.
    engine::tween::cancel(id_tween);
    id_tween = engine::tween::call(object(), 0.4, [this] { gravitacia_nastavena = false; }).owned_by(*this);
    nafuknuty = true;
    nafukni(kInflatedSize);
    show(huba1, false);
    show(huba2, true);
    show(huba3, false);
    if (nafuknutie) {
        nafuknutie->set_pitch(engine::lerp(1.3f, 2.2f, engine::invlerp(0, 15, rychlost.length())));
        nafuknutie->play();
    }
}

void move_controller::deflate() {
    nafuknuty = false;
    nastav_gravitaciu(1);
    nafukni(kNormalSize);
    show_mouth_after_deflation();
    if (jelly) jelly->add_force(Vec2{0, -300});
}

void move_controller::show_mouth_after_deflation() {
    show(huba3, mracenie);
    show(huba1, !mracenie);
    show(huba2, false);
}

void move_controller::nafukni(float k) {
    moznost_nafuknutia = false;
    engine::tween::call(object(), 0.25, [this] { moznost_nafuknutia = true; }).owned_by(*this);
    if (!jelly) return;
    engine::tween::scale(jelly->object(), Vec2{k, k}, kResizeTime);
    // The outline points grow more than the body when inflating and shrink more when deflating.
    const float c = k < 1 ? 0.8f : 1.2f;
    const auto& points = jelly->points();
    for (std::size_t i = 1; i < points.size(); ++i)
        if (points[i].body) engine::tween::scale(*points[i].object, Vec2{k * c, k * c}, kResizeTime);
    // The face follows the body from outside it, so it must grow with the body itself, or the
    // eyes and mouth would sit tiny inside the balloon.
    for (auto* part : {&oko1, &oko2, &huba1, &huba2, &huba3})
        if (*part) engine::tween::scale(**part, Vec2{k, k}, kResizeTime);
    if (k <= 1) {
        lerp_oko_x = 0.5f;
        for (auto* part : {&oko1, &oko2, &huba2})
            if (*part) engine::tween::move_local_y(**part, 0, kResizeTime);
    } else {
        for (auto* eye : {&oko1, &oko2})
            if (*eye) engine::tween::move_local_y(**eye, -0.4f, kResizeTime);
        if (huba2) engine::tween::move_local_y(*huba2, -0.35f, kResizeTime);
        for (auto* part : {&oko1, &oko2, &huba2})
            if (*part) engine::tween::move_local_x(**part, 0, kResizeTime);
    }
}

void move_controller::nastav_gravitaciu(float gravityScale) {
    if (!jelly) return;
    jelly->set_gravity_scale(gravityScale);
    for (const auto& point : jelly->points())
        if (point.body) point.body->set_gravity_scale(gravityScale);
}

void move_controller::otoc_gravitaciu() {
    engine::log::info("otoc_gravitaciu()");
    if (!jelly) return;
    for (const auto& point : jelly->points())
        if (point.body) point.body->set_gravity_scale(-point.body->gravity_scale());
}

void move_controller::ukludni() {
    engine::log::info("ukludni   ");
    if (!jelly || !centrum_rb) return;
    const Vec2 centre = centrum_rb->velocity();
    const float limit = centre.length();
    for (const auto& point : jelly->points())
        if (point.body && point.body.get() != centrum_rb.get() && point.body->velocity().length() > limit)
            point.body->set_velocity(centre);
}

}  // namespace game

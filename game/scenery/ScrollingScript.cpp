/*
 * Each frame sets the row from the main camera and the player, lines up the back camera, sorts the
 * tiles, pushes them until they cover the view and recycles at most one. The order matters: the
 * view's edges are read after the back camera has moved, and the end tiles after the sort.
 * Activation gathers the cameras, start heights and tiles that these steps rely on. A tile that is
 * destroyed meanwhile drops out at the next sort.
 */
#include "game/scenery/ScrollingScript.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/scene_needs.hpp"
#include "engine/core/stable_sort_few.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/softbody/soft_body.hpp"
#include "game/player/Awesome2DCamera.hpp"
#include "game/player/move_controller.hpp"

namespace game {

engine::TypeInfo ScrollingScript::describe() {
    using S = ScrollingScript;
    return engine::describe<S>("ScrollingScript")
        .field("offset", &S::offset)
        .field("rychlost_scrollovania", &S::rychlost_scrollovania)
        .field("max_posun_y", &S::max_posun_y)
        .field("min_posun_y", &S::min_posun_y)
        .field("povodna_poloha_y", &S::povodna_poloha_y)
        .field("povodna_poloha_y_auta", &S::povodna_poloha_y_auta)
        .field("delta", &S::delta);
}

void ScrollingScript::find_parts(engine::SceneNeeds& needs) {
    engine::Camera* main = needs.require(engine::Camera::main(scene()), "the main camera");
    cam_hl = main ? &main->object() : nullptr;
    cam = needs.object("back_camera");
    kamera = needs.component<engine::Camera>(cam.get());
    poz_stat = needs.child(cam.get(), "pozadie_staticke");
}

void ScrollingScript::on_first_active() {
    povodna_poloha_y = transform().position().y;
    start_scale = transform().local_scale();
    engine::SceneNeeds needs(*this);
    find_parts(needs);
    if (!needs.met()) return;
    if (move_controller::jelly) {
        povodna_poloha_y_auta = move_controller::jelly->transform().position().y;
        start_height_known_ = true;
    }
    povodna_poloha_y_cam = cam->transform().position().y;
    povodna_poloha_pozadie_staticke = poz_stat->transform().local_position();
    start_size_kamera = kamera->orthographic_size();

    backgroundPart.clear();
    // Children without a sprite renderer are left out, so other objects may hang under the row
    // without being recycled.
    for (engine::Transform* child : transform().children())
        if (auto* tile = child->object().get_component<engine::SpriteRenderer>())
            backgroundPart.emplace_back(tile);
    // One tile cannot be recycled: the row still follows the camera, it just ends.
    if (backgroundPart.size() < 2) engine::log::error("Nothing to scroll!");
    zorad_backgroundPart();
    if (first && second) {
        const engine::Vec3 a = first->transform().position();
        const engine::Vec3 b = second->transform().position();
        repeatableSize = {std::abs(b.x - a.x), std::abs(b.y - a.y)};
    }
}

void ScrollingScript::zorad_backgroundPart() {
    // Comes first because the sort reads every tile's transform, and shift_tiles later relies on
    // no empty reference being left.
    std::erase_if(backgroundPart, [](const engine::Ref<engine::SpriteRenderer>& tile) { return !tile; });
    engine::stable_sort_few(backgroundPart.begin(), backgroundPart.end(), [](const auto& a, const auto& b) {
        return a->transform().position().x > b->transform().position().x;
    });
    // With one tile or none there is no spacing to measure; the emptied references make on_frame
    // stop once it has moved the row.
    if (backgroundPart.size() < 2) {
        first = second = last = second_last = nullptr;
        delta = 0;
        return;
    }
    first = backgroundPart[0].get();
    second = backgroundPart[1].get();
    last = backgroundPart.back().get();
    second_last = backgroundPart[backgroundPart.size() - 2].get();
    // Measured at the left end, before this frame recycles anything: tiles at 30, 20 and 10 give
    // 10.
    delta = std::abs(last->transform().position().x - second_last->transform().position().x);
}

// The same step for all tiles keeps their spacing and sorted order, so `first`, `last` and `delta`
// stay valid.
void ScrollingScript::shift_tiles(float dx) {
    for (const auto& tile : backgroundPart) {
        engine::Transform& t = tile->transform();
        engine::Vec3 p = t.position();
        t.set_position(engine::Vec3{p.x + dx, p.y, p.z});
    }
}

void ScrollingScript::on_frame() {
    if (!cam_hl || !kamera) return;
    auto* camera_work = cam_hl->get_component<Awesome2DCamera>();
    if (!camera_work || !camera_work->target || !move_controller::centrum_rb) return;
    const float target_y = camera_work->target->transform().position().y;
    // A player created after the row started: its first height seen is the start height.
    if (!start_height_known_) {
        povodna_poloha_y_auta = target_y;
        start_height_known_ = true;
    }

    const float dy = target_y - povodna_poloha_y_auta;
    const engine::Vec3 here = transform().position();
    const engine::Vec3 main_at = cam_hl->transform().position();
    // The row moves a twentieth of the climb the other way: 20 units up lowers it by 1. At or
    // beyond the limits it keeps its present height.
    const float y = (min_posun_y < dy && dy < max_posun_y) ? povodna_poloha_y + dy / -20 : here.y;
    // At 0.8 a camera step of 10 moves the row by 8, so it slips back 2 in the view and looks far
    // away.
    transform().set_position(engine::Vec3{main_at.x * rychlost_scrollovania, y, here.z});
    const engine::Vec3 back_at = cam->transform().position();
    cam->transform().set_position(engine::Vec3{main_at.x, povodna_poloha_y_cam, back_at.z});
    speed = move_controller::centrum_rb->velocity();

    zorad_backgroundPart();
    if (!first) return;
    const float left = kamera->viewport_to_world({0, 0, 0}).x;
    const float right = kamera->viewport_to_world({1, 0, 0}).x;
    const float right_end = first->bounds().max.x;
    const float left_end = last->bounds().min.x;
    // Keeps the row's right end at least `offset` beyond the view: with the view ending at 30, the
    // row at 32 and an offset of 5, the tiles move by 3, to 35.
    if (right_end - offset < right) shift_tiles(right - right_end + offset);
    if (left < left_end + offset) shift_tiles(-(left_end - left + offset));

    // `last` is the leftmost tile. Once it is more than `offset` out of view on the left, it goes
    // one spacing beyond `first`: with `first` at 40 and a spacing of 10, to 50.
    if (speed.x > 0 && last->bounds().max.x + offset < left) {
        const engine::Vec3 p = last->transform().position();
        last->transform().set_position(engine::Vec3{first->transform().position().x + delta, p.y, p.z});
    }
    // The mirror case for moving left. The sign of speed.x lets only one of the two run in a
    // frame, so neither sees end tiles made out of date by the other; the next sort renews them.
    if (speed.x < 0 && right < first->bounds().min.x - offset) {
        const engine::Vec3 p = first->transform().position();
        first->transform().set_position(engine::Vec3{last->transform().position().x - delta, p.y, p.z});
    }
}

}  // namespace game

/*
 * Turns the terrain outline on the parent object into a spline and tweens its own object along it.
 * take_path() finds the outline and reports whether it can be used; route() builds the point list
 * afresh, for both the tween and the start position.
 */
#include "game/movers/path_mover.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/core/scene_needs.hpp"
#include "engine/shapes/terrain.hpp"
#include "engine/tween/tweens.hpp"
#include "game/movers/hand_moved_body.hpp"

namespace game {

void path_mover::find_parts(engine::SceneNeeds& needs) {
    ciara = needs.component<engine::Terrain>(needs.parent(&object()));
    // The spline needs four entries: two points and their doubles.
    if (ciara && ciara->point_count() < 2) needs.missing("a path of at least two points on its parent");
}

bool path_mover::take_path() {
    engine::SceneNeeds needs(*this);
    find_parts(needs);
    carry_riders(object());
    return needs.met();
}

std::vector<engine::Vec3> path_mover::route() const {
    std::vector<engine::Vec3> list;
    if (!ciara || ciara->outline().size() < 2) return list;
    std::vector<engine::Vec2> points = ciara->outline();
    if (ciara->closed) points.push_back(points.front());
    list.reserve(points.size() + 2);
    // The end points are doubled for the spline. A closed outline A, B, C becomes A, A, B, C, A,
    // A; an open one becomes A, A, B, C, C.
    list.push_back(engine::Vec3{points.front().x, points.front().y, 0});
    for (engine::Vec2 p : points) list.push_back(engine::Vec3{p.x, p.y, 0});
    list.push_back(engine::Vec3{points.back().x, points.back().y, 0});
    // Both ends are doubled, so the list keeps its form when reversed.
    if (reverse) std::reverse(list.begin(), list.end());
    return list;
}

engine::Vec3 path_mover::route_start() const {
    std::vector<engine::Vec3> list = route();
    // Entry 0 is only the double, so the path starts at entry 1. Without a path the object's
    // present local position is returned.
    return list.empty() ? transform().local_position() : list[1];
}

void path_mover::move_along_path(const Motion& motion) {
    vec3d_array = route();
    if (vec3d_array.empty()) return;  // told when the path was taken
    engine::Tween move = engine::tween::move_spline(object(), engine::Spline(vec3d_array), trvanie_cyklu)
                             .ease(motion.ease)
                             .delay(motion.delay)
                             .owned_by(*this);
    if (motion.loop == engine::LoopMode::ping_pong)
        move.ping_pong(motion.count);
    else
        move.repeat(motion.count);
}

void path_mover::spin() {
    if (rychlost_rotacie == 0) return;
    const float dt = float(engine::Engine::current().time().delta);
    transform().set_local_rotation(transform().local_rotation() + rychlost_rotacie * dt);
}

}  // namespace game

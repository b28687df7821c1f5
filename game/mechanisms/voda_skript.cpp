/*
 * Adds splashes, drops, surface waves and the under-water loop to a body of water. The trigger
 * callbacks set v_tejto_vode and, on a fast crossing, let vyhodnot_dotyk choose a surface point
 * and start a drag. on_frame then moves that point through follow_centre until the time runs out,
 * and vytvor_vlnu hands it to a tween that ends at the shape saved in bodiky. Sounds and drops go
 * through find_player_parts, which follows the current player.
 */
#include "game/mechanisms/voda_skript.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/engine.hpp"
#include "engine/core/scene_needs.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/physics/buoyancy_effector.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/shapes/terrain.hpp"
#include "engine/softbody/soft_body.hpp"
#include "engine/tween/tweens.hpp"
#include "game/player/move_controller.hpp"
#include "game/player/player_zones.hpp"
#include "game/sound/PlaySound.hpp"

namespace game {

engine::TypeInfo voda_skript::describe() {
    using V = voda_skript;
    return engine::describe<V>("voda_skript")
        .field("najblizsi_bod", &V::najblizsi_bod)
        .field("poloha_najblizsieho_bodu", &V::poloha_najblizsieho_bodu)
        .field("najmensia_vzd", &V::najmensia_vzd)
        .field("nasleduj_ponoreny_objekt", &V::nasleduj_ponoreny_objekt)
        .field("trvanie_vlny", &V::trvanie_vlny)
        .field("zvuk_pod_vodou", &V::zvuk_pod_vodou)
        .field("zvuk_pod_vodou_zaloha", &V::zvuk_pod_vodou_zaloha)
        .field("v_tejto_vode", &V::v_tejto_vode);
}

void voda_skript::find_parts(engine::SceneNeeds& needs) {
    teren = needs.component<engine::Terrain>(&object());
    buoyancy_ = needs.component<engine::BuoyancyEffector>(&object());
    const engine::Collider* zone = needs.component<engine::Collider>(&object());
    if (zone && !zone->is_trigger()) needs.missing("its collider to be a trigger");
    // vyhodnot_dotyk moves a pick of the first or last index one step inwards, so 3 points is the
    // smallest path with an index left between the ends: index 1.
    if (teren && teren->point_count() < 3) needs.missing("a Terrain of at least 3 points");
}

void voda_skript::on_first_active() {
    engine::SceneNeeds needs(*this);
    find_parts(needs);
    // With a part missing, bodiky stays empty, and vytvor_vlnu then refuses to start a spring-back
    // because no index is below its size.
    if (!needs.met()) return;
    bodiky.clear();
    for (int i = 0; i < teren->point_count(); ++i) bodiky.push_back(teren->point(i));
    teren->set_sorting_layer("poda");
    find_player_parts();
}

bool voda_skript::find_player_parts() {
    engine::SoftBody* jelly = move_controller::jelly.get();
    if (!jelly) return false;
    // The same player is looked up once, even if that lookup failed; later calls just report
    // whether both parts are there. Both are needed for a true result, so a player with one part
    // missing gets neither sounds nor drops from this water.
    if (parts_of_.get() == jelly) return ps && particle_voda;
    parts_of_.reset(jelly);
    engine::SceneNeeds needs(*this);
    ps = PlaySound::needed(needs, needs.child(&jelly->object(), "gramec"),
                           {"splash1", "splash2", "under_water"});
    particle_voda =
        needs.component<engine::ParticleSystem>(needs.child(&jelly->object(), "../particles_voda"));
    return needs.met();
}

bool voda_skript::is_centre(const engine::Collider& other) const {
    // The first test keeps a collider without a body from matching while centrum_rb is unset, when
    // both sides would be null.
    return other.attached_rigid_body() && other.attached_rigid_body() == move_controller::centrum_rb.get();
}

void voda_skript::play(const char* channel) {
    if (find_player_parts()) ps->zahraj(channel);
}

void voda_skript::splash(engine::Collider& other, const char* channel, bool do_vody) {
    play(channel);
    ukaz_kvapky(other.attached_rigid_body()->object().transform(), do_vody);
}

void voda_skript::on_trigger_enter(engine::Collider& other) {
    // The callbacks can run although on_first_active gave up, so the parts are tested again here.
    if (!teren || !buoyancy_) return;
    if (is_centre(other)) {
        player_zones::enter(ZoneKind::water, *this);
        v_tejto_vode = true;
        // The absolute value makes rising and falling count alike; a slower crossing still counts
        // as being in the water but makes no splash or wave.
        if (std::fabs(other.attached_rigid_body()->velocity().y) > kFastCrossing) {
            vyhodnot_dotyk(other);
            splash(other, "splash1", true);
        }
    }
    const engine::RigidBody* body = other.attached_rigid_body();
    if (!body || body->object().name().find("splash") == std::string::npos) return;
    const engine::RigidBody* centre = move_controller::centrum_rb.get();
    // The player's central body reaches this line too if its name holds "splash"; its distance to
    // itself is 0, so it does not splash a second time. With no player centre the distance is not
    // tested.
    if (centre && engine::distance(body->position(), centre->position()) <= 3) return;
    play("splash1");
    ukaz_kvapky(other.object().transform(), true);
}

void voda_skript::on_trigger_exit(engine::Collider& other) {
    if (!teren || !buoyancy_ || !is_centre(other)) return;
    // Leaving is recorded at any speed, before the speed test, so that a slow exit does not keep
    // the player in this water.
    player_zones::leave(ZoneKind::water, *this);
    v_tejto_vode = false;
    // Out of this water the player hears no more of it, however deep it last was.
    zvuk_pod_vodou = false;
    if (std::fabs(other.attached_rigid_body()->velocity().y) > kFastCrossing) {
        vyhodnot_dotyk(other);
        splash(other, "splash2", false);
    }
}

void voda_skript::vyhodnot_dotyk(engine::Collider& other) {
    najmensia_vzd = 999999;
    // A dead player leaves here with the drag flag and the chosen index untouched, so no new wave
    // begins.
    if (move_controller::mrtvy || !other.attached_rigid_body()) return;
    const engine::Vec2 at = other.attached_rigid_body()->position();
    const engine::Vec2 origin = transform().position2();
    const int count = teren->point_count();
    for (int i = count - 1; i >= 0; --i) {
        // Path points are local, so the object's position is added to compare them with the body's
        // world position. The strict comparison below keeps the first point found, which on a tie
        // is the higher index because the loop runs downwards.
        const float d = engine::distance(teren->point(i) + origin, at);
        if (d < najmensia_vzd) {
            najmensia_vzd = d;
            najblizsi_bod = i;
        }
    }
    // The corners where the surface meets the walls stay put.
    if (najblizsi_bod == 0) najblizsi_bod = 1;
    // With 10 points, a pick of 9 becomes 8, as a pick of 0 became 1 above.
    if (najblizsi_bod == count - 1) najblizsi_bod = count - 2;
    trvanie_vlny = kWaveFollowTime;
    nasleduj_ponoreny_objekt = true;
    poloha_najblizsieho_bodu = teren->point(najblizsi_bod);
}

void voda_skript::ukaz_kvapky(engine::Transform& obj, bool do_vody) {
    if (!find_player_parts()) return;
    // Clearing and rewinding first makes the system start a fresh burst even if the last one is
    // still playing.
    particle_voda->clear();
    particle_voda->set_time(0);
    const engine::RigidBody* body = obj.object().get_component<engine::RigidBody>();
    const engine::Vec2 v = body ? body->velocity() : engine::Vec2{};
    // acos gives 0 to 180 degrees and loses whether the body moves up or down; s below puts that
    // back. The clamp keeps a rounding error from pushing the ratio outside the range of acos, and
    // a body at rest skips the division by 0.
    const float angle =
        v.length() > 0 ? std::acos(std::clamp(v.x / v.length(), -1.0f, 1.0f)) / engine::kDegToRad : 0;
    const float s = v.y >= 0 ? 1.0f : -1.0f;
    engine::Transform& drops = particle_voda->object().transform();
    drops.set_position(obj.position2() + engine::Vec2{0, do_vody ? -1.7f : 0.4f});
    // Falling straight in gives angle 90 and s -1, so 180 + 90 - 210 = 60. Rising straight out
    // gives angle 90 and s 1, so 360 - 90 - 210 = 60 as well.
    drops.set_rotation((do_vody ? 180.0f : 360.0f) - angle * s - 180 - 30);
    particle_voda->play();
}

engine::Vec2 voda_skript::centre_in_terrain() const {
    // Callers must have checked centrum_rb, which is dereferenced here. Subtracting the position
    // alone gives local coordinates because the object is neither rotated nor scaled.
    return move_controller::centrum_rb->position() - transform().position2();
}

void voda_skript::on_frame() {
    const engine::RigidBody* centre = move_controller::centrum_rb.get();
    if (!centre || !teren || !buoyancy_) return;
    // The surface level is an offset from the object: at y 10 with level 2 the surface is at 12,
    // and a centre at 10.5 is 1.5 deep, which counts as under water. Outside this water the flag
    // keeps the false that on_trigger_exit set.
    if (v_tejto_vode)
        zvuk_pod_vodou =
            transform().position2().y + buoyancy_->surface_level() - centre->position().y > kUnderWaterDepth;
    // Acting on a change alone starts the loop once per dive instead of once per frame, and also
    // stops it after an exit cleared the flag.
    if (zvuk_pod_vodou != zvuk_pod_vodou_zaloha) {
        if (zvuk_pod_vodou)
            play("under_water");
        else if (find_player_parts())
            ps->zastav("under_water");
    }
    zvuk_pod_vodou_zaloha = zvuk_pod_vodou;
    if (nasleduj_ponoreny_objekt) follow_centre();
}

void voda_skript::follow_centre() {
    // Only the dragged point's own spring-back stops; the others keep wobbling home.
    auto running = spring_backs_.find(najblizsi_bod);
    // A spring-back still running on this point would write its position too and fight with the
    // drag.
    if (running != spring_backs_.end()) {
        engine::tween::cancel(running->second);
        spring_backs_.erase(running);
    }
    trvanie_vlny -= float(engine::Engine::current().time().delta);
    teren->set_point(najblizsi_bod, centre_in_terrain());
    teren->rebuild();
    // The point was placed at the centre just above, and the spring-back starts from that same
    // place, so the surface does not jump when the drag ends.
    if (trvanie_vlny <= 0) {
        nasleduj_ponoreny_objekt = false;
        vytvor_vlnu();
    }
}

void voda_skript::vytvor_vlnu() {
    if (!teren || !move_controller::centrum_rb || najblizsi_bod >= int(bodiky.size())) return;
    // The index is copied because najblizsi_bod may name another point before the 4 s are over;
    // the callback must keep moving the point it began with.
    const int point = najblizsi_bod;
    engine::Ref<engine::Terrain> shape = teren;
    spring_backs_[point] = engine::tween::value(object(), centre_in_terrain(), bodiky[point], kSpringBackTime,
                                                [shape, point](engine::Vec2 at) {
                                                    if (!shape) return;
                                                    shape->set_point(point, at);
                                                    shape->rebuild();
                                                })
                               .ease(engine::Ease::out_elastic)
                               .owned_by(*this);
}

}  // namespace game

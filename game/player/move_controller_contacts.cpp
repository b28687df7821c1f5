// What the blob does with the contacts of its points: counters, landing and hit sounds, the tilt onto
// ground, the repair of points pushed through ground, the goal and the death with its burst.
#include <string>

#include "engine/audio/audio_source.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/layers.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/collision.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/render/renderer.hpp"
#include "engine/softbody/soft_body.hpp"
#include "engine/softbody/soft_body_renderer.hpp"
#include "engine/tween/tweens.hpp"
#include "game/level/_game.hpp"
#include "game/level/_moje.hpp"
#include "game/player/Awesome2DCamera.hpp"
#include "game/player/landing_tilt.hpp"
#include "game/player/main_camera.hpp"
#include "game/player/move_controller.hpp"
#include "game/zones/neklop.hpp"

namespace game {

using engine::invlerp;
using engine::lerp;
using engine::Vec2;

namespace {

bool contains(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

// Markers of hit surfaces count on the collider's own object and on its parent.
bool marked(const engine::Collider& collider, const char* part) {
    // The text may sit anywhere in the name, so a marker works as a prefix, suffix or middle part.
    // Only the direct parent is looked at, not further ancestors.
    if (contains(collider.object().name(), part)) return true;
    engine::SceneObject* parent = collider.object().parent();
    return parent && contains(parent->name(), part);
}

float game_time() {
    return float(engine::Engine::current().time().time);
}

}  // namespace

bool move_controller::is_goal(const engine::SceneObject& collider_object) {
    // rfind with start 0 can match only at position 0, which makes this a prefix test: "ciel2" is
    // a goal, "moj_ciel" is not.
    return collider_object.name().rfind("ciel", 0) == 0;
}

void move_controller::on_trigger_enter(engine::Collider& other) {
    if (level_over()) return;
    if (is_goal(other.object())) dotyk_ciel();
}

void move_controller::on_collision_begin(const engine::Collision& collision) {
    // Must run before count_contact: a zero count means that no point was touching anything, so
    // this is the first touch after a flight. Counted first, the contact would make the total 1
    // and the landing would stay silent.
    if (pocet_dotykov == 0) landing_sounds(collision);
    hit_surface_sound(collision);
    count_contact(collision, +1);
    tilt_onto(collision);
    note_platform(collision);
}

void move_controller::on_collision_stay(const engine::Collision& collision) {
    note_platform(collision);
}

void move_controller::note_platform(const engine::Collision& collision) {
    crush.note(collision);
    if (!centrum_rb) return;
    // The up direction passed on is the one against gravity: (0, 1) normally, (0, -1) once
    // otoc_gravitaciu has made the scale negative, so a ceiling can then count as the thing stood
    // on.
    platform.note(collision, {0, centrum_rb->gravity_scale() >= 0 ? 1.0f : -1.0f});
}

// Diameter of the blob at its current scale: twice the ring radius plus the radius of one outline
// point, each times its own scale. With radii 1 and 0.2 and both scales 0.9 that is 2 * (0.9 +
// 0.18) = 2.16. The first ring point, index 1, stands for all of them. The caller must make sure
// jelly is set.
float move_controller::outline_size() const {
    const auto& points = jelly->points();
    const float ring = jelly->ring_radius * jelly->transform().local_scale().x;
    const float point = points.size() > 1 && points[1].object
                            ? jelly->point_radius * points[1].object->transform().local_scale().x
                            : 0.0f;
    return 2 * (ring + point);
}

void move_controller::on_collision_end(const engine::Collision& collision) {
    // Once the level has ended the counters are no longer lowered, so they must not be read as
    // live contacts after that.
    if (level_over()) return;
    count_contact(collision, -1);
}

// The result can be null when the picked sound is not set, so callers test it before playing.
engine::AudioSource* move_controller::random_hit_sound() {
    switch (_moje::random_range(1, 3)) {
        case 1:
            return hit1.get();
        case 2:
            return hit2.get();
        default:
            return hit3.get();
    }
}

void move_controller::landing_sounds(const engine::Collision& collision) {
    for (const engine::ContactPoint& contact : collision.contacts) {
        const float impact = contact.relative_velocity.length();
        // Needs both a real impact and more than half a second in the air, so small hops and the
        // wobble of the outline make no dust or thud.
        if (impact > 1 && trvanie_bez_dotyku > 0.5f) {
            // A landing after a flight kicks up a puff of dust.
            vytvor_pw();
            if (pristatie) {
                // Faster landings sound higher: at speed 10 the pitch is halfway between 1 and
                // 2.5, that is 1.75.
                pristatie->set_pitch(lerp(1, 2.5f, invlerp(0, 20, rychlost.length())));
                pristatie->play();
            }
        }
        if (impact > 17) {
            engine::log::info("contact.relativeVelocity.magnitude : " + std::to_string(impact));
            if (engine::AudioSource* hit = random_hit_sound()) hit->play();
        }
    }
}

void move_controller::hit_surface_sound(const engine::Collision& collision) {
    const engine::Collider& other = *collision.other_collider;
    // One gate of half a second serves all points, since a single bump of the blob can report a
    // contact for many of them. The gate and the "_hit" marker also apply to the camera reaction
    // below, so "_zatras" alone does nothing.
    if (!marked(other, "_hit") || game_time() - cas_zvuku_hit <= 0.5f) return;
    if (engine::AudioSource* hit = random_hit_sound()) {
        hit->set_pitch(lerp(0.5f, 1.2f, invlerp(0, 20, rychlost.length())));
        hit->play();
    }
    cas_zvuku_hit = game_time();
    if (marked(other, "_zatras") && awe) awe->zatras();
}

// Begin adds one and end takes one away, with the counters picked by the collider's name and body.
// An object touched by the blob must therefore keep its name markers and its body until the
// contact ends, or the counters drift. Unlike marked, this looks at the collider's own name only.
void move_controller::count_contact(const engine::Collision& collision, int delta) {
    const std::string& name = collision.other_collider->object().name();
    if (!collision.other_body) pocet_dotykov_zem += delta;
    pocet_dotykov += delta;
    const bool balloon = contains(name, "balon_jelly");
    if (balloon) {
        // The latest balloon touched is the one remembered, and it is kept until the last balloon
        // contact ends, not merely the first one to end. A balloon also counts as a surface to
        // jump from.
        pocet_dotykov_balon += delta;
        if (delta > 0)
            balon_element.reset(collision.other_body);
        else if (pocet_dotykov_balon == 0)
            balon_element.reset();
    }
    if (balloon || contains(name, "_skok")) pocet_dotykov_skok += delta;
    if (contains(name, "_nesuchaj")) pocet_dotykov_nesuchaj += delta;
}

void move_controller::tilt_onto(const engine::Collision& collision) {
    // Only the centre point decides the tilt; ring points touch walls and edges all the time and
    // would turn the blob at random.
    if (!collision.own_collider || collision.own_collider->object().name() != "SoftBody Central Ref Point")
        return;
    if (!collision.other_collider->object().compare_tag("poda") || nafuknuty) return;
    const neklop* sides = collision.other_collider->object().get_component<neklop>();
    for (const engine::ContactPoint& contact : collision.contacts) {
        // uhol is stored even when the tilt is then refused. With several contacts, the last one
        // decides.
        uhol = landing_tilt_angle(contact.normal);
        bool allowed = !sides || neklop_allows_tilt(*sides, uhol, contact.normal);
        // While dotyk_neklopica is set, tilting is allowed only if it is forced, and then the
        // forced angle replaces the one from the contact. The check against sides has already been
        // made with the contact's angle, and its refusal still holds.
        if (dotyk_neklopica) {
            allowed = allowed && neklopic_vynutene_klopenie;
            if (neklopic_vynutene_klopenie) uhol = neklopic_uhol_klopenia;
        }
        if (allowed && centrum_rb) {
            // Ends a rotation still running on the centre, so that two tweens don't pull it
            // towards different angles.
            engine::tween::cancel(centrum_rb->object());
            engine::tween::rotate_to(centrum_rb->object(), uhol, 0.2);
        }
        vyrovnavanie = false;
    }
}

void move_controller::detekcia_zaseknutia() {
    if (vo_vode || !jelly || !centrum_rb) return;
    const auto& points = jelly->points();
    if (points.size() < 2) return;
    // Steps through 1 to the last point and back to 1, leaving out index 0, the centre, which is
    // the reference for the others. With 17 points each ring point gets its turn every 16 frames.
    if (++i_sek > int(points.size()) - 1) i_sek = 1;
    const auto& point = points[std::size_t(i_sek)];
    if (!point.body) return;

    const Vec2 p = point.object->transform().position2();
    const float r = 0.5f * point.body->object().transform().local_scale().x;
    const float centre_y = centrum_rb->position().y;
    engine::PhysicsWorld& world = engine::PhysicsWorld::of(scene());
    const engine::LayerMask ground = engine::Layers::mask({"poda"});
    auto solid_hit = [&](Vec2 direction) {
        auto hit = world.raycast(p, direction, r, ground, false);
        return hit && !hit->collider->is_trigger() ? hit : std::nullopt;
    };
    bool stuck = false;
    // Ground found just above the point yet below the centre means the surface lies between them,
    // so the point has sunk through it. For example, with the centre at 5 and the point at 3, a
    // hit at 3.1 counts. The downward ray is the mirror case, a point pushed up through a ceiling.
    if (auto up = solid_hit({0, 1}); up && up->point.y < centre_y)
        stuck = true;
    else if (auto down = solid_hit({0, -1}); down && down->point.y > centre_y)
        stuck = true;

    float& stuck_time = trvanie_zaseknutia[std::size_t(i_sek)];
    // One ring point in 16 is looked at per frame, so a frame stands for about 16 frames of being stuck.
    stuck_time = stuck ? stuck_time + float(engine::Engine::current().time().delta) * 16 : 0;
    if (stuck_time > 0.4f) {
        // Starting below zero gives the point time to settle before another repair. At 60 frames
        // per second each look adds about 0.27, so the first repair comes at the second stuck look
        // in a row, the next only after six more. A look that finds it free resets the time to 0.
        stuck_time = -1;
        engine::log::info("<color=yellow>odstranujem zaseknutie pre: " + point.body->object().name() +
                          "</color>");
        point.object->transform().set_position(centrum_rb->object().transform().position());
    }
}

void move_controller::dotyk_ciel() {
    engine::log::info("som v cieli");
    if (centrum_rb) {
        centrum_rb->set_velocity({0, 0});
        centrum_rb->set_linear_drag(20);
    }
    if (nafuknuty) {
        // No downward push here, unlike a deflation by the player.
        nafuknuty = false;
        nastav_gravitaciu(1);
        nafukni(0.9f);
        show_mouth_after_deflation();
    }
    stop_rubbing();
    for (auto* part : {&oko1, &oko2, &huba1, &huba2, &huba3})
        if (*part) engine::tween::move_local(**part, Vec2{0, 0}, 0.4);
    if (_game* level = main_camera_component<_game>(scene())) level->well_done_prid();
}

void move_controller::zomri(bool jama, bool zmen_sortinglayer) {
    // Several points can report a deadly contact together; mrtvy lets only the first call through,
    // so the level fails once.
    if (mrtvy || level_over()) return;
    mrtvy = true;
    if (_game* level = main_camera_component<_game>(scene())) level->failed_prid();
    if (nafuknuty) {
        nafukni(0.9f);
        nastav_gravitaciu(1);
    }
    show(huba1, false);
    show(huba2, false);
    show(huba3, true);
    play_channel("scream" + std::to_string(_moje::random_range(1, 3)));
    // After a pit fall the points stay simulated and the blob keeps falling with the scared mouth
    // showing. Otherwise the burst hides that mouth again along with the rest of the face.
    if (!jama) burst(zmen_sortinglayer);
    stop_rubbing();
}

void move_controller::burst(bool zmen_sortinglayer) {
    if (!jelly) return;
    // Takes the points out of the simulation, so the blob stays where it died while the pieces fly
    // off.
    for (const auto& point : jelly->points())
        if (point.body) point.body->set_simulated(false);
    for (auto* cross : {&krizik1, &krizik2}) show(*cross, true);
    for (auto* pupil : {&zrenicka1, &zrenicka2}) show(*pupil, false);
    engine::SceneObject* v = vybuch_ja.get();
    // Without the burst object the body and face stay visible and no pop is played.
    if (!v) return;
    if (zmen_sortinglayer) {
        const int ui = engine::Layers::index("UI");
        for (engine::Renderer* renderer : v->get_components_in_children<engine::Renderer>(true)) {
            renderer->set_sorting_layer("poda");
            // Adding a fixed amount keeps the pieces' order among themselves: 1 and 3 become 501
            // and 503.
            renderer->set_sorting_order(renderer->sorting_order() + 500);
        }
        for (engine::Collider* collider : v->get_components_in_children<engine::Collider>(true))
            collider->object().set_layer(ui);
    }
    v->transform().set_position(jelly->transform().position2());
    // The pieces stay in the scene when the player object goes.
    v->transform().set_parent(nullptr);
    v->set_active(true);
    struct Fling {
        Vec2 velocity;
        float spin;
    };
    // The eyes and the mouth, in the order of kusy_vybuchu.
    static const Fling kPieces[] = {{{-4.2426f, 4.2426f}, -2000}, {{4.2426f, 4.2426f}, 2000}, {{0, 6}, 600}};
    for (std::size_t i = 0; i < kusy_vybuchu.size(); ++i) {
        engine::RigidBody* body = kusy_vybuchu[i].get();
        if (!body) continue;
        body->set_velocity(kPieces[i].velocity);
        body->set_angular_velocity(kPieces[i].spin);
    }
    if (engine::SoftBodyRenderer* mesh = jelly->mesh_renderer()) mesh->set_enabled(false);
    for (auto* part : {&oko1, &oko2, &huba1, &huba2, &huba3}) show(*part, false);
    play_channel("pop1");
    play_channel("pop2");
}

void move_controller::stop_rubbing() {
    if (!suchanie) return;
    suchanie->stop();
    // The object is switched off too, so the sound stays off until something activates it again.
    suchanie->object().set_active(false);
}

}  // namespace game

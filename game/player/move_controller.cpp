/*
 * Drives the soft-bodied blob: frames read the input, start jumps and track progress, while
 * physics steps apply forces, run the contact timers and set the sounds. The two sides meet in
 * shared fields such as `move_x`, written by frames and read by steps. on_create names the
 * class-wide body, on_first_active looks up the parts, and the first physics step finishes the
 * body. `pociatocne_nafuknutie` marks that last point and holds back work that depends on it. The
 * contact counters decide about grounding, jumping and sound.
 */
#include "game/player/move_controller.hpp"

#include <cmath>
#include <string>

#include "engine/audio/audio_source.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/scene_needs.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/input/input_system.hpp"
#include "engine/physics/circle_collider.hpp"
#include "engine/physics/physics_materials.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/softbody/soft_body.hpp"
#include "engine/tween/tweens.hpp"
#include "game/level/_game.hpp"
#include "game/player/Awesome2DCamera.hpp"
#include "game/player/cumil_skript.hpp"
#include "game/player/main_camera.hpp"
#include "game/player/ovladanie_skript.hpp"
#include "game/player/player_zones.hpp"
#include "game/sound/PlaySound.hpp"

namespace game {

using engine::invlerp;
using engine::lerp;
using engine::Vec2;

engine::Ref<engine::SoftBody> move_controller::jelly;
float move_controller::move_x = 0;
float move_controller::move_y = 0;
float move_controller::move_x_zaloha = 0;
engine::Ref<engine::RigidBody> move_controller::centrum_rb;
bool move_controller::dotyk_neklopica = false;
bool move_controller::neklopic_vynutene_klopenie = false;
float move_controller::neklopic_uhol_klopenia = 0;
bool move_controller::nafuknutie_zakazane_vytahom = false;
bool move_controller::mrtvy = false;
// Starts far to the left, so the first position read in on_frame replaces it.
float move_controller::poloha_max_x = -99999;
bool move_controller::vo_vode = false;

// Static fields outlive any one controller, so the references to the old body are dropped here
// along with the old input and contact flags.
void move_controller::reset_class_state() {
    jelly.reset();
    move_x = move_y = move_x_zaloha = 0;
    centrum_rb.reset();
    dotyk_neklopica = false;
    neklopic_vynutene_klopenie = false;
    neklopic_uhol_klopenia = 0;
    nafuknutie_zakazane_vytahom = false;
    mrtvy = false;
    poloha_max_x = -99999;
    player_zones::reset();
}

engine::TypeInfo move_controller::describe() {
    using M = move_controller;
    return engine::describe<M>("move_controller")
        .field("max_rychlost", &M::max_rychlost)
        .field("smer", &M::smer)
        .field("smer_zaloha", &M::smer_zaloha)
        .field("rychlost", &M::rychlost)
        .field("rychlost_zaloha", &M::rychlost_zaloha)
        .field("ready_to_jump", &M::ready_to_jump)
        .field("pocet_dotykov", &M::pocet_dotykov)
        .field("pocet_dotykov_skok", &M::pocet_dotykov_skok)
        .field("pocet_dotykov_nesuchaj", &M::pocet_dotykov_nesuchaj)
        .field("pocet_dotykov_balon", &M::pocet_dotykov_balon)
        .field("pocet_dotykov_zem", &M::pocet_dotykov_zem)
        .field("spomalenie_letu", &M::spomalenie_letu)
        .field("uhol", &M::uhol)
        .field("vyrovnavanie", &M::vyrovnavanie)
        .field("trvanie_bez_dotyku", &M::trvanie_bez_dotyku)
        .field("trvanie_bez_dotyku_skok", &M::trvanie_bez_dotyku_skok)
        .field("id_tween", &M::id_tween)
        .field("id_tween2", &M::id_tween2)
        .field("poloha_skok", &M::poloha_skok)
        .field("nafuknuty", &M::nafuknuty)
        .field("oko1", &M::oko1)
        .field("oko2", &M::oko2)
        .field("huba1", &M::huba1)
        .field("huba2", &M::huba2)
        .field("huba3", &M::huba3)
        .field("zrenicka1", &M::zrenicka1)
        .field("zrenicka2", &M::zrenicka2)
        .field("awe", &M::awe)
        .field("gravitacia_nastavena", &M::gravitacia_nastavena)
        .field("pociatocne_nafuknutie", &M::pociatocne_nafuknutie)
        .field("moznost_nafuknutia", &M::moznost_nafuknutia)
        .field("lerp_oko_x", &M::lerp_oko_x)
        .field("lerp_oko_y", &M::lerp_oko_y)
        .field("i_sek", &M::i_sek)
        .field("vzd_centrum_pole", &M::vzd_centrum_pole)
        .field("trvanie_zaseknutia", &M::trvanie_zaseknutia)
        .field("mracenie", &M::mracenie)
        .field("cumilovia", &M::cumilovia)
        .field("uhol_zrenicka1_pov", &M::uhol_zrenicka1_pov)
        .field("uhol_zrenicka2_pov", &M::uhol_zrenicka2_pov)
        .field("cas_po_skoku", &M::cas_po_skoku)
        .field("ps", &M::ps)
        .field("suchanie", &M::suchanie)
        .field("pristatie", &M::pristatie)
        .field("nafuknutie", &M::nafuknutie)
        .field("hit1", &M::hit1)
        .field("hit2", &M::hit2)
        .field("hit3", &M::hit3)
        .field("balon", &M::balon)
        .field("hlasitost_suchanie_default", &M::hlasitost_suchanie_default)
        .field("trvanie_suchania", &M::trvanie_suchania)
        .field("trvanie_suchania_balon", &M::trvanie_suchania_balon)
        .field("cas_zvuku_hit", &M::cas_zvuku_hit)
        .field("balon_element", &M::balon_element)
        .field("pw", &M::pw)
        .field("gama", &M::gama)
        .field("gama1", &M::gama1)
        .field("gama2", &M::gama2)
        .operation("vytvor_pw", &M::vytvor_pw)
        .operation("nastav_trenie", &M::nastav_trenie)
        .operation("otoc_gravitaciu", &M::otoc_gravitaciu)
        .operation("ukludni", &M::ukludni)
        .operation("detekcia_zaseknutia", &M::detekcia_zaseknutia)
        .operation("dotyk_ciel", &M::dotyk_ciel)
        .operation("cumenie", &M::cumenie)
        .operation("zamrac_sa", &M::zamrac_sa)
        .class_field("jelly", &jelly)
        .class_field("move_x", &move_x)
        .class_field("move_y", &move_y)
        .class_field("move_x_zaloha", &move_x_zaloha)
        .class_field("centrum_rb", &centrum_rb)
        .class_field("dotyk_neklopica", &dotyk_neklopica)
        .class_field("neklopic_vynutene_klopenie", &neklopic_vynutene_klopenie)
        .class_field("neklopic_uhol_klopenia", &neklopic_uhol_klopenia)
        .class_field("nafuknutie_zakazane_vytahom", &nafuknutie_zakazane_vytahom)
        .class_field("mrtvy", &mrtvy)
        .class_field("poloha_max_x", &poloha_max_x)
        .class_field("vo_vode", &vo_vode)
        .reset_class_state(&M::reset_class_state);
}

// Either outcome ends the player's control: on_frame and on_physics_step both return early on it.
bool move_controller::level_over() const {
    return _game::well_done_vybehlo || _game::failed_vybehlo;
}

void move_controller::show(const engine::Ref<engine::SceneObject>& part, bool visible) {
    if (part) part->set_active(visible);
}

// A new player is named at once, so whatever starts in the same frame finds it, in any order; the
// soft body, listed before the controller, has built its points by now.
void move_controller::on_create() {
    jelly.reset(get_component<engine::SoftBody>());
    // Can stay null if the soft body has no central body yet; set_up_body asks for it again.
    centrum_rb.reset(jelly ? jelly->central_body() : nullptr);
    // The flag is class-wide, so it could still be set from the previous player's death.
    mrtvy = false;
    player_zones::reset();
}

void move_controller::on_first_active() {
    set_up();
}

void move_controller::find_parts(engine::SceneNeeds& needs) {
    // The body itself is named at creation (class-wide, so a check must not touch it).
    needs.component<engine::SoftBody>(&object());

    // The face is looked up under the body's parent, beside the body rather than below it, so it
    // does not inherit the body's rotation and has to be placed by code.
    engine::SceneObject* root = needs.parent(&object());
    oko1 = needs.child(root, "ja_oko1/podoko1");
    oko2 = needs.child(root, "ja_oko2/podoko2");
    huba1 = needs.child(root, "ja_huba1/podhuba1");
    huba2 = needs.child(root, "ja_huba2/podhuba2");
    huba3 = needs.child(root, "ja_huba3/podhuba3");
    // Pupils and crosses are searched for below the eyes, so the eyes have to be found first.
    zrenicka1 = needs.child(oko1.get(), "ja_zrenicka");
    zrenicka2 = needs.child(oko2.get(), "ja_zrenicka");
    krizik1 = needs.child(oko1.get(), "ja_krizik");
    krizik2 = needs.child(oko2.get(), "ja_krizik");
    vybuch_ja = needs.child(root, "vybuch_ja");
    const char* pieces[] = {"oko1_rb", "oko2_rb", "huba_rb"};
    for (std::size_t i = 0; i < kusy_vybuchu.size(); ++i)
        kusy_vybuchu[i] = needs.child_with<engine::RigidBody>(vybuch_ja.get(), pieces[i]);

    lad_mat = needs.require(engine::PhysicsMaterials::copy("lad_mat"), "the physics material \"lad_mat\"");
    smirgel_mat =
        needs.require(engine::PhysicsMaterials::copy("smirgel"), "the physics material \"smirgel\"");

    engine::SceneObject* gramec = needs.child(&object(), "gramec");
    ps = PlaySound::needed(needs, gramec, {"pop1", "pop2", "skok"});
    suchanie = PlaySound::needed_channel(needs, gramec, "suchanie");
    pristatie = PlaySound::needed_channel(needs, gramec, "pristatie");
    nafuknutie = PlaySound::needed_channel(needs, gramec, "nafuknutie");
    hit1 = PlaySound::needed_channel(needs, gramec, "hit1");
    hit2 = PlaySound::needed_channel(needs, gramec, "hit2");
    hit3 = PlaySound::needed_channel(needs, gramec, "hit3");
    balon = PlaySound::needed_channel(needs, gramec, "balon");

    pw = needs.child_with<engine::ParticleSystem>(root, "particles_walk");
    particles_konfety = needs.child(root, "particles_konfety");
    konfety = PlaySound::needed_channel(needs, gramec, "konfety");
}

// A template without its face, sounds or materials leaves the controller without its set-up.
void move_controller::set_up() {
    engine::SceneNeeds needs(*this);
    find_parts(needs);
    // The lines below use the pupils and `suchanie` without null checks, so they may run only when
    // nothing is missing.
    if (!needs.met()) return;
    uhol_zrenicka1_pov = zrenicka1->transform().rotation();
    uhol_zrenicka2_pov = zrenicka2->transform().rotation();

    pocet_dotykov = 0;
    pocet_dotykov_skok = 0;

    awe.reset(main_camera_component<Awesome2DCamera>(scene()));

    mracenie = false;

    cumilovia.clear();
    // Collected once: a target created later is not in the list.
    for (cumil_skript* c : scene().find_components<cumil_skript>(true)) cumilovia.emplace_back(c);

    // Has to be read before play_rubbing starts overwriting the channel's volume. Both rubbing and
    // balloon squeak scale from this value.
    hlasitost_suchanie_default = suchanie->volume();
}

// The flags of ovladanie_skript overwrite the axes. The order settles conflicts: with both sides
// held right wins over left, and down wins over up.
void move_controller::merge_input() {
    const engine::Input& input = engine::input();
    move_x = input.axis_raw("Horizontal");
    move_y = input.axis_raw("Vertical");
    if (ovladanie_skript::left) move_x = -1;
    if (ovladanie_skript::right) move_x = 1;
    if (ovladanie_skript::up) move_y = 1;
    if (ovladanie_skript::down) move_y = -1;
}

void move_controller::on_frame() {
    if (level_over()) return;
    const engine::Input& input = engine::input();
    merge_input();

    smer = int(move_x);
    // Any change of direction on the ground at a speed above 5 gives a puff, letting go included
    // (1 to 0). `rychlost` is the velocity read in the last physics step.
    if (pocet_dotykov_zem > 0 && smer != smer_zaloha && rychlost.length() > 5) vytvor_pw();
    smer_zaloha = smer;

    if (centrum_rb && centrum_rb->position().x > poloha_max_x) poloha_max_x = centrum_rb->position().x;

    try_jump();

    cas_po_skoku += float(engine::Engine::current().time().delta);
    // Re-arms the jump only when up and down are released, the blob touches something and half a
    // second has passed since the last jump. Holding up therefore does not make it hop again and
    // again.
    if (move_y == 0 && pocet_dotykov > 0 && cas_po_skoku > 0.5f) ready_to_jump = true;

    inflation_rules();

    if (input.key_pressed(engine::Key::g)) otoc_gravitaciu();

    // The stuck repair and the staring wait for the body's set-up at its first step.
    if (centrum_rb && pociatocne_nafuknutie) {
        detekcia_zaseknutia();
        cumenie();
    }
}

void move_controller::try_jump() {
    const engine::Input& input = engine::input();
    bool asked =
        input.key_pressed(engine::Key::up) || input.key_pressed(engine::Key::w) || ovladanie_skript::up;
    // Three ways to count as grounded: a contact now, one less than 0.1 s ago, or a
    // `pocet_dotykov_skok` contact less than a second ago. The last window can still be open right
    // after a jump, so `ready_to_jump` has to block the second one.
    bool grounded = pocet_dotykov >= 1 || trvanie_bez_dotyku < 0.1f || trvanie_bez_dotyku_skok < 1.0f;
    if (!asked || !ready_to_jump || !grounded || !jelly) return;
    engine::log::info("skok  trvanie_bez_dotyku: " + std::to_string(trvanie_bez_dotyku));
    cas_po_skoku = 0;
    poloha_skok = jelly->transform().position().y;
    // Closes the short grace after leaving the ground: no second jump in the air.
    trvanie_bez_dotyku = 10;
    ready_to_jump = false;
    // Pushes along the body's own up, not the world's: a blob tilted by -90 degrees on a wall
    // facing +x jumps off in the direction of +x.
    jelly->add_force(jelly->transform().up() * 400);
    play_channel("skok");
    vytvor_pw();
}

void move_controller::on_physics_step() {
    // Comes before the early return, so zones are let go of even when the level is over.
    player_zones::let_go_of_absent_zones();
    if (level_over() || !jelly) return;
    const float dt = float(engine::Time::kPhysicsStep);
    // Has to be asked in each step, because asking also clears the noted contacts. A crushed blob
    // dies and gets no more forces in this step.
    if (crush.crushed(outline_size())) {
        engine::log::info("rozpucene");
        zomri(false, false);
        return;
    }

    // The first step only sets the body up; carrying by platforms and reading the velocity begin
    // with the second.
    if (!pociatocne_nafuknutie)
        set_up_body();
    else if (centrum_rb) {
        // Carrying comes before the velocity is read, so `rychlost` and the platform velocity
        // subtracted from it further down belong to the same step.
        platform.carry(*jelly, dt);
        rychlost = centrum_rb->velocity();
    }

    play_balloon_squeak(dt);
    play_rubbing(dt);

    move_x_zaloha = move_x;

    // In the air or inflated, both the speed limit and the steering force are halved.
    spomalenie_letu = 1;
    if (pocet_dotykov == 0 || nafuknuty) spomalenie_letu = 0.5f;

    const engine::Transform& body = jelly->transform();
    // The drive's limits hold on a moving platform as on still ground.
    const engine::Vec2 own = rychlost - platform.velocity();
    const float u = engine::dot(own, body.right());
    const float w = engine::dot(own, body.up());

    // The limit gates the force and does not clamp the speed. With a `max_rychlost` of 10 in the
    // air, steering right stops pushing once `u` reaches 5, while steering left still pushes; a
    // higher speed gained elsewhere is not cut.
    if ((move_x > 0 && u < max_rychlost * spomalenie_letu) ||
        (move_x < 0 && u > -max_rychlost * spomalenie_letu))
        jelly->add_force(body.right() * move_x * 25 * spomalenie_letu);
    if (move_y == -1 && w > -max_rychlost) jelly->add_force(body.up() * -25);

    if (!nafuknuty) place_face(dt);

    // Both timers grow while their contact count is zero and restart at the first step with a
    // contact. The 10 written by a jump therefore lasts until the blob touches something again.
    trvanie_bez_dotyku_skok = pocet_dotykov_skok <= 0 ? trvanie_bez_dotyku_skok + dt : 0;
    trvanie_bez_dotyku = pocet_dotykov <= 0 ? trvanie_bez_dotyku + dt : 0;

    // The 0.1 s wait keeps short losses of contact from turning the blob upright, and
    // `vyrovnavanie` keeps a second turn from starting on top of the first.
    if (pocet_dotykov == 0 && !vyrovnavanie && !dotyk_neklopica && trvanie_bez_dotyku > 0.1f)
        start_righting();
}

void move_controller::set_up_body() {
    // Set before anything else, so the set-up is not repeated in each step when the central body
    // is missing.
    pociatocne_nafuknutie = true;
    if (!centrum_rb) centrum_rb.reset(jelly->central_body());  // a soft body listed after the controller
    // The body's orientation belongs to the landing tilt and the righting alone: contact friction
    // must not spin the central point (the soft body builds it free to turn).
    if (centrum_rb) centrum_rb->set_constraints(centrum_rb->constraints() | engine::kFreezeRotation);
    // The central point must reach the ground through the squashed ring for the landing tilt, so
    // it passes through the ring points instead of holding them out as a solid core.
    let_centre_through_ring();
    nastav_trenie();
    nafukni(0.9f);
}

void move_controller::start_righting() {
    if (!centrum_rb) return;
    vyrovnavanie = true;
    // Turns the central body back to angle 0 in 0.4 s. The tween is owned by the controller
    // because its callback uses `this`. The righting flag stays up until that callback, which
    // holds off another start.
    id_tween2 = engine::tween::rotate_to(centrum_rb->object(), 0, 0.4).owned_by(*this).on_complete([this] {
        ukludni();
        vyrovnavanie = false;
    });
}

void move_controller::play_balloon_squeak(float dt) {
    if (!balon) return;
    // The speed is relative to the balloon: moving along with it at the same velocity gives 0 and
    // no squeak.
    float m = balon_element ? (rychlost - balon_element->velocity()).length() : 0;
    if (balon_element && m > 2.5f && pocet_dotykov_balon > 0) {
        balon->set_mute(false);
    } else if (trvanie_suchania_balon > 0.25f) {
        // The timer counts the time the channel has been audible. A brief touch therefore still
        // sounds for about a quarter of a second instead of clicking on and off, while a longer
        // rub is muted as soon as it ends.
        balon->set_mute(true);
        trvanie_suchania_balon = 0;
    }
    if (!balon->mute()) trvanie_suchania_balon += dt;
    // At a relative speed of 4 the inner factor is about 0.5, which gives about 0.65 of the
    // default volume.
    balon->set_volume(hlasitost_suchanie_default * lerp(0.3f, 1, invlerp(0.02f, 8, m)));
}

void move_controller::play_rubbing(float dt) {
    if (!suchanie) return;
    // Only the speed along the world's x counts, so sliding straight up or down a wall does not
    // start the sound.
    float a = std::abs(rychlost.x);
    if (pocet_dotykov > 0 && a > 1.5f) {
        suchanie->set_mute(false);
    } else if (trvanie_suchania > 0.25f) {
        suchanie->set_mute(true);
        trvanie_suchania = 0;
    }
    // Such a contact silences the rubbing at once, without waiting for the quarter second above.
    if (pocet_dotykov_nesuchaj > 0) {
        suchanie->set_mute(true);
        trvanie_suchania = 0;
    }
    if (!suchanie->mute()) trvanie_suchania += dt;
    float volume = hlasitost_suchanie_default * lerp(0, 1, invlerp(0.1f, 8, a));
    // Sets the volume to zero without muting, so the audible-time count goes on and the sound
    // returns as soon as the condition ends.
    if (pocet_dotykov_balon > 0 || vo_vode) volume = 0;
    suchanie->set_volume(volume);
}

// Points named with 11 to 15 (the underside of a 16-point ring) keep the template's grippier
// material, so the blob climbs; everything else gets the slippery one.
void move_controller::nastav_trenie() {
    // Without the slippery material the points keep the one they were built with.
    if (!jelly || !lad_mat) return;
    static const char* const kUnderside[] = {"11", "12", "13", "14", "15"};
    for (const auto& point : jelly->points()) {
        if (!point.collider) continue;
        const std::string& name = point.object->name();
        bool underside = false;
        // The mark may stand anywhere in the name, so a point named with 112 would count as
        // underside too.
        for (const char* mark : kUnderside) underside = underside || name.find(mark) != std::string::npos;
        if (!underside) point.collider->set_shared_material(lad_mat);
    }
}

void move_controller::let_centre_through_ring() {
    const auto& points = jelly->points();
    if (points.empty() || !points.front().collider) return;
    engine::PhysicsWorld& world = engine::PhysicsWorld::of(scene());
    // Starts at 1 because the first point is the centre itself. Only pairs with the centre are
    // ignored; this leaves collisions among the ring points as they were.
    for (std::size_t i = 1; i < points.size(); ++i)
        if (points[i].collider) world.ignore_collision(*points.front().collider, *points[i].collider);
}

void move_controller::vytvor_pw() {
    if (pw) pw->play();
}

void move_controller::play_channel(const std::string& channel) {
    if (ps) ps->zahraj(channel);
}

}  // namespace game

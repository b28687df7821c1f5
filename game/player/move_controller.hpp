#pragma once
// The player: sits on the soft body's own scene object ("ja/SoftBody") and turns the input into
// forces on the blob. It owns the player's shared state (class-wide, surviving scene loads), the
// abilities (inflate, parachute gravity, gravity flip, calming), the contact bookkeeping (counters,
// landing tilt, sounds, stuck repair, goal, death) and the face.
//
// Callbacks:
//   on_create        makes this the player: jelly and centrum_rb name it at once, so whatever starts
//                    in the same frame finds it; mrtvy and every zone flag start cleared.
//   on_first_active  finds the face, sounds, materials, camera and staring targets; stops at the first
//                    missing part (the template must hold them all).
//   on_frame         input merge, walking dust, furthest x, jump, inflation rules, gravity flip, stuck
//                    repair, staring. Nothing once the level is won or failed.
//   on_physics_step  first step: the central point's set-up, friction and normal size; then the ride on
//                    a moving platform, sounds, drive (relative to that platform), press-down, face
//                    placement, airborne clocks, righting. Nothing once the level ended.
//   contacts         forwarded by the soft body from its points, one per point and collider pair; they
//                    arrive after the physics step that made them.
// Units: world units, seconds, degrees counter-clockwise.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/math.hpp"
#include "engine/core/type_info_fwd.hpp"
#include "engine/tween/tween_desc.hpp"
#include "game/player/crush_check.hpp"
#include "game/player/ground_carry.hpp"

namespace engine {
class AudioSource;
class ParticleSystem;
struct PhysicsMaterial;
class RigidBody;
class SceneNeeds;
class SoftBody;
}  // namespace engine

namespace game {

class Awesome2DCamera;
class PlaySound;
class cumil_skript;

class move_controller : public engine::Behaviour {
  public:
    static engine::TypeInfo describe();
    static void reset_class_state();

    // The soft body has at most 17 points: the centre and up to 16 ring points.
    static constexpr int kMaxPoints = 17;

    // --- player shared state ---
    static engine::Ref<engine::SoftBody> jelly;
    static float move_x;
    static float move_y;
    static float move_x_zaloha;
    // Absent when none is set or its body is gone (as after a scene load): found again at a step.
    static engine::Ref<engine::RigidBody> centrum_rb;
    static bool dotyk_neklopica;
    static bool neklopic_vynutene_klopenie;
    static float neklopic_uhol_klopenia;
    static bool nafuknutie_zakazane_vytahom;
    static bool mrtvy;
    static float poloha_max_x;
    static bool vo_vode;

    // --- per-object state ---
    float max_rychlost = 12;
    int smer = 0;
    int smer_zaloha = 0;
    engine::Vec2 rychlost;
    engine::Vec2 rychlost_zaloha;
    bool ready_to_jump = true;
    int pocet_dotykov = 0;
    int pocet_dotykov_skok = 0;
    int pocet_dotykov_nesuchaj = 0;
    int pocet_dotykov_balon = 0;
    int pocet_dotykov_zem = 0;
    float spomalenie_letu = 1;
    float uhol = 0;
    bool vyrovnavanie = false;
    float trvanie_bez_dotyku = 0;
    float trvanie_bez_dotyku_skok = 0;
    engine::TweenId id_tween = 0;
    engine::TweenId id_tween2 = 0;
    float poloha_skok = 0;
    bool nafuknuty = false;
    engine::Ref<engine::SceneObject> oko1, oko2;
    engine::Ref<engine::SceneObject> huba1, huba2, huba3;
    engine::Ref<engine::SceneObject> zrenicka1, zrenicka2;
    // The crosses the eyes show once burst, and the burst itself: "vybuch_ja" with the two eyes and
    // the mouth that fly apart.
    engine::Ref<engine::SceneObject> krizik1, krizik2;
    engine::Ref<engine::SceneObject> vybuch_ja;
    std::array<engine::Ref<engine::RigidBody>, 3> kusy_vybuchu;
    // The confetti and its sound, which the level controller sets off on a win.
    engine::Ref<engine::SceneObject> particles_konfety;
    engine::Ref<engine::AudioSource> konfety;
    engine::Ref<Awesome2DCamera> awe;
    bool gravitacia_nastavena = false;
    bool pociatocne_nafuknutie = false;
    std::shared_ptr<engine::PhysicsMaterial> lad_mat;
    std::shared_ptr<engine::PhysicsMaterial> smirgel_mat;
    bool moznost_nafuknutia = true;
    float lerp_oko_x = 0;
    float lerp_oko_y = 0;
    int i_sek = 0;
    std::vector<float> vzd_centrum_pole = std::vector<float>(kMaxPoints, 0.0f);
    std::vector<float> trvanie_zaseknutia = std::vector<float>(kMaxPoints, 0.0f);
    bool mracenie = false;
    std::vector<engine::Ref<cumil_skript>> cumilovia;
    float uhol_zrenicka1_pov = 0;
    float uhol_zrenicka2_pov = 0;
    float cas_po_skoku = 0;
    engine::Ref<PlaySound> ps;
    engine::Ref<engine::AudioSource> suchanie, pristatie, nafuknutie, hit1, hit2, hit3, balon;
    float hlasitost_suchanie_default = 0;
    float trvanie_suchania = 0;
    float trvanie_suchania_balon = 0;
    float cas_zvuku_hit = 0;
    engine::Ref<engine::RigidBody> balon_element;
    engine::Ref<engine::ParticleSystem> pw;
    float gama = 0, gama1 = 0, gama2 = 0;
    // The moving platform the blob stands on, which carries it.
    GroundCarry platform;
    // Squeezed between a kinematic body and the ground, the blob is crushed.
    CrushCheck crush;

    // --- operations ---
    void vytvor_pw();
    void nastav_trenie();
    // Resizes the body, its outline points and the eyes to the size k (0.9 normal, 1.6 inflated);
    // blocks the next size change for 0.25 s.
    void nafukni(float koef_nafuknutia);
    void nastav_gravitaciu(float gravityScale);
    // Negates every point's gravity; the body's own setting stays, so the next nastav_gravitaciu
    // brings gravity back downward.
    void otoc_gravitaciu();
    // No outline point moves faster than the centre.
    void ukludni();
    // Checks one ring point a frame for having passed through "poda" ground, and brings it back.
    void detekcia_zaseknutia();
    void dotyk_ciel();
    // A collider whose object's name begins with "ciel" is the level's goal.
    static bool is_goal(const engine::SceneObject& collider_object);
    // jama: a fall into a pit (no burst); zmen_sortinglayer: the burst pieces draw in front.
    void zomri(bool jama, bool zmen_sortinglayer);
    void cumenie();
    void zamrac_sa();

    void on_create() override;
    void on_first_active() override;
    void on_frame() override;
    void on_physics_step() override;
    void on_trigger_enter(engine::Collider& other) override;
    void on_collision_begin(const engine::Collision& collision) override;
    void on_collision_stay(const engine::Collision& collision) override;
    void on_collision_end(const engine::Collision& collision) override;
    // Its soft body, face pieces, sounds and walking puffs in the player template, and the two
    // physics materials it varies.
    void find_parts(engine::SceneNeeds& needs);

  private:
    bool level_over() const;
    static void show(const engine::Ref<engine::SceneObject>& part, bool visible);
    void set_up();
    void set_up_body();
    void let_centre_through_ring();
    void merge_input();
    void try_jump();
    void inflation_rules();
    void inflate();
    void deflate();
    void show_mouth_after_deflation();
    void start_righting();
    void play_balloon_squeak(float dt);
    void play_rubbing(float dt);
    void place_face(float dt);
    void landing_sounds(const engine::Collision& collision);
    void hit_surface_sound(const engine::Collision& collision);
    void count_contact(const engine::Collision& collision, int delta);
    void note_platform(const engine::Collision& collision);
    float outline_size() const;
    void tilt_onto(const engine::Collision& collision);
    void burst(bool zmen_sortinglayer);
    void stop_rubbing();
    void play_channel(const std::string& channel);
    engine::AudioSource* random_hit_sound();
};

}  // namespace game

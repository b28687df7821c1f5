#pragma once
// The singer on the main menu: a soft-body jelly that bounces to the beat of the menu music and, while
// the microphone is dragged and the pointer held, sings. Its head (soft-body point 5, with points 3, 4,
// 6 and 7 fixed to it) is pulled towards the pointer by a target joint, its underside (points 10 to
// 16) is pinned where it stands, four voices enter one after another, the jaw drops and the tongue
// flutters, and the chord climbs with the height of the drag.
//
// Callbacks: on_first_active finds the face, the mouth mask, the tongue and the four voices under the
// singer's parent (the singer's base, its reference point). on_frame: the beat, the pointer, the body
// set-up in the first frame (joints on the soft-body points), then the singing or the release step
// and the head's target. after_frame: nastav_jazyk() shapes the mouth mask and the tongue.
// The singer needs a soft body of at least 17 points (centre, 16 ring points) on its own object.
#include "engine/core/behaviour.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"

namespace engine {
class AudioSource;
class RigidBody;
class SceneNeeds;
class SceneObject;
class SoftBody;
class TargetJoint;
class Terrain;
}  // namespace engine

namespace game {

class PlaySound;

class spevak_skript : public engine::Behaviour {
  public:
    static engine::TypeInfo describe();
    static void reset_class_state();

    // The singer's soft body.
    static engine::Ref<engine::SoftBody> jelly;
    // Set by the body set-up in the first frame, which it marks as done.
    engine::Ref<engine::RigidBody> centrum_rb;
    engine::Ref<engine::RigidBody> vrch_rb;
    engine::Ref<engine::RigidBody> spodok_rb;
    engine::Ref<engine::TargetJoint> tarJoint;
    // Scene setting: while singing, the target joint's anchor also follows the pointer.
    bool moveAnchor = false;
    bool canDrag = true;
    engine::Vec2 mouse_pos{};
    // Where the singing began, relative to the singer's base.
    engine::Vec2 poloha_dotyku{};
    engine::Ref<engine::SceneObject> bod01;
    engine::Ref<engine::SceneObject> bod02;
    engine::Ref<engine::SceneObject> bod03;
    engine::Ref<engine::SceneObject> maska;
    engine::Ref<engine::SceneObject> jazyk;
    engine::Ref<engine::Terrain> teren;
    // How far the singer is stretched, 0 to 3.8.
    float delta_y = 0;
    float cas_jazyku = 0;
    // The tongue's tilt, degrees; its sign flips at every flutter.
    float rot = 2;
    // The chord, one note (semitones) per voice.
    float ton = 0;
    float ton2 = 0;
    float ton3 = 0;
    float ton4 = 0;
    engine::Ref<PlaySound> ps;
    engine::Ref<engine::AudioSource> hlas01;
    engine::Ref<engine::AudioSource> hlas02;
    engine::Ref<engine::AudioSource> hlas03;
    engine::Ref<engine::AudioSource> hlas04;
    float pitch = 0;
    float pitch2 = 0;
    float pitch3 = 0;
    float pitch4 = 0;
    float pitch_zaloha = 0;
    // A chord change is held back for 0.2 s.
    bool zakaz_zmeny_pitch = false;
    // Transposition subtracted from every note, and the base note added to every chord note.
    float posun = 7;
    engine::Ref<engine::SceneObject> b;
    float ee = 2;
    float cas_rytmus = 0.3f;
    float timer_rytmus = 1.25f;
    float smer_poskoku = 1;
    bool poloha_dotyku_nastavena_prvy_krat = false;

    // Its soft body, and beside it (under its parent, the singer's base) the face, the mouth, the mask
    // and the four voices.
    void find_parts(engine::SceneNeeds& needs);
    void on_first_active() override;
    void on_frame() override;
    void after_frame() override;

    // Fits the mouth mask to the open mouth and flutters the tongue.
    void nastav_jazyk();

    // round(4 x stretch) + 14, halves to the even neighbour: the row of the chord table.
    static int riadok_akordu(float delta_y);
    // Playback speed for a note `ton` semitones above E3 minus `posun`.
    static float pitch_tonu(float ton, float posun);

  private:
    void nastav_telo();
    void spievaj();
    void pusti();
    void nastav_akord(int n);
    engine::Vec2 poloha_zakladne() const;
};

}  // namespace game

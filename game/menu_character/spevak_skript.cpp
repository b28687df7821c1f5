/*
 * Turns the height of a drag into song and movement. Each on_frame limits mouse_pos around the
 * parent's position, and spievaj() converts its height above the starting point into delta_y,
 * which selects the chord, opens the jaw, frees the head sideways and speeds up the tongue.
 * canDrag tells a running song from a new one: spievaj() sets it, and the release branch clears it
 * after pusti() has used it. Neither singing nor release runs until the target joint exists.
 */
#include "game/menu_character/spevak_skript.hpp"

#include <array>
#include <cmath>

#include "engine/audio/audio_source.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/scene_needs.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/input/input_system.hpp"
#include "engine/physics/fixed_joint.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/physics/target_joint.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/shapes/terrain.hpp"
#include "engine/softbody/soft_body.hpp"
#include "engine/tween/tweens.hpp"
#include "game/menu_character/mikrofon_skript.hpp"
#include "game/sound/PlaySound.hpp"
#include "game/sound/player_prefs.hpp"

namespace game {

namespace tw = engine::tween;
using engine::Vec2;
using engine::Vec3;

engine::Ref<engine::SoftBody> spevak_skript::jelly;

namespace {

constexpr int kTopPoint = 5;
constexpr int kBottomPoint = 13;
constexpr float kSemitone = 1.05946f;
constexpr float kHeadPull = 8000;
// The later voices follow the first 0.2, 0.4 and 0.6 s behind.
constexpr std::array<double, 3> kVoiceDelays{0.2, 0.4, 0.6};

}  // namespace

engine::TypeInfo spevak_skript::describe() {
    return engine::describe<spevak_skript>("spevak_skript")
        .field("moveAnchor", &spevak_skript::moveAnchor)
        .field("canDrag", &spevak_skript::canDrag)
        .field("mouse_pos", &spevak_skript::mouse_pos)
        .field("poloha_dotyku", &spevak_skript::poloha_dotyku)
        .field("delta_y", &spevak_skript::delta_y)
        .field("cas_jazyku", &spevak_skript::cas_jazyku)
        .field("rot", &spevak_skript::rot)
        .field("ton", &spevak_skript::ton)
        .field("ton2", &spevak_skript::ton2)
        .field("ton3", &spevak_skript::ton3)
        .field("ton4", &spevak_skript::ton4)
        .field("pitch", &spevak_skript::pitch)
        .field("pitch2", &spevak_skript::pitch2)
        .field("pitch3", &spevak_skript::pitch3)
        .field("pitch4", &spevak_skript::pitch4)
        .field("pitch_zaloha", &spevak_skript::pitch_zaloha)
        .field("zakaz_zmeny_pitch", &spevak_skript::zakaz_zmeny_pitch)
        .field("posun", &spevak_skript::posun)
        .field("ee", &spevak_skript::ee)
        .field("cas_rytmus", &spevak_skript::cas_rytmus)
        .field("timer_rytmus", &spevak_skript::timer_rytmus)
        .field("smer_poskoku", &spevak_skript::smer_poskoku)
        .field("poloha_dotyku_nastavena_prvy_krat", &spevak_skript::poloha_dotyku_nastavena_prvy_krat)
        .reset_class_state(&spevak_skript::reset_class_state);
}

void spevak_skript::reset_class_state() {
    jelly.reset();
}

// A stretch of 0 gives row 14, a stretch of 1 gives 18, and the upper bound 3.8 gives round(15.2)
// + 14 = 29.
int spevak_skript::riadok_akordu(float stretch) {
    return int(std::nearbyint(4 * stretch)) + 14;
}

// Each semitone multiplies the speed by kSemitone: note 19 with transposition 7 is 12 steps up,
// about double speed, and a note equal to the transposition plays at 1.
float spevak_skript::pitch_tonu(float note, float transposition) {
    return std::pow(kSemitone, note - transposition);
}

Vec2 spevak_skript::poloha_zakladne() const {
    auto* base = object().parent();
    return base ? base->transform().position2() : Vec2{};
}

void spevak_skript::find_parts(engine::SceneNeeds& needs) {
    engine::SoftBody* body = needs.component<engine::SoftBody>(&object());
    // The face follows ring points 1 to 16.
    if (body && body->ring_points < 16) needs.missing("a SoftBody of at least 16 ring points");
    // Class-wide: a check of another menu must not take over the running singer's body.
    if (!needs.checking()) jelly = body;
    engine::SceneObject* base = needs.parent(&object());
    bod01 = needs.child(base, "ksicht/bod01");
    jazyk = needs.child(bod01.get(), "jazyk");
    bod02 = needs.child(base, "ksicht/nadbod2/bod02");
    bod03 = needs.child(base, "ksicht/nadbod2/bod03");
    teren = needs.child_with<engine::Terrain>(base, "ksicht/huba/huba_teren");
    maska = needs.child(base, "maska");
    engine::SceneObject* gramec = needs.child(base, "gramec");
    ps = needs.component<PlaySound>(gramec);
    engine::Ref<engine::AudioSource>* voices[] = {&hlas01, &hlas02, &hlas03, &hlas04};
    const char* names[] = {"hlas01", "hlas02", "hlas03", "hlas04"};
    for (int i = 0; i < 4; ++i) *voices[i] = PlaySound::needed_channel(needs, gramec, names[i]);
}

void spevak_skript::on_first_active() {
    engine::SceneNeeds needs(*this);
    find_parts(needs);
    if (auto* tongue = jazyk ? jazyk->get_component<engine::SpriteRenderer>() : nullptr)
        tongue->set_mask_interaction(engine::MaskInteraction::visible_inside);
    if (auto* own = maska ? maska->get_component<engine::SpriteRenderer>() : nullptr) own->set_enabled(false);
    b = bod01;
}

void spevak_skript::on_frame() {
    const float dt = float(engine::Engine::current().time().delta);
    const auto& input = engine::input();

    cas_rytmus += dt;
    // The timer restarts on every beat, even when the jump itself is left out because the music is
    // off or the microphone on.
    if (cas_rytmus > timer_rytmus) {
        cas_rytmus = 0;
        if (player_prefs::music_volume != player_prefs::kOff && !mikrofon_skript::zapnuty && vrch_rb) {
            vrch_rb->add_force({0, 1500});
            smer_poskoku = -smer_poskoku;
            vrch_rb->add_force({500 * engine::random::range(0.1f, 1.0f) * smer_poskoku, 0});
        }
    }

    const bool touching = !input.touches().empty();
    const Vec2 screen = touching ? input.touches().front().position : input.mouse_position();
    if (auto* camera = engine::Camera::main(scene()))
        mouse_pos = camera->screen_to_world(Vec3{screen.x, screen.y, 0}).xy();
    const Vec2 base = poloha_zakladne();
    const Vec2 target = mouse_pos - poloha_dotyku;
    // mouse_pos itself is cut back, so the later steps all see the limited pointer. With base.x 0
    // and poloha_dotyku.x 1, a pointer at 5 gives a target of 4 and becomes 3, which puts the
    // target on the limit of 2. Downwards there is no limit.
    if (target.x > base.x + 2) mouse_pos.x = base.x + 2 + poloha_dotyku.x;
    if (target.x < base.x - 2) mouse_pos.x = base.x - 2 + poloha_dotyku.x;
    if (target.y > base.y + 7) mouse_pos.y = base.y + 7 + poloha_dotyku.y;

    if (!centrum_rb) nastav_telo();
    // spievaj() uses tarJoint without a test of its own, so this return must stay ahead of it.
    if (!tarJoint) return;

    if (touching || input.mouse_held(engine::MouseButton::left)) {
        spievaj();
    } else {
        // Must run while canDrag still holds the song's value; if it were cleared first, pusti()
        // would return at once and the voices would play on.
        pusti();
        tarJoint->set_enabled(false);
        delta_y = 0;
        canDrag = false;
        if (bod02) bod02->transform().set_local_position(Vec3{0.1f, 0, 0});
        if (bod03) bod03->transform().set_local_position(Vec3{-0.1f, 0, 0});
        zakaz_zmeny_pitch = false;
        ton = 15;
        // Kept 1 away from the pitch so that the next song's first pitch counts as a change.
        pitch_zaloha = pitch + 1;
        pitch = pitch_tonu(15, posun);
        if (hlas01) hlas01->set_pitch(pitch);
    }

    // The head rises under the pointer at once but follows it sideways only as the stretch grows.
    Vec2 head = mouse_pos - poloha_dotyku;
    // At a stretch of 0.3 the head stays on base.x, at 0.64 it is halfway to the pointer's side,
    // and at 0.98 it is fully there.
    head.x = engine::lerp(base.x, head.x, engine::invlerp(0.3f, 0.98f, delta_y));
    tarJoint->set_target(head);
}

void spevak_skript::nastav_telo() {
    // Points 0 to 16 are indexed below, hence 17. On failure centrum_rb stays empty, so on_frame
    // tries again, and logs again, in the next frame.
    if (!jelly || jelly->points().size() < 17) {
        engine::log::error("spevak_skript: the singer needs a soft body of 17 points");
        return;
    }
    const auto& points = jelly->points();
    centrum_rb = points[0].body;
    vrch_rb = points[kTopPoint].body;
    spodok_rb = points[kBottomPoint].body;
    if (!vrch_rb) return;
    auto& head = vrch_rb->object().add_component<engine::TargetJoint>();
    head.set_target(vrch_rb->position());
    // Strong enough to lift the whole head (the top five points) against the springs.
    head.set_max_force(kHeadPull);
    head.set_enabled(false);
    tarJoint = &head;
    // The underside stands pinned to the world; the top of the head moves as one piece.
    for (int i = 10; i <= 16; ++i)
        if (points[i].object) points[i].object->add_component<engine::FixedJoint>();
    for (int i : {3, 4, 6, 7})
        if (points[i].object)
            points[i].object->add_component<engine::FixedJoint>().set_connected_body(vrch_rb.get());
}

void spevak_skript::nastav_akord(int n) {
    struct Chord {
        int above, up_to;
        float t1, t2, t3, t4;
    };
    static constexpr Chord kChords[] = {
        {28, 30, 27, 15, 19, 22}, {26, 28, 26, 17, 22, 26}, {24, 26, 24, 15, 20, 24},
        {22, 24, 22, 17, 22, 26}, {20, 22, 20, 15, 20, 24}, {18, 20, 19, 15, 19, 24},
        {16, 18, 17, 15, 19, 24}, {14, 16, 15, 15, 19, 22},
    };
    for (const auto& c : kChords) {
        // The lower bound is excluded: n 16 fits 14 < n <= 16 and gives ton = 2 + 15 = 17 with the
        // default ee. For n 14 no row fits and the previous notes stay; spievaj() mutes that row.
        if (n > c.above && n <= c.up_to) {
            ton = ee + c.t1;
            ton2 = ee + c.t2;
            ton3 = ee + c.t3;
            ton4 = ee + c.t4;
            return;
        }
    }
}

void spevak_skript::spievaj() {
    if (!mikrofon_skript::zapnuty) return;
    // Works with the stretch of the previous frame, since delta_y is renewed further down. After a
    // release it is 0, so a song opens muted.
    const int n = riadok_akordu(delta_y);
    nastav_akord(n);

    // The voices fall silent or come back one after another.
    const bool mute = n <= 14;
    if (hlas01) hlas01->set_mute(mute);
    const engine::Ref<engine::AudioSource> later[] = {hlas02, hlas03, hlas04};
    if (b) {
        for (int i = 0; i < 3; ++i) {
            // Scheduled each frame with that frame's mute value, so the later voices repeat the
            // first one's silences with their delay. The Ref is captured by copy because the local
            // array is gone when the call runs.
            tw::call(*b, kVoiceDelays[i], [voice = later[i], mute] {
                if (voice) voice->set_mute(mute);
            });
        }
    }

    pitch = pitch_tonu(ton, posun);
    pitch2 = pitch_tonu(ton2, posun);
    pitch3 = pitch_tonu(ton3, posun);
    pitch4 = pitch_tonu(ton4, posun);
    // A new pitch raises the block before the voices are touched, so it sounds only once the 0.2 s
    // are over. Further changes in that time still update pitch_zaloha, and the chord current at
    // the end is the one applied.
    if (pitch != pitch_zaloha && !zakaz_zmeny_pitch) {
        zakaz_zmeny_pitch = true;
        tw::call(object(), 0.2, [this] { zakaz_zmeny_pitch = false; });
    }
    if (!zakaz_zmeny_pitch) {
        const engine::Ref<engine::AudioSource> voices[] = {hlas01, hlas02, hlas03, hlas04};
        const float pitches[] = {pitch, pitch2, pitch3, pitch4};
        for (int i = 0; i < 4; ++i)
            if (voices[i]) voices[i]->set_pitch(pitches[i]);
    }
    pitch_zaloha = pitch;

    const Vec2 base = poloha_zakladne();
    // Runs at most once per hold. The pointer's present place becomes the zero of the stretch, so
    // the head starts from the base instead of jumping to the pointer.
    if (!canDrag) {
        poloha_dotyku = mouse_pos - base;
        if (hlas01) hlas01->play();
        for (int i = 0; i < 3; ++i) {
            tw::call(kVoiceDelays[i], [voice = later[i]] {
                if (voice) voice->play();
            });
        }
    }

    // Dragging up by 1 unit gives 0.6, and 3.8 is reached after about 6.3 units, within the 7 that
    // on_frame allows. Dragging below the start gives 0.
    delta_y = std::clamp(0.6f * (mouse_pos - poloha_dotyku - base).y, 0.0f, 3.8f);

    // The jaw drops and widens with the stretch, its centre moving from the mouth towards the body.
    if (bod02 && bod03 && teren) {
        const float drop = engine::lerp(0.0f, -3.0f, engine::invlerp(0.0f, 5.0f, delta_y));
        const float spread = 0.13f * delta_y;
        const float mouth_x = teren->transform().position().x;
        const float centre =
            engine::lerp(mouth_x, (base.x + mouth_x) / 2, engine::invlerp(0.3f, 0.6f, delta_y));
        for (auto [jaw, side] : {std::pair{bod02.get(), 1.0f}, std::pair{bod03.get(), -1.0f}}) {
            auto& t = jaw->transform();
            // The local y is written first, so the world y read back on the next line already
            // contains the drop.
            t.set_local_position(Vec3{t.local_position().x, drop, 0});
            t.set_position(Vec3{centre + side * spread, t.position().y, 0});
        }
    }

    tarJoint->set_enabled(true);
    if (moveAnchor) tarJoint->set_anchor(mouse_pos - poloha_dotyku);
    canDrag = true;
}

void spevak_skript::pusti() {
    if (!canDrag) return;
    if (hlas01) hlas01->stop();
    const engine::Ref<engine::AudioSource> later[] = {hlas02, hlas03, hlas04};
    for (int i = 0; i < 3; ++i) {
        tw::call(kVoiceDelays[i], [voice = later[i]] {
            if (voice) voice->stop();
        });
    }
}

void spevak_skript::after_frame() {
    nastav_jazyk();
    if (!poloha_dotyku_nastavena_prvy_krat) {
        // Replaces what the first on_frame left. Until the first song the pointer limits use this
        // offset: with the base at 0, mouse_pos.x is held between 2 and 6.
        poloha_dotyku = {4, 1};
        poloha_dotyku_nastavena_prvy_krat = true;
    }
}

void spevak_skript::nastav_jazyk() {
    if (!bod01 || !bod02 || !bod03 || !maska || !jazyk) return;
    const Vec3 top = bod01->transform().position();
    const Vec3 jaw = bod02->transform().position();
    auto& mask = maska->transform();
    // The jaw was placed in on_frame, so the mask fits this frame's mouth. Its height scale
    // follows the gap: 2.3 for a gap of 1, and 0 when the points meet.
    mask.set_position(Vec3{top.x - 0.2f, (jaw.y + top.y) / 2 + 0.1f, mask.position().z});
    mask.set_local_scale({10, 2.3f * std::abs(jaw.y - top.y)});
    auto& tongue = jazyk->transform();
    tongue.set_position(
        Vec3{(jaw.x + bod03->transform().position().x) / 2, tongue.position().y, tongue.position().z});
    cas_jazyku -= float(engine::Engine::current().time().delta);
    if (cas_jazyku < 0) {
        // The flutter quickens with the stretch: 0.075 s between flips at 0, 0.018 s at 3.8. With
        // rot 2 the tilt alternates between 88 and 92 degrees.
        cas_jazyku = (5 - delta_y) * 0.015f;
        tongue.set_rotation(90 - rot);
        rot = -rot;
    }
}

}  // namespace game

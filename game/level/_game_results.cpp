// The results screens of _game: the success show (progress update, count-up, celebration, star fall,
// buttons) and the failure screen. Both run once per level attempt, after their flag is set.
#include <algorithm>
#include <string>

#include "engine/audio/audio_source.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/scene_needs.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/level/_game.hpp"
#include "game/menu/_menu.hpp"
#include "game/player/Awesome2DCamera.hpp"
#include "game/player/move_controller.hpp"
#include "game/sound/PlaySound.hpp"

namespace game {
namespace {

void set_anchored_x(engine::RectTransform* rect, float x) {
    if (rect) rect->set_anchored_position({x, rect->anchored_position().y});
}

void set_anchored_y(engine::RectTransform* rect, float y) {
    if (rect) rect->set_anchored_position({rect->anchored_position().x, y});
}

void play_shot(const engine::Ref<PlaySound>& player, const char* channel) {
    if (player) player->zahraj_shot(channel);
}

}  // namespace

// Runs at the end of find_parts, once failed and well_done are filled in, because the pieces are
// looked up beneath those two screens.
void _game::find_results_parts(engine::SceneNeeds& needs) {
    engine::SceneObject* success = well_done ? &well_done->object() : nullptr;
    continue_btn = needs.child_with<engine::RectTransform>(success, "buttons/continue_btn");
    restart_btn = needs.child_with<engine::RectTransform>(success, "buttons/restart_btn");
    buttons = needs.child_with<engine::RectTransform>(success, "buttons");
    hviezda_obr = needs.child_with<engine::RectTransform>(success, "hviezdy/hviezda_obr");
    score_anim_txt = needs.child_with<engine::Label>(success, "score_anim_txt");
    particles_hviezdy = needs.child_with<engine::ParticleSystem>(success, "particles_hviezdy");
    konfety_ui = needs.child_with<engine::ParticleSystem>(success, "konfety");
    failed_buttons = needs.child_with<engine::RectTransform>(failed ? &failed->object() : nullptr, "buttons");
}

// Lays out the whole show as delayed calls on the screen object, all timed from this moment. With
// 10 coins and a star the celebration comes at 0.7 s, the star falls at 1.1 s and pop_buttons runs
// at 1.6 s; without a star it runs at 1.2 s.
void _game::well_done_show() {
    if (!well_done) return;
    engine::SceneObject& screen = well_done->object();
    screen.set_active(true);
    if (_menu::hrana_levelka != 0)
        save_level_result();
    else
        engine::log::error("hrana_levelka= 0 => neukladam");

    // Read before the star is lifted to 1000 below, since drop_star brings it back down to this
    // height.
    if (hviezda_obr) hviezda_y_default = hviezda_obr->anchored_position().y;

    // The buttons stay invisible until they pop in.
    engine::tween::call(screen, 0.15, [this] {
        for (const auto& button : {continue_btn, restart_btn})
            if (button) button->object().transform().set_local_scale({0, 0});
    });
    if (hviezda_obr) {
        set_anchored_y(hviezda_obr.get(), 1000);
        hviezda_obr->object().transform().set_local_scale({5, 5});
    }
    engine::tween::move_anchored_x(screen, 0, 0.3);
    play_shot(ps, "svih");

    score_anim = 0;
    // A copy, so the number of ticks and the start of the celebration rest on the same count even
    // if score changes later.
    const int counted = score;
    if (counted > 0)
        engine::tween::call(screen, 0.02, [this] {
            ++score_anim;
            if (score_anim_txt) score_anim_txt->set_text("<sprite=1>" + std::to_string(score_anim));
            // A sound on every third coin: a count of 7 plays it at 3 and 6.
            if (score_anim % 3 == 0) play_shot(ps, "coin2");
        }).repeat(counted);
    const double celebration_at = counted * 0.02 + 0.5;
    engine::tween::call(screen, celebration_at, [this] { celebrate(); });
    double buttons_at = celebration_at + 0.5;
    if (stars > 0) {
        engine::tween::call(screen, celebration_at + 0.4, [this] { drop_star(); });
        // Counted from the start of the fall, which takes 0.4 s by default, so a longer
        // trvanie_padu_hviezdy would let the buttons begin before the star lands.
        buttons_at = celebration_at + 0.4 + 0.5;
    }
    engine::tween::call(screen, buttons_at, [this] { pop_buttons(); });
}

void _game::save_level_result() {
    const int level = _menu::hrana_levelka;
    // Only a win on the level that levelka points at moves it on; replaying an earlier one leaves
    // it alone. Winning 19 gives 20, and a win on 20 raises it no further.
    if (level <= 19 && level == _menu::levelka) {
        _menu::levelka = level + 1;
        _menu::ukaz_animaciu_cesty = true;
    }
    // Levels count from 1 and the arrays from 0, so the range is tested before level - 1 is used
    // as an index.
    if (level >= 1 && level <= _menu::kLevels) {
        int& best_star = _menu::pole_hviezdy[std::size_t(level - 1)];
        int& best_score = _menu::pole_score[std::size_t(level - 1)];
        // Star and score keep their best values separately, so a poorer replay lowers neither and
        // the two may come from different attempts.
        best_star = std::max(best_star, stars);
        best_score = std::max(best_score, score);
    }
    _menu::uloz_hru();
}

void _game::celebrate() {
    engine::Scene& s = scene();
    for (const char* name : {"SoftBody Ref Point 4", "SoftBody Ref Point 5", "SoftBody Ref Point 6"}) {
        engine::SceneObject* point = s.find(name);
        if (!point) continue;
        if (auto* body = point->get_component<engine::RigidBody>()) body->add_force({0, 5000});
        // They shoot up through whatever they touch.
        if (auto* collider = point->get_component<engine::Collider>()) collider->set_trigger(true);
    }
    if (engine::SceneObject* central = s.find("SoftBody Central Ref Point")) {
        centrum = central;
        if (auto* body = central->get_component<engine::RigidBody>()) {
            body->set_constraints(7);
            // The delayed call holds a reference and tests it again when it runs, as the body may
            // be gone after 0.3 s.
            engine::Ref<engine::RigidBody> held = body;
            engine::tween::call(*central, 0.3, [held] {
                if (held) held->set_constraints(4);
            });
        }
    }
    engine::SceneObject* burst_point = s.find("SoftBody Ref Point 5");
    // Comes before the search for the player, so the burst over the panel doesn't depend on a
    // move_controller being in the scene.
    throw_confetti_over_panel(burst_point);
    auto* player = s.find_component<move_controller>();
    if (!player) return;
    if (engine::SceneObject* confetti = player->particles_konfety.get()) {
        if (burst_point) confetti->transform().set_position(burst_point->transform().position());
        confetti->set_active(true);
    }
    if (player->konfety) player->konfety->play();
}

void _game::throw_confetti_over_panel(const engine::SceneObject* burst_point) {
    if (!konfety_ui) return;
    // The world's confetti is dimmed behind the panel; this burst starts at the same spot on screen
    // (an overlay canvas's world positions are screen pixels) and is drawn in front of the panel.
    const engine::Camera* camera = engine::Camera::main(scene());
    // Without a burst point or a main camera the confetti plays from where it already stands. When
    // moved, it keeps its own z.
    if (burst_point && camera) {
        const engine::Vec3 at = camera->world_to_screen(burst_point->transform().position());
        engine::Transform& t = konfety_ui->transform();
        t.set_position({at.x, at.y, t.position().z});
    }
    konfety_ui->play();
}

// Scale, spin and fall share one duration and so end together. The camera shake, the hit sound and
// the particles hang on the end of the fall, to coincide with the landing.
void _game::drop_star() {
    if (!hviezda_obr) return;
    engine::SceneObject& star = hviezda_obr->object();
    engine::tween::scale(star, 1.0f, trvanie_padu_hviezdy);
    engine::tween::rotate_by(star, 3600, trvanie_padu_hviezdy);
    engine::tween::move_anchored_y(star, hviezda_y_default, trvanie_padu_hviezdy).on_complete([this] {
        if (auto* camera = object().get_component<Awesome2DCamera>()) camera->zatras_silno();
        if (ps) ps->zahraj("hit");
        if (particles_hviezdy) particles_hviezdy->play();
    });
}

// The row moves into place at once, while its buttons are still at the zero scale set by
// well_done_show. Restart then grows after 1.5 s and continue after 1.8 s.
void _game::pop_buttons() {
    if (ps) ps->zahraj("potlesk");
    struct Pop {
        engine::Ref<engine::RectTransform> button;
        double delay;
        const char* sound;
    };
    for (const Pop& pop : {Pop{continue_btn, 1.8, "puk3"}, Pop{restart_btn, 1.5, "puk2"}}) {
        if (!pop.button) continue;
        pop.button->object().set_active(true);
        // Copied out because the callback runs after the loop's Pop values are gone; the text it
        // points to is a literal and lives on.
        const char* sound = pop.sound;
        engine::tween::scale(pop.button->object(), 3.0f, 0.5)
            .ease(engine::Ease::out_elastic)
            .delay(pop.delay)
            .on_start([this, sound] { play_shot(ps, sound); });
    }
    set_anchored_x(buttons.get(), 0);
}

void _game::failed_show() {
    if (!failed) return;
    engine::RectTransform* row = failed_buttons.get();
    set_anchored_x(row, 0);
    failed->object().set_active(true);
    // Must come before aktualizuj_texty, which writes the score and remembers it as the one shown.
    // With 12 collected and 8 banked the text drops to 8 without a bounce, and the next coin
    // counts as a rise again.
    score = score_respawn;
    aktualizuj_texty();
    if (_menu::hrana_levelka != 0) _menu::uloz_hru();
    engine::tween::move_anchored_x(failed->object(), 0, 0.25);
    play_shot(ps, "svih");
    if (row) {
        // Put below its resting place straight away; the rise to -129 waits 0.8 s, by which time
        // the panel's 0.25 s slide is over.
        set_anchored_y(row, -500);
        engine::tween::move_anchored_y(row->object(), -129, 0.5).delay(0.8);
    }
}

}  // namespace game

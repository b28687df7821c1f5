// The player's face: eyes and mouths slide towards the steering, pupils turn to staring targets.
#include <algorithm>
#include <cmath>

#include "engine/core/engine.hpp"
#include "game/player/cumil_skript.hpp"
#include "game/player/face_motion.hpp"
#include "game/player/move_controller.hpp"

namespace game {

using engine::Vec2;

// step advances lerp_oko_x and lerp_oko_y in place from move_x and move_y, and both positions are
// then worked out from that pair. Step first, or the face lags a frame behind.
void move_controller::place_face(float dt) {
    face_motion::step(lerp_oko_x, lerp_oko_y, move_x, move_y, dt);
    const Vec2 eyes = face_motion::eye_position(lerp_oko_x, lerp_oko_y);
    const Vec2 mouths = face_motion::mouth_position(lerp_oko_x, lerp_oko_y);
    for (auto* eye : {&oko1, &oko2})
        if (*eye) (*eye)->transform().set_local_position(engine::Vec3{eyes.x, eyes.y, 0});
    for (auto* mouth : {&huba1, &huba2, &huba3})
        if (*mouth) (*mouth)->transform().set_local_position(engine::Vec3{mouths.x, mouths.y, 0});
}

void move_controller::cumenie() {
    // Empty references go first: the sort below dereferences whatever is left in the list.
    std::erase_if(cumilovia, [](const engine::Ref<cumil_skript>& c) { return !c; });
    if (cumilovia.empty() || !oko1 || !zrenicka1 || !zrenicka2) return;
    const Vec2 eye = oko1->transform().position2();
    auto distance_to = [eye](const engine::Ref<cumil_skript>& c) {
        return engine::distance(eye, c->transform().position2());
    };
    // Sorts the member list itself, nearest to oko1 first, so the front is the target; equal
    // distances keep their order.
    std::stable_sort(cumilovia.begin(), cumilovia.end(),
                     [&](const auto& a, const auto& b) { return distance_to(a) < distance_to(b); });
    const cumil_skript& target = *cumilovia.front();
    const float d = distance_to(cumilovia.front());

    const float h = zrenicka1->transform().rotation();
    const float l = zrenicka2->transform().rotation();
    // Turn amount for this frame: at a delta of 0.02 it is 0.14, and the slower return below uses
    // a fifth of that, 0.028.
    const float f = float(engine::Engine::current().time().delta) * 7;
    if (d < target.polomer) {
        const Vec2 to = target.transform().position2() - eye;
        // Degrees counted from the positive x axis: a target straight above the eye gives 90, one
        // to its left 180.
        gama = std::atan2(to.y, to.x) * engine::kRadToDeg;
        gama1 = face_motion::turn_towards(h, gama, f);
        gama2 = face_motion::turn_towards(l, gama, f);
    } else if (d > target.polomer + 1) {
        // With polomer 5, a distance of 4.9 aims at the target, 5.5 reuses the angles left by an
        // earlier call and 6.1 turns back to rest.
        gama1 = face_motion::turn_towards(h, uhol_zrenicka1_pov, f * 0.2f);
        gama2 = face_motion::turn_towards(l, uhol_zrenicka2_pov, f * 0.2f);
    }
    // Within one unit beyond the radius the pupils keep their angles, so they do not flicker.
    zrenicka1->transform().set_rotation(gama1);
    zrenicka2->transform().set_rotation(gama2);
}

// Repeated calls end in the same state, so callers need not check whether the player already
// frowns.
void move_controller::zamrac_sa() {
    mracenie = true;
    show(huba1, false);
    show(huba2, false);
    show(huba3, true);
}

}  // namespace game

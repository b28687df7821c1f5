/*
 * Watches a run frame by frame and settles on one outcome, which later frames cannot change. Each
 * frame's win and loss flags are compared with those of the frame before, so that only a flag that
 * rises counts. The same call notes when the replay's last event began, so it has to be made for
 * every frame in order, or the deadline may never be set.
 */
#include "app/expectation.hpp"

#include <algorithm>
#include <cstdio>

#include "engine/physics/rigid_body.hpp"
#include "game/level/_game.hpp"
#include "game/player/move_controller.hpp"

namespace app {
namespace {
// Sums of many 1/60 s steps land a hair short of a whole 10 s.
constexpr double kTimeSlack = 1e-6;
}  // namespace

Expectation::Expectation(Expected expected, int last_event)
    : expected_(expected), last_event_(std::max(last_event, 0)) {}

void Expectation::after_frame(int frame, double start) {
    if (decided()) return;
    frame_ = frame;
    start_ = start;
    // The level's result flags rise once per level played; a new level clears them again.
    const bool won = game::_game::well_done_vybehlo, lost = game::_game::failed_vybehlo;
    // A win counts whatever was expected, and goes first if both flags rise together. A loss
    // counts only when a death is expected.
    if (won && !was_won_) {
        outcome_ = Outcome::goal;
        score_ = game::_game::score;
        star_ = game::_game::stars > 0;
    } else if (lost && !was_lost_ && expected_ == Expected::death) {
        outcome_ = Outcome::death;
        if (const engine::RigidBody* centre = game::move_controller::centrum_rb.get())
            death_x_ = centre->position().x;
    }
    was_won_ = won;
    was_lost_ = lost;
    // With the last event in frame 120, starting at 2 s, the deadline passes in frame 720, which
    // starts at 12 s.
    if (frame == last_event_) last_event_start_ = start;
    if (last_event_start_ >= 0 && start - last_event_start_ >= kAfterLastEvent - kTimeSlack)
        deadline_passed_ = true;
}

bool Expectation::met() const {
    return (expected_ == Expected::goal && outcome_ == Outcome::goal) ||
           (expected_ == Expected::death && outcome_ == Outcome::death);
}

std::string Expectation::line() const {
    char text[160];
    switch (outcome_) {
        case Outcome::goal:
            std::snprintf(text, sizeof text, "goal at frame %d (%.2f s), score %d, star %s", frame_, start_,
                          score_, star_ ? "yes" : "no");
            break;
        case Outcome::death:
            std::snprintf(text, sizeof text, "death at frame %d (%.2f s) at x %.2f", frame_, start_,
                          death_x_);
            break;
        case Outcome::open:
            std::snprintf(text, sizeof text, "neither by frame %d", std::max(frame_, 0));
            break;
    }
    return text;
}

}  // namespace app

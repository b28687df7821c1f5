#include "app/soak.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/core/engine.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/input/input_system.hpp"
#include "engine/physics/rigid_body.hpp"
#include "game/level/_game.hpp"
#include "game/level/_moje.hpp"
#include "game/menu/_menu.hpp"
#include "game/player/move_controller.hpp"

#if defined(__SANITIZE_ADDRESS__)
#define WOBBLE_SOAK_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define WOBBLE_SOAK_ASAN 1
#endif
#endif
#if defined(WOBBLE_SOAK_ASAN)
// Declared here: GCC ships the sanitizer runtime without this header.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <unistd.h>
#include <fstream>
#endif

namespace app {
namespace {

constexpr int kFramesPerMinute = 60 * 60;
constexpr int kCheckEvery = 30;
constexpr int kMemoryEvery = 60;
#if defined(WOBBLE_SOAK_ASAN)
constexpr const char* kMemoryName = "live heap";
#else
constexpr const char* kMemoryName = "resident memory";
#endif

// Under AddressSanitizer the bytes allocated and not yet freed, from every thread (its quarantine of
// freed blocks left out); otherwise the resident memory of the process. 0 where it cannot be read.
double memory_mb() {
    constexpr double kMb = 1024.0 * 1024.0;
#if defined(WOBBLE_SOAK_ASAN)
    return double(__sanitizer_get_current_allocated_bytes()) / kMb;
#else
    std::ifstream statm("/proc/self/statm");
    double pages = 0, resident = 0;
    if (!(statm >> pages >> resident)) return 0;
    return resident * double(sysconf(_SC_PAGESIZE)) / kMb;
#endif
}

bool finite(engine::Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

// The first value of the object that is not finite, or nullptr.
const char* first_not_finite(const engine::SceneObject& object) {
    const engine::Transform& t = object.transform();
    const engine::Vec3 p = t.position();
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) return "position";
    if (!std::isfinite(t.rotation())) return "rotation";
    if (!finite(t.lossy_scale())) return "scale";
    if (const auto* body = object.get_component<engine::RigidBody>()) {
        if (!finite(body->velocity())) return "velocity";
        if (!std::isfinite(body->angular_velocity())) return "angular velocity";
    }
    return nullptr;
}

}  // namespace

Soak::Soak(std::uint64_t seed) : random_(seed) {}

int Soak::between(int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random_);
}

bool Soak::chance(double per_frame) {
    return std::bernoulli_distribution(per_frame)(random_);
}

void Soak::press(engine::Engine& engine, engine::Key key, bool down) {
    if (auto* input = engine.system<engine::InputSystem>()) input->inject(engine::KeyEvent{key, down});
}

void Soak::before_frame(engine::Engine& engine) {
    engine::Scene& scene = engine.scene();
    // A plain load may put the new scene where the old one was, but its clock starts again.
    const double since_load = engine.time().time_since_scene_load();
    if (&scene != scene_ || since_load < since_load_) {
        scene_ = &scene;
        scene_frame_ = 0;
        panel_button_ = PanelButton::none;
        menu_map_frame_ = between(60, 240);
        menu_play_frame_ = menu_map_frame_ + between(60, 150);
        if (frame_ == 0) home_level_ = game::_moje::level_number_of(scene.name());
    }
    since_load_ = since_load;
    for (auto it = held_.begin(); it != held_.end();) {
        if (it->release_frame > frame_) {
            ++it;
            continue;
        }
        press(engine, it->key, false);
        it = held_.erase(it);
    }
    if (scene.find_component<game::_game>()) {
        if (scene_frame_ == 0) ++level_starts_;
        play_level(engine);
    } else if (scene.find_component<game::_menu>()) {
        drive_menu(engine);
    }
    ++scene_frame_;
    ++frame_;
}

void Soak::play_level(engine::Engine& engine) {
    using engine::Key;
    if (frame_ >= next_input_frame_) {
        static constexpr Key kHeld[] = {Key::left, Key::right, Key::up, Key::down, Key::space};
        // g flips gravity, r restarts, p and Escape open and close the options panel.
        static constexpr Key kTapped[] = {Key::g, Key::r, Key::p, Key::escape};
        const bool hold = chance(0.85);
        const Key key = hold ? kHeld[between(0, 4)] : kTapped[between(0, 3)];
        press(engine, key, true);
        held_.push_back({key, frame_ + (hold ? between(5, 120) : 1)});
        next_input_frame_ = frame_ + between(1, 90);
    }

    auto& level = *engine.scene().find_component<game::_game>();
    if (panel_button_ != PanelButton::none) {
        if (scene_frame_ < panel_button_frame_) return;
        if (panel_button_ == PanelButton::menu) {
            level.menu_btn_click();
            ++menu_trips_;
        } else {
            level.total_restart_btn_click();
            ++total_restarts_;
        }
        panel_button_ = PanelButton::none;
        return;
    }
    // About once in 40 s the jelly dies (as in a pit) and once in three minutes it reaches the goal;
    // once in 90 s the level starts over from the beginning, and once in two minutes the player
    // leaves for the menu, both through the panel.
    auto* jelly = engine.scene().find_component<game::move_controller>();
    if (jelly && chance(1.0 / 2400)) {
        jelly->zomri(false, false);
        ++deaths_;
        return;
    }
    // The goal leads to the menu, so only a level the menu leads back to is won.
    if (jelly && home_level_ && chance(1.0 / 10800)) {
        jelly->dotyk_ciel();
        ++goals_;
        return;
    }
    if (chance(1.0 / 5400)) {
        panel_button_ = PanelButton::total_restart;
    } else if (home_level_ && chance(1.0 / 7200)) {
        panel_button_ = PanelButton::menu;
    } else {
        return;
    }
    panel_button_frame_ = scene_frame_ + between(20, 60);
    if (!level.options_menu_prislo) level.options_menu_prid();
}

void Soak::drive_menu(engine::Engine& engine) {
    if (!home_level_) return;
    auto& menu = *engine.scene().find_component<game::_menu>();
    if (scene_frame_ == menu_map_frame_) menu.play_btn_click();
    if (scene_frame_ == menu_play_frame_) {
        menu.ciel = home_level_;
        menu.play2_btn_click();
    }
}

bool Soak::after_frame(engine::Engine& engine) {
    if (frame_ % kMemoryEvery == 0) {
        const std::size_t minute = std::size_t(frame_ / kFramesPerMinute);
        if (peaks_.size() <= minute) peaks_.resize(minute + 1, 0);
        peaks_[minute] = std::max(peaks_[minute], memory_mb());
    }
    if (frame_ % kFramesPerMinute == 0)
        std::printf(
            "soak: minute %d in %s: %d level starts, %d deaths, %d goals, %d total restarts, "
            "%d trips to the menu\n",
            frame_ / kFramesPerMinute, engine.scene().name().c_str(), level_starts_, deaths_, goals_,
            total_restarts_, menu_trips_);
    if (frame_ % kCheckEvery != 0) return true;
    for (const auto& object : engine.scene().objects()) {
        if (const char* what = first_not_finite(*object)) {
            std::printf("soak: frame %d: %s of \"%s\" in %s is not finite\n", frame_, what,
                        object->path().c_str(), engine.scene().name().c_str());
            return false;
        }
    }
    return true;
}

bool Soak::finish() const {
    std::printf("soak: %s peak per minute (MB):", kMemoryName);
    for (double mb : peaks_) std::printf(" %.1f", mb);
    std::printf("\n");
    // Peaks differ by what the minute held (a level and its held copy, or the menu), so windows of a
    // few minutes are compared: the first after start-up with the last whole ones.
    constexpr std::size_t kWindow = 3;
    const std::size_t whole = peaks_.empty() ? 0 : peaks_.size() - 1;  // the last minute is partial
    if (whole < 1 + 2 * kWindow) return true;
    const auto minute = [&](std::size_t m) { return peaks_.begin() + std::ptrdiff_t(m); };
    const double early = *std::max_element(minute(1), minute(1 + kWindow));
    const double late = *std::max_element(minute(whole - kWindow), minute(whole));
    const bool flat = late <= early * 1.05 + 0.5;
    if (!flat)
        std::printf("soak: the %s peak grew from %.1f MB to %.1f MB after the first minutes\n", kMemoryName,
                    early, late);
    return flat;
}

}  // namespace app

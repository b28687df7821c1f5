#pragma once
// Small class-wide helpers every part of the game uses, and the collected on-screen log.
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/math.hpp"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace game {

class _moje {
  public:
    static bool ukaz_logicko;
    static std::string log_str;
    static void reset_class_state();

    // Both ends included.
    static int random_range(int od_vratane, int do_vratane);
    static std::string last_characters(const std::string& str, int number_of_characters);
    // "#rrggbb", "0xrrggbbaa", ...: red, green, blue and optional alpha bytes.
    static engine::Color hexToColor(const std::string& hex);
    // "level007" gives 7; names not starting with "level", or containing "editor", give 0.
    static int levelka_podla_sceny();
    static int level_number_of(const std::string& scene_name);
    // Whether the target's position lies strictly inside the main camera's view widened by `offset`
    // world units on every side (a negative offset narrows it); false without a main camera.
    static bool on_screen(const engine::Transform& target, float offset);
    // Collects a line for the on-screen log window while ukaz_logicko is on.
    static void log(const std::string& txt, bool vymaz_stare = false);
    // Seconds since 2021-01-01 00:00:00 UTC, millisecond resolution.
    static double current_epoch_time();
    // UTC time of day in seconds, millisecond resolution.
    static double milisekundy();

    template <class T>
    static std::string ListToString(const std::vector<T>& list) {
        std::ostringstream out;
        for (const T& item : list) out << item << ", ";
        return out.str();
    }
};

}  // namespace game

/*
 * Small static helpers for random numbers, text, colours, level names, visibility and clock time,
 * plus the text behind the on-screen log. The helpers keep no state between calls; only the log
 * does, in ukaz_logicko and log_str. log() does nothing until ukaz_logicko is set, then makes sure
 * a log_skript window exists and appends to log_str, which that window reads at every drawing.
 */
#include "game/level/_moje.hpp"

#include <chrono>
#include <cstdlib>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/camera.hpp"
#include "game/level/log_skript.hpp"

namespace game {

bool _moje::ukaz_logicko = false;
std::string _moje::log_str;

void _moje::reset_class_state() {
    ukaz_logicko = false;
    log_str.clear();
}

int _moje::random_range(int od_vratane, int do_vratane) {
    // The engine's upper end is exclusive, so (1, 3) asks for range(1, 4). do_vratane must stay
    // below the largest int, or the sum overflows.
    return engine::random::range(od_vratane, do_vratane + 1);
}

std::string _moje::last_characters(const std::string& str, int number_of_characters) {
    if (number_of_characters <= 0) return {};
    std::size_t n = std::size_t(number_of_characters);
    // A request as long as the text or longer returns it whole, which also keeps the unsigned
    // subtraction from wrapping. With "level007" and 3 the result is "007".
    return n >= str.size() ? str : str.substr(str.size() - n);
}

// Strips '#' and "0x" wherever they occur, then reads pairs of hex digits: "#ff8000" becomes
// "ff8000", giving red 1, green 128/255, blue 0 and alpha 1.
engine::Color _moje::hexToColor(const std::string& hex) {
    std::string s;
    for (std::size_t i = 0; i < hex.size(); ++i) {
        if (hex[i] == '#') continue;
        if (hex[i] == '0' && i + 1 < hex.size() && (hex[i + 1] == 'x' || hex[i + 1] == 'X')) {
            ++i;
            continue;
        }
        s += hex[i];
    }
    auto byte = [&](std::size_t at) {
        // A colour cut short gives 0 for each pair that is not complete. The long literal matches
        // strtol's return type, which the lambda's deduced type requires.
        if (at + 2 > s.size()) return 0l;
        return std::strtol(s.substr(at, 2).c_str(), nullptr, 16);
    };
    // Alpha is read only from exactly eight digits; any other length is opaque.
    long a = s.size() == 8 ? byte(6) : 255;
    return {float(byte(0)) / 255.0f, float(byte(2)) / 255.0f, float(byte(4)) / 255.0f, float(a) / 255.0f};
}

// Reads exactly the three characters after "level", so "level012b" gives 12 while "level7" is too
// short and gives 0. Callers cannot tell "level000" from a name that is no level.
int _moje::level_number_of(const std::string& name) {
    if (name.rfind("level", 0) != 0 || name.find("editor") != std::string::npos) return 0;
    if (name.size() < 8) return 0;
    int n = 0;
    for (std::size_t i = 5; i < 8; ++i) {
        if (name[i] < '0' || name[i] > '9') return 0;
        n = n * 10 + (name[i] - '0');
    }
    return n;
}

int _moje::levelka_podla_sceny() {
    return level_number_of(engine::Engine::current().scenes().active_name());
}

bool _moje::on_screen(const engine::Transform& target, float offset) {
    const engine::Camera* camera = engine::Camera::main(engine::Engine::current().scene());
    if (!camera) return false;
    // Half the view's height; w is half its width. With size 5, aspect 2, the camera at x 0 and
    // offset 1, x must lie strictly between -11 and 11.
    const float h = camera->orthographic_size();
    const float w = h * camera->aspect();
    const engine::Vec2 c = camera->transform().position2();
    const engine::Vec2 t = target.position2();
    return (c.x + w) - t.x + offset > 0 && t.x - (c.x - w) + offset > 0 && (c.y + h) - t.y + offset > 0 &&
           t.y - (c.y - h) + offset > 0;
}

double _moje::current_epoch_time() {
    using namespace std::chrono;
    // 2021-01-01 00:00:00 UTC in Unix seconds.
    constexpr double kEpoch2021 = 1609459200.0;
    auto ms = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    double t = double(ms) / 1000.0 - kEpoch2021;
    engine::log::info(">>>>>>   " + std::to_string(t));
    return t;
}

double _moje::milisekundy() {
    using namespace std::chrono;
    auto ms = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    // The remainder by one day's milliseconds restarts at 0 at midnight UTC, so a difference taken
    // across midnight is negative.
    return double(ms % 86400000) / 1000.0;
}

void _moje::log(const std::string& txt, bool vymaz_stare) {
    if (!ukaz_logicko) return;
    // Without a running engine there is no scene to hold a window, but the text is still collected
    // below.
    if (!log_skript::playerInstance && engine::Engine::has_current())
        engine::Engine::current().scene().create_object("log_skript_go").add_component<log_skript>();
    if (vymaz_stare) log_str.clear();
    log_str = log_str.empty() ? txt : log_str + "\n" + txt;
}

}  // namespace game

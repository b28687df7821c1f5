/*
 * Sets up the process-wide state the fuzz targets share and gives them scratch files, captured log
 * lines and checks that abort. start must run first: it names the folder scratch builds paths in,
 * installs the sink that fills what logged returns, and registers the types. The log lines pile up
 * across inputs, so a target calls clear_log before the part whose log it examines.
 */
#include "fuzz/fuzz_support.hpp"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/audio/audio_system.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/layers.hpp"
#include "engine/core/log.hpp"
#include "engine/core/paths.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/physics/physics_system.hpp"
#include "engine/registration/register_engine_types.hpp"
#include "engine/tween/tween_system.hpp"
#include "game/register_game_types.hpp"

namespace fuzz {
namespace {

std::vector<std::string>& log_lines() {
    static std::vector<std::string> lines;
    return lines;
}

std::string& scratch_dir() {
    static std::string dir;
    return dir;
}

// The error_code overload reports a failed removal without throwing, which would end the process
// if it happened during exit.
void remove_scratch() {
    std::error_code ec;
    std::filesystem::remove_all(scratch_dir(), ec);
}

}  // namespace

void start() {
    static bool started = false;
    // A second pass would add another sink, and each warning would then be logged twice.
    if (started) return;
    started = true;
    // /dev/shm keeps a million small writes off the disk.
    const char* base = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp";
    // The process id keeps fuzzers running side by side out of each other's files.
    scratch_dir() = std::string(base) + "/wobble-fuzz-" + std::to_string(::getpid());
    std::filesystem::create_directories(scratch_dir());
    // Registered after scratch_dir's string was constructed, so at exit the handler runs before
    // that string is destroyed.
    std::atexit(remove_scratch);

    engine::log::set_enabled(true);
    engine::log::set_stderr_enabled(false);
    engine::log::set_minimum_level(engine::log::Level::warning);
    engine::log::add_sink([](engine::log::Level level, std::string_view line) {
        if (level >= engine::log::Level::warning) log_lines().emplace_back(line);
    });
    engine::paths::set_data_dir(WOBBLE_FUZZ_DATA_DIR);
    engine::paths::set_user_dir(scratch("user"));
    engine::Layers::load(engine::paths::data("layers.json"));
    auto& registry = engine::TypeRegistry::global();
    engine::register_engine_types(registry);
    game::register_game_types(registry);
    registry.reset_all_class_state();
}

engine::Engine& game_engine() {
    // Held by a pointer that is never deleted, so no engine destructor runs during exit.
    static engine::Engine* engine = [] {
        auto* e = new engine::Engine();
        e->add_system<engine::PhysicsSystem>();
        e->add_system<engine::TweenSystem>();
        e->add_system<engine::AudioSystem>(engine::AudioDeviceDesc{.silent = true});
        return e;
    }();
    return *engine;
}

std::string scratch(const std::string& name) {
    return scratch_dir() + "/" + name;
}

void write_file(const std::string& path, const std::uint8_t* data, std::size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), std::streamsize(size));
    check(bool(out), "cannot write " + path);
}

std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void fail(const std::string& what) {
    std::fprintf(stderr, "fuzz check failed: %s\n", what.c_str());
    std::abort();
}

void expect_clear_error(std::string_view message, const std::string& file) {
    const std::string prefix = file + ": ";
    // The fault needs at least four characters: for the file "a.json" the prefix has 8, so the
    // message must have 12 or more.
    check(message.starts_with(prefix) && message.size() > prefix.size() + 3,
          "unclear error (should name " + file + " and the fault): " + std::string(message));
}

const std::vector<std::string>& logged() {
    return log_lines();
}
void clear_log() {
    log_lines().clear();
}

}  // namespace fuzz

/*
 * Filters each line under one mutex, prints it to stderr and then hands it to the registered
 * sinks. The settings sit in a single State, built on first use, which is also when the
 * environment is read. The setters and write() lock the same mutex.
 */
#include "engine/core/log.hpp"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>

namespace engine::log {
namespace {

struct State {
    std::mutex mutex;
    bool enabled = true;
    bool forced = false;
    bool to_stderr = true;
    Level minimum = Level::info;
    int next_id = 1;
    std::map<int, Sink> sinks;
    State() {
        const char* env = std::getenv("WOBBLE_LOG");
        forced = env && std::string_view(env) == "1";
        if (forced) minimum = Level::debug;
    }
};

State& state() {
    static State s;
    return s;
}

const char* prefix(Level level) {
    switch (level) {
        case Level::debug:
            return "debug";
        case Level::info:
            return "info";
        case Level::warning:
            return "warning";
        case Level::error:
            return "error";
    }
    return "";
}

}  // namespace

void write(Level level, std::string_view message) {
    State& s = state();
    std::map<int, Sink> sinks;
    {
        std::lock_guard lock(s.mutex);
        // Forcing lifts the off switch but not the minimum level; errors pass both tests, as no
        // level is higher.
        if ((!s.enabled && !s.forced && level < Level::error) || level < s.minimum) return;
        if (s.to_stderr)
            std::fprintf(stderr, "[%s] %.*s\n", prefix(level), int(message.size()), message.data());
        // Sinks run from a copy after the lock is released, since the mutex is not recursive: a
        // sink may itself log or add and remove sinks. One removed meanwhile can still get this
        // line.
        sinks = s.sinks;
    }
    for (auto& [id, sink] : sinks) sink(level, message);
}

void set_enabled(bool on) {
    std::lock_guard lock(state().mutex);
    state().enabled = on;
}
void keep_on() {
    std::lock_guard lock(state().mutex);
    state().forced = true;
    state().minimum = Level::debug;
}
bool enabled() {
    std::lock_guard lock(state().mutex);
    return state().enabled || state().forced;
}
void set_minimum_level(Level level) {
    std::lock_guard lock(state().mutex);
    state().minimum = level;
}
int add_sink(Sink sink) {
    std::lock_guard lock(state().mutex);
    // Ids only grow, so the map calls sinks in the order they were added.
    int id = state().next_id++;
    state().sinks[id] = std::move(sink);
    return id;
}
void remove_sink(int id) {
    std::lock_guard lock(state().mutex);
    state().sinks.erase(id);
}
void set_stderr_enabled(bool on) {
    std::lock_guard lock(state().mutex);
    state().to_stderr = on;
}

}  // namespace engine::log

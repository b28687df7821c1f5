#pragma once
// The engine log: levelled lines to stderr and to any extra sinks (such as an on-screen log window).
// Logging can be switched off at run time (errors still show); WOBBLE_LOG=1 (or the --log flag) keeps it on
// in development. All calls come from the main thread, except loader errors, which are serialised by a mutex.
#include <functional>
#include <string>
#include <string_view>

namespace engine::log {

enum class Level { debug, info, warning, error };

void write(Level level, std::string_view message);
inline void debug(std::string_view m) {
    write(Level::debug, m);
}
inline void info(std::string_view m) {
    write(Level::info, m);
}
inline void warning(std::string_view m) {
    write(Level::warning, m);
}
inline void error(std::string_view m) {
    write(Level::error, m);
}

// Off: only errors reach stderr and the sinks, since they tell the player what went wrong (a save
// that failed, a missing file). Forced on by WOBBLE_LOG=1 in the environment or by keep_on().
void set_enabled(bool enabled);
// From now on set_enabled(false) silences nothing and debug lines show too, as with WOBBLE_LOG=1.
void keep_on();
bool enabled();
void set_minimum_level(Level level);

// A sink sees every line that passes the filters. Returns an id for remove_sink.
using Sink = std::function<void(Level, std::string_view)>;
int add_sink(Sink sink);
void remove_sink(int id);

// Keeps stderr quiet (tests); sinks still receive lines.
void set_stderr_enabled(bool enabled);

}  // namespace engine::log

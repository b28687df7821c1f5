#pragma once
// What every fuzz target shares: a one-time start (game data folder, layers, every registered type,
// class-wide state reset, the log kept off stderr but captured), a scratch folder on a RAM disk for
// inputs that only a file reader takes, and checks that end the run with a message when broken.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Engine;
}

namespace fuzz {

// Idempotent; call at the top of every LLVMFuzzerTestOneInput.
void start();

// The game's engine with the systems a headless run has, except drawing; made on first use, kept
// for the whole run.
engine::Engine& game_engine();

// A path in this process's scratch folder (removed at exit).
std::string scratch(const std::string& name);
void write_file(const std::string& path, const std::uint8_t* data, std::size_t size);
std::string read_file(const std::string& path);

// Ends the run as a crash, so libFuzzer keeps the input.
[[noreturn]] void fail(const std::string& what);
inline void check(bool ok, const std::string& what) {
    if (!ok) fail(what);
}
// A rejection must say where (the file first) and what was wrong.
void expect_clear_error(std::string_view message, const std::string& file);

// Error and warning lines logged since the last clear_log().
const std::vector<std::string>& logged();
void clear_log();

}  // namespace fuzz

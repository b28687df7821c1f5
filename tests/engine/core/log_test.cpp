// The log's run-time switch silences the game's chatter, not the errors a player must see.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/log.hpp"

namespace {

TEST(Log, SwitchedOffOnlyErrorsPass) {
    // With this value set the switch does not silence anything, so the info and warning lines
    // would reach the sink and the comparison fail.
    if (const char* env = std::getenv("WOBBLE_LOG"); env && std::string(env) == "1")
        GTEST_SKIP() << "WOBBLE_LOG=1 keeps every line";
    std::vector<std::string> seen;
    const int sink =
        engine::log::add_sink([&](engine::log::Level, std::string_view m) { seen.emplace_back(m); });
    engine::log::set_stderr_enabled(false);
    engine::log::set_enabled(false);
    engine::log::info("som v cieli");
    engine::log::warning("a warning");
    engine::log::error("settings: cannot write settings.json.tmp: No space left on device");
    engine::log::set_enabled(true);
    engine::log::set_stderr_enabled(true);
    // The sink holds seen by reference, so it must go before the vector does. The switches are
    // global and are put back before the check, for the tests that follow.
    engine::log::remove_sink(sink);
    EXPECT_EQ(seen,
              std::vector<std::string>{"settings: cannot write settings.json.tmp: No space left on device"});
}

}  // namespace

/*
 * Listens to the log through a sink that keeps unannounced error lines until check turns them into
 * test failures. The sink holds a pointer to this object, so the destructor must remove it.
 */
#include "support/log_error_watch.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/log.hpp"

namespace test_support {

LogErrorWatch::LogErrorWatch() {
    sink_ = engine::log::add_sink([this](engine::log::Level level, std::string_view line) {
        if (level != engine::log::Level::error) return;
        std::lock_guard lock(mutex_);
        if (!expected(std::string(line))) unexpected_.emplace_back(line);
    });
}

LogErrorWatch::~LogErrorWatch() {
    engine::log::remove_sink(sink_);
}

void LogErrorWatch::expect(std::string part) {
    std::lock_guard lock(mutex_);
    expected_parts_.push_back(std::move(part));
}

// Runs with mutex_ already held by the sink; locking again here would deadlock.
bool LogErrorWatch::expected(const std::string& line) const {
    return std::any_of(expected_parts_.begin(), expected_parts_.end(),
                       [&](const std::string& part) { return line.find(part) != std::string::npos; });
}

void LogErrorWatch::check() {
    std::vector<std::string> lines;
    {
        std::lock_guard lock(mutex_);
        // Taken out under the lock, reported after it is released.
        lines.swap(unexpected_);
    }
    for (const std::string& line : lines) ADD_FAILURE() << "unexpected error in the log: " << line;
}

}  // namespace test_support

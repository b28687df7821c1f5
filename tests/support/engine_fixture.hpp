#pragma once
// A fresh engine per test with the fixture data folder, every registered type and class-wide state
// reset, and the log kept off stderr. An error-level log line fails the test unless it was announced
// with expect_error.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/engine.hpp"
#include "support/log_error_watch.hpp"

namespace test_support {

class EngineTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;
    engine::Scene& scene() { return engine_->scene(); }
    // Frames of 1/60 s.
    void frames(int n) { engine_->run_frames(n); }
    // Error lines containing `part` are part of what the test checks.
    void expect_error(std::string part) { log_errors_.expect(std::move(part)); }

    std::unique_ptr<engine::Engine> engine_;

  private:
    LogErrorWatch log_errors_;
};

std::string fixture(const std::string& relative);

}  // namespace test_support

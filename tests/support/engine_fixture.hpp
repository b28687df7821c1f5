#pragma once
// A fresh engine per test with the fixture data folder, every registered type and class-wide state
// reset, and the log kept off stderr.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/engine.hpp"

namespace test_support {

class EngineTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;
    engine::Scene& scene() { return engine_->scene(); }
    // Frames of 1/60 s.
    void frames(int n) { engine_->run_frames(n); }

    std::unique_ptr<engine::Engine> engine_;
};

std::string fixture(const std::string& relative);

}  // namespace test_support

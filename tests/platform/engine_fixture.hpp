/*
 * Gives tests an engine that advances in steps of a sixtieth of a second, and a behaviour that
 * turns engine callbacks into strings such as "P:start", so a test can compare the order of calls.
 */
#pragma once
// A running engine with an event log that test behaviours write to.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/engine.hpp"

namespace testing_support {

inline constexpr double kFrame = 1.0 / 60.0;

class EngineTest : public ::testing::Test {
 protected:
  platform::Engine engine;
  std::vector<std::string> log;

  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.step(kFrame);
  }
  // Rounds to the nearest whole frame: 0.45 s is 27 frames even if the product lands just under
  // 27.
  void seconds(double s) { frames(static_cast<int>(s * 60 + 0.5)); }
};

// Records every lifecycle call with its object's name.
class Probe : public platform::Behaviour {
 public:
  explicit Probe(std::vector<std::string>& log) : log_(log) {}
  void on_created() override { note("created"); }
  void on_start() override { note("start"); }
  void on_update() override {
    ++updates;
    // Logged on request only, as an entry per frame would bury the other events.
    if (log_updates) note("update");
  }
  void on_fixed_update() override { ++fixed_updates; }
  void on_late_update() override { ++late_updates; }
  void on_enabled() override { note("enabled"); }
  void on_disabled() override { note("disabled"); }
  void on_destroyed() override { note("destroyed"); }
  int updates = 0, fixed_updates = 0, late_updates = 0;
  bool log_updates = false;

 private:
  void note(const char* what) { log_.push_back(game_object().name() + ":" + what); }
  std::vector<std::string>& log_;
};

}  // namespace testing_support

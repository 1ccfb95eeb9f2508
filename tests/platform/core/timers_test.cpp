#include <gtest/gtest.h>

#include "engine_fixture.hpp"

using namespace platform;
using testing_support::EngineTest;

namespace {
struct Owner : Behaviour {};

// Frame numbers at which a callback ran.
struct Hits {
  std::vector<std::uint64_t> frames;
  std::function<void()> recorder(Engine& e) {
    return [this, &e] { frames.push_back(e.time().frame); };
  }
};
}  // namespace

class Timers : public EngineTest {
 protected:
  Owner& owner = engine.create_object("Owner").add_component<Owner>();
  Hits hits;
};

TEST_F(Timers, GameDelayNeverFiresInItsOwnFrameEvenWhenZero) {
  frames(1);
  owner.delay(0, hits.recorder(engine));
  EXPECT_TRUE(hits.frames.empty());
  frames(1);
  EXPECT_EQ(hits.frames, (std::vector<std::uint64_t>{2}));
}

TEST_F(Timers, GameDelayCountsScaledTimeAndStopsAtScaleZero) {
  owner.delay(1.0f, hits.recorder(engine));
  engine.time().time_scale = 0;
  frames(120);
  EXPECT_TRUE(hits.frames.empty());
  engine.time().time_scale = 2;
  frames(29);
  EXPECT_TRUE(hits.frames.empty());
  frames(1);
  EXPECT_EQ(hits.frames.size(), 1u);
}

TEST_F(Timers, RealDelayRunsAtTimeScaleZero) {
  engine.time().time_scale = 0;
  owner.delay_real(0.5f, hits.recorder(engine));
  frames(29);
  EXPECT_TRUE(hits.frames.empty());
  frames(1);
  EXPECT_EQ(hits.frames.size(), 1u);
}

TEST_F(Timers, RepeatFiresOnScheduleOncePerFrameAtMost) {
  owner.repeat(1.0f, 1.0f, hits.recorder(engine));
  frames(60 * 3);
  EXPECT_EQ(hits.frames, (std::vector<std::uint64_t>{60, 120, 180}));
  engine.step(5.0);  // one long frame does not burst
  EXPECT_EQ(hits.frames.size(), 4u);
}

TEST_F(Timers, DeactivationCancelsSilentlyAndReactivationDoesNotRestart) {
  owner.delay(0.5f, hits.recorder(engine));
  owner.repeat(0.1f, 0.1f, hits.recorder(engine));
  owner.game_object().set_active(false);
  owner.game_object().set_active(true);
  frames(120);
  EXPECT_TRUE(hits.frames.empty());
  EXPECT_EQ(owner.pending_timer_count(), 0);
}

TEST_F(Timers, DestroyedOwnerNeverCallsBack) {
  owner.delay(0.1f, hits.recorder(engine));
  engine.destroy(&owner.game_object());
  frames(30);
  EXPECT_TRUE(hits.frames.empty());
}

TEST_F(Timers, CallbacksMayCancelAndAddTimers) {
  Behaviour::TimerId later = 0;
  owner.delay(0.1f, [&] {
    owner.cancel(later);
    owner.delay(0, hits.recorder(engine));
  });
  later = owner.delay(0.2f, [&] { hits.frames.push_back(999); });
  frames(60);
  ASSERT_EQ(hits.frames.size(), 1u);
  EXPECT_NE(hits.frames[0], 999u);
}

TEST_F(Timers, EveryFrameRunsUntilItSaysStop) {
  int n = 0;
  owner.every_frame([&] { return ++n < 5; });
  frames(20);
  EXPECT_EQ(n, 5);
}

// Owners are served in the order they last started waiting: one that ran out of waits joins the
// back when it waits again, one that was freed drops out, one whose waits were cleared and refilled
// by another's callback keeps its place.
TEST_F(Timers, OwnersTakeTurnsInTheOrderTheyStartedWaiting) {
  std::vector<std::string> order;
  auto make = [&](const char* name) -> Owner& { return engine.create_object(name).add_component<Owner>(); };
  auto note = [&](const char* name) { return [&order, name] { order.push_back(name); }; };
  Owner& a = make("A");
  Owner& b = make("B");
  Owner& c = make("C");
  frames(1);
  a.delay(0, note("A"));
  b.repeat(0, 0, note("B"));
  c.repeat(0, 0, note("C"));
  frames(1);
  EXPECT_EQ(order, (std::vector<std::string>{"A", "B", "C"}));

  order.clear();
  a.delay(0, note("A"));  // A had run out: it now comes after B and C
  frames(1);
  EXPECT_EQ(order, (std::vector<std::string>{"B", "C", "A"}));

  order.clear();
  engine.destroy(&b.game_object());
  frames(2);  // B is freed at the end of the first
  EXPECT_EQ(order, (std::vector<std::string>{"B", "C", "C"}));

  // A refilled by C's callback after its waits were cleared keeps its place before C.
  order.clear();
  c.cancel_all_timers();
  frames(1);
  a.repeat(0, 0, note("A"));
  bool refilled = false;
  c.repeat(0, 0, [&] {
    order.push_back("C");
    if (refilled) return;
    refilled = true;
    a.game_object().set_active(false);
    a.game_object().set_active(true);
    a.repeat(0, 0, note("A"));
  });
  frames(2);
  EXPECT_EQ(order, (std::vector<std::string>{"A", "C", "A", "C"}));
}

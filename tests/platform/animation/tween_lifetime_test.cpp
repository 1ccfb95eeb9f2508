// When tweens run, stop and die: inactive and freed targets, zero length, time scale, kills.
#include <gtest/gtest.h>

#include "platform/core/engine.hpp"
#include "platform/graphics/renderer.hpp"
#include "platform/animation/tween_system.hpp"
#include "platform/animation/tweens.hpp"

namespace platform {
namespace {

// Gives each test a new engine with one object, so tweens left running by one test cannot reach
// the next.
class TweenLifetime : public testing::Test {
 protected:
  void run(float seconds) {
    long frames = std::lround(seconds * 60);
    for (long i = 0; i < frames; ++i) engine.step(1.0 / 60);
  }
  Engine engine;
  GameObject& go = engine.create_object("Coin");
};

TEST_F(TweenLifetime, InactiveTargetKeepsTweening) {
  bool done = false;
  Tweens::move(go.transform(), {2, 0, 0}, 0.5f).on_complete([&] { done = true; });
  run(0.1f);
  go.set_active(false);
  // 0.1 s + 0.5 s is more than the tween's 0.5 s, so it has to finish while its target is hidden.
  run(0.5f);
  EXPECT_TRUE(done);
  EXPECT_EQ(go.transform().position(), Vec3(2, 0, 0));
}

TEST_F(TweenLifetime, FreedTargetOrOwnerEndsTheTweenSilently) {
  int calls = 0;
  auto& r = go.add_component<Renderer>();
  Tween move = Tweens::move(go.transform(), {2, 0, 0}, 0.5f).on_update([&] { ++calls; }).on_complete([&] { ++calls; });
  Tween fade = Tweens::fade(r, 0, 0.5f).on_complete([&] { ++calls; });
  GameObject& owner = engine.create_object("Owner");
  // A value tween has no target object of its own. The owner passed last is what ties its life to
  // an object.
  Tween value = Tweens::value(0, 1, 0.5f, [&](float) { ++calls; }, &owner);
  GameObject& other = engine.create_object("Other");
  Sequence seq = Tweens::sequence();
  // The sequence is given no owner. Losing the target of its child must end it as a whole, so the
  // later callback and its completion must not run either.
  seq.append(Tweens::move(other.transform(), {1, 0, 0}, 0.2f)).append_callback([&] { ++calls; });
  seq.on_complete([&] { ++calls; });

  engine.destroy(&go);
  engine.destroy(&owner);
  engine.destroy(&other);
  engine.step(1.0 / 60);  // destruction happens at the end of this frame
  // Updates are still allowed in the frame that frees the objects, so counting starts after it.
  calls = 0;
  run(1);
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(move.is_playing());
  EXPECT_FALSE(fade.is_playing());
  EXPECT_FALSE(value.is_playing());
  EXPECT_FALSE(seq.is_playing());
  // Ended tweens must also leave the system, not just stop calling back.
  EXPECT_EQ(engine.system<TweenSystem>()->running_count(), 0u);
}

TEST_F(TweenLifetime, ZeroLengthTweenCompletesOnItsNextUpdate) {
  int done = 0;
  Tween t = Tweens::move(go.transform(), {3, 0, 0}, 0).on_complete([&] { ++done; });
  EXPECT_EQ(done, 0);  // not inside the call that made it
  EXPECT_EQ(go.transform().position().x, 0);
  EXPECT_TRUE(t.is_playing());
  engine.step(1.0 / 60);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(go.transform().position().x, 3);
  run(0.5f);
  EXPECT_EQ(done, 1);
  // Bad lengths are read as zero.
  Tween bad = Tweens::move(go.transform(), {4, 0, 0}, -1);
  // Both tweens finish in the same step. This one was made last and so writes last, which is why x
  // ends at 5 and not 4.
  Tween nan = Tweens::move(go.transform(), {5, 0, 0}, std::nanf(""));
  engine.step(1.0 / 60);
  EXPECT_FALSE(bad.is_playing());
  EXPECT_FALSE(nan.is_playing());
  EXPECT_EQ(go.transform().position().x, 5);
}

TEST_F(TweenLifetime, TimeScaleZeroStopsGameTweensOnly) {
  float game = 0, real = 0;
  Tweens::value(0, 1, 1, [&](float x) { game = x; }).set_ease(Ease::Linear);
  // set_update(true) makes this tween run on unscaled time.
  Tweens::value(0, 1, 1, [&](float x) { real = x; }).set_ease(Ease::Linear).set_update(true);
  run(0.25f);
  Time::set_time_scale(0);
  run(0.5f);
  EXPECT_NEAR(game, 0.25f, 1e-3);
  EXPECT_NEAR(real, 0.75f, 1e-3);
  // At half scale 0.5 s adds 0.25 s of game time: 0.25 + 0.25 = 0.5.
  Time::set_time_scale(0.5f);
  run(0.5f);
  EXPECT_NEAR(game, 0.5f, 1e-3);
  // The time scale is static, so it is put back for the tests that follow.
  Time::set_time_scale(1);
}

TEST_F(TweenLifetime, KillWithAndWithoutComplete) {
  int done = 0;
  Tween a = Tweens::move(go.transform(), {4, 0, 0}, 1).set_ease(Ease::Linear).on_complete([&] { ++done; });
  run(0.5f);
  a.kill();
  run(0.5f);
  // A plain kill leaves the value where it was, half of 4, and does not call on_complete.
  EXPECT_NEAR(go.transform().position().x, 2, 1e-3);
  EXPECT_EQ(done, 0);
  a.kill(true);  // an ended tween stays ended
  EXPECT_EQ(done, 0);

  int steps = 0;
  Tween b = Tweens::scale(go.transform(), 2, 1).set_delay(5).set_loops(3).on_step([&] { ++steps; }).on_complete([&] {
    ++done;
  });
  // Completing skips the delay and jumps to the end value. It still raises on_step for each of the
  // three loops, then on_complete once.
  b.kill(true);  // even before it started
  EXPECT_EQ(go.transform().local_scale(), Vec3(2, 2, 2));
  EXPECT_EQ(steps, 3);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(b.is_playing());

  Tween endless = Tweens::value(0, 1, 1, [](float) {}).set_loops(-1).on_complete([&] { ++done; });
  run(0.5f);
  // There is no last loop to jump to, but complete still ends the tween and calls back once,
  // taking done from 1 to 2.
  endless.complete();
  EXPECT_EQ(done, 2);
  EXPECT_FALSE(endless.is_playing());
}

TEST_F(TweenLifetime, KillAllByTargetTakesItsRenderersToo) {
  auto& r = go.add_component<Renderer>();
  GameObject& other = engine.create_object("Other");
  bool completed = false;
  Tweens::move(go.transform(), {1, 0, 0}, 1);
  Tweens::fade(r, 0, 1).on_complete([&] { completed = true; });
  Tween survivor = Tweens::move(other.transform(), {1, 0, 0}, 1);
  // Passing the object finds tweens on its transform and on its renderer, and the result is how
  // many were ended. With true they are completed first, hence the end values below.
  EXPECT_EQ(Tweens::kill_all(go, true), 2);
  EXPECT_TRUE(completed);
  EXPECT_EQ(go.transform().position().x, 1);
  EXPECT_EQ(r.alpha(), 0);
  EXPECT_TRUE(survivor.is_playing());
  EXPECT_EQ(Tweens::kill_all(other.transform()), 1);
  EXPECT_FALSE(survivor.is_playing());
}

TEST_F(TweenLifetime, HandlesOfEndedTweensAreHarmless) {
  Tween none;
  // A default handle refers to no tween. Setters must still return something that can be chained.
  none.set_ease(Ease::InBack).set_loops(2).kill(true);
  EXPECT_FALSE(none.is_playing());
  Tween t = Tweens::move(go.transform(), {1, 0, 0}, 0.1f);
  run(0.5f);
  // Neither the new delay nor the callback may take hold on an ended tween; the FAIL would show if
  // it did.
  t.set_delay(1).on_complete([] { FAIL(); });
  t.kill(true);
  run(0.5f);
  EXPECT_EQ(t.duration(), 0);
}

}  // namespace
}  // namespace platform

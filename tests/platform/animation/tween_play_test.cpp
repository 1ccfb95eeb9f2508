// Values through running tweens, loops, sequences and callback order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/engine.hpp"
#include "platform/core/random.hpp"
#include "platform/graphics/renderer.hpp"
#include "platform/animation/tween_group.hpp"
#include "platform/animation/tweens.hpp"

namespace platform {
namespace {

class TweenPlay : public testing::Test {
 protected:
  // Whole frames of 1/60 s, as the headless backend steps.
  void run(float seconds) {
    // Rounds to the nearest frame, with halves going up: 0.375 s is 22.5 frames and runs as 23.
    long frames = std::lround(seconds * 60);
    for (long i = 0; i < frames; ++i) engine.step(1.0 / 60);
  }
  Engine engine;
  GameObject& go = engine.create_object("Fish");
};

TEST_F(TweenPlay, MoveTweensWorldOrLocalPosition) {
  GameObject& parent = engine.create_object("Parent");
  parent.transform().set_position({1, 0, 0});
  // With false the local position is kept, so go shifts to world x = 1 with its parent.
  go.transform().set_parent(&parent.transform(), false);
  GameObject& other = engine.create_object("Other", &parent);

  Tweens::move(go.transform(), {11, 0, 0}, 1).set_ease(Ease::Linear);
  Tweens::move_local(other.transform(), {10, 2, 0}, 1).set_ease(Ease::Linear);
  run(0.5f);
  // The world move goes from 1 to 11 and is at 6 half-way. The local one goes from 0 to 10, so it
  // is at 5, which the parent's offset makes 6 in the world.
  EXPECT_NEAR(go.transform().position().x, 6, 1e-3);
  EXPECT_NEAR(other.transform().local_position().x, 5, 1e-3);
  EXPECT_NEAR(other.transform().position().x, 6, 1e-3);
  run(0.6f);
  EXPECT_EQ(go.transform().position(), Vec3(11, 0, 0));
  EXPECT_EQ(other.transform().local_position(), Vec3(10, 2, 0));
}

TEST_F(TweenPlay, DefaultEaseIsOutQuad) {
  Tweens::move(go.transform(), {4, 0, 0}, 1);
  run(0.5f);
  EXPECT_NEAR(go.transform().position().x, 3, 1e-3);  // 4 * 0.75
}

TEST_F(TweenPlay, FadeAndColourWorkOnAnyRenderer) {
  auto& r = go.add_component<Renderer>();
  Tweens::fade(r, 0, 1).set_ease(Ease::Linear);
  run(0.25f);
  EXPECT_NEAR(r.alpha(), 0.75f, 1e-3);
  EXPECT_EQ(r.color().r, 1);  // a fade leaves the colour alone

  GameObject& label = engine.create_object("Label");
  auto& text = label.add_component<Renderer>();
  Tweens::color(text, Color{1, 0, 0, 0.5f}, 0.5f).set_ease(Ease::Linear);
  run(0.25f);
  EXPECT_NEAR(text.color().g, 0.5f, 1e-3);
  // The colour tween takes alpha along with the other channels: from 1 to 0.5, half-way is 0.75.
  EXPECT_NEAR(text.color().a, 0.75f, 1e-3);
  run(0.5f);
  EXPECT_EQ(text.color(), (Color{1, 0, 0, 0.5f}));
  EXPECT_EQ(r.alpha(), 0);
}

TEST_F(TweenPlay, StartValueIsTakenWhenTheDelayEnds) {
  Tweens::move(go.transform(), {10, 0, 0}, 1).set_ease(Ease::Linear).set_delay(0.5f);
  run(0.25f);
  EXPECT_EQ(go.transform().position().x, 0);
  go.transform().set_position({2, 0, 0});  // moved by game code while the tween waits
  run(0.75f);                              // 0.5 s into the move
  // Measured from the new start: 2 + (10 - 2) * 0.5 = 6. A start taken when the tween was made
  // would give 5.
  EXPECT_NEAR(go.transform().position().x, 6, 1e-2);
}

TEST_F(TweenPlay, ScaleRotateAndValue) {
  Tweens::scale(go.transform(), 3, 1).set_ease(Ease::Linear);
  Tweens::rotate(go.transform(), 90, 1).set_ease(Ease::Linear);
  float v = -1;
  Tweens::value(10, 20, 1, [&](float x) { v = x; }).set_ease(Ease::Linear);
  Vec2 anchored{0, 0};
  // Tweens any value through a getter and a setter. The lambdas refer to a local, so the tween
  // must not be stepped once the test body has ended.
  Tweens::to<Vec2>([&] { return anchored; }, [&](Vec2 p) { anchored = p; }, Vec2{100, -50}, 1, &go)
      .set_ease(Ease::Linear);
  run(0.5f);
  EXPECT_NEAR(go.transform().local_scale().x, 2, 1e-3);
  EXPECT_NEAR(go.transform().local_scale().z, 2, 1e-3);
  EXPECT_NEAR(go.transform().rotation_z(), 45, 1e-2);
  EXPECT_NEAR(v, 15, 1e-3);
  EXPECT_NEAR(anchored.x, 50, 1e-2);
  EXPECT_NEAR(anchored.y, -25, 1e-2);
}

// A loop setup and the value expected after at seconds of 1 s loops.
struct LoopCase {
  LoopType type;
  int loops;
  float at;
  float value;
};

TEST_F(TweenPlay, RestartAndYoyoLoops) {
  const LoopCase cases[] = {
      {LoopType::Restart, 3, 0.25f, 0.25f}, {LoopType::Restart, 3, 1.25f, 0.25f}, {LoopType::Restart, 3, 2.75f, 0.75f},
      {LoopType::Restart, 3, 4.f, 1.f},     {LoopType::Yoyo, 2, 1.25f, 0.75f},    {LoopType::Yoyo, 2, 3.f, 0.f},
      {LoopType::Yoyo, 3, 2.25f, 0.25f},    {LoopType::Yoyo, 3, 5.f, 1.f},
  };
  for (const LoopCase& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.type == LoopType::Yoyo ? "yoyo " : "restart ") << c.loops << " @" << c.at);
    // The tween below names no engine and the fixture's own exists as well. It has to run on this
    // one, made last, as that is the one stepped.
    Engine e;
    float v = -1;
    int steps = 0, completes = 0;
    Tweens::value(0, 1, 1, [&](float x) { v = x; })
        .set_ease(Ease::Linear)
        .set_loops(c.loops, c.type)
        .on_step([&] { ++steps; })
        .on_complete([&] { ++completes; });
    for (long i = 0; i < std::lround(c.at * 60); ++i) e.step(1.0 / 60);
    // Yoyo turns every second loop round: at 1.25 s the value is 1 - 0.25 = 0.75. An even loop
    // count therefore ends at 0 and an odd one at 1.
    EXPECT_NEAR(v, c.value, 1e-3);
    bool finished = c.at >= static_cast<float>(c.loops);
    // Unfinished rows count the whole loops passed, so 2.75 s gives 2 steps. Once finished, the
    // count stays at the number of loops however long it runs on.
    EXPECT_EQ(steps, finished ? c.loops : static_cast<int>(c.at));
    EXPECT_EQ(completes, finished ? 1 : 0);
  }
}

TEST_F(TweenPlay, ColourBlinkLoopsFromItsStartColourThenCompletes) {
  auto& label = go.add_component<Renderer>();
  int done = 0;
  Tween blink = Tweens::color(label, Color{1, 0, 0, 1}, 0.25f).set_loops(6).on_complete([&] {
    ++done;
    // Runs after the last loop has written red, so white is what remains.
    label.set_color(Color::white());
  });
  run(0.25f + 0.125f);  // half-way into the second loop: back near white, heading for red
  EXPECT_GT(label.color().g, 0.2f);
  EXPECT_LT(label.color().g, 0.3f);  // OutQuad at 0.5 is 0.75 of the way
  // Six loops of 0.25 s end at frame 90. These 66 frames reach 89, and the 3 frames of the next
  // run go past the end.
  run(1.1f);
  EXPECT_TRUE(blink.is_playing());
  run(0.05f);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(blink.is_playing());
  EXPECT_EQ(label.color(), Color::white());
}

TEST_F(TweenPlay, EndlessLoopsRunUntilKilled) {
  int steps = 0;
  Tween t = Tweens::value(0, 1, 0.1f, [](float) {}).set_loops(-1).on_step([&] { ++steps; });
  run(2);
  EXPECT_TRUE(t.is_playing());
  // One loop of slack, because summed frame times may put a loop end a frame early or late.
  EXPECT_NEAR(steps, 20, 1);
  t.kill();
  run(0.5f);
  EXPECT_FALSE(t.is_playing());
  EXPECT_NEAR(steps, 20, 1);
}

TEST_F(TweenPlay, SequenceAppendJoinInsertIntervalAndCallback) {
  // -1 lies outside the tweened range and so shows that a setter has not been called yet.
  float a = -1, b = -1, c = -1, d = -1;
  std::vector<std::string> log;
  auto lin = [](float& slot) { return Tweens::value(0, 1, 1, [&slot](float x) { slot = x; }).set_ease(Ease::Linear); };
  Sequence seq = Tweens::sequence();
  // On the timeline a and b share 0 to 1 s, as join starts with the tween appended before it. The
  // interval lasts until 1.5 s, where the callback sits, and c fills 1.5 to 2.5 s. insert places d
  // at 0.25 to 0.75 s without moving the end, so the length is 2.5 s.
  seq.append(lin(a))
      .join(lin(b))
      .append_interval(0.5f)
      .append_callback([&] { log.push_back("callback c=" + std::to_string(c)); })
      .append(lin(c))
      .insert(0.25f, Tweens::value(0, 1, 0.5f, [&](float x) { d = x; }).set_ease(Ease::Linear));
  seq.on_complete([&] { log.push_back("done"); });
  EXPECT_FLOAT_EQ(seq.duration(), 2.5f);

  run(0.5f);
  EXPECT_NEAR(a, 0.5f, 1e-3);
  EXPECT_NEAR(b, 0.5f, 1e-3);
  EXPECT_NEAR(d, 0.5f, 1e-3);
  EXPECT_EQ(c, -1);  // not reached: no value set yet
  run(1.25f);        // 1.75 s: in c
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0], "callback c=-1.000000");  // the callback runs before c starts
  // 1.75 s is 0.25 s into c, which starts at 1.5 s.
  EXPECT_NEAR(c, 0.25f, 1e-3);
  EXPECT_EQ(a, 1);
  run(0.8f);
  EXPECT_EQ(c, 1);
  EXPECT_EQ(log, (std::vector<std::string>{"callback c=-1.000000", "done"}));
  EXPECT_FALSE(seq.is_playing());
}

TEST_F(TweenPlay, LoopingSequenceRestartsItsChildrenAndCallbacksOncePerLoop) {
  go.transform().set_position({0, 0, 0});
  int calls = 0;
  Sequence seq = Tweens::sequence(&go);
  // One loop takes 2 s with the callback at its 1 s mark, so calls are due at 1, 3 and 5 s and the
  // sequence ends at 6 s.
  seq.append(Tweens::move(go.transform(), {1, 0, 0}, 1).set_ease(Ease::Linear))
      .append_callback([&] { ++calls; })
      .append(Tweens::move(go.transform(), {1, 1, 0}, 1).set_ease(Ease::Linear));
  seq.set_loops(3);
  run(2.5f);  // second loop, half-way through the first move: it started again from x = 0
  EXPECT_EQ(calls, 1);
  EXPECT_NEAR(go.transform().position().x, 0.5f, 1e-2);
  EXPECT_NEAR(go.transform().position().y, 0, 1e-2);
  // Reaches 3.5 s, past the second callback at 3 s.
  run(1);
  EXPECT_EQ(calls, 2);
  run(3);
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(go.transform().position(), Vec3(1, 1, 0));
}

TEST_F(TweenPlay, YoyoSequencePlaysBackwards) {
  float v = -1;
  Sequence seq = Tweens::sequence();
  seq.append(Tweens::value(0, 1, 1, [&](float x) { v = x; }).set_ease(Ease::Linear)).append_interval(1);
  seq.set_loops(2, LoopType::Yoyo);
  // The way back starts at 2 s, so 2.75 s stands at 1.25 s on the timeline, inside the interval
  // from 1 to 2 s. The 0.5 s run that follows moves it to 0.75 s, inside the value tween.
  run(2.75f);  // second loop, playing back: still in the interval
  EXPECT_EQ(v, 1);
  run(0.5f);  // back into the value tween
  EXPECT_NEAR(v, 0.75f, 1e-2);
  run(1);
  EXPECT_EQ(v, 0);
}

TEST_F(TweenPlay, CallbackOrderUpdateStepComplete) {
  std::vector<std::string> log;
  Tweens::value(0, 1, 0.05f, [](float) {})
      .set_loops(2)
      .on_update([&] { log.push_back("update"); })
      .on_step([&] { log.push_back("step"); })
      .on_complete([&] { log.push_back("complete"); });
  run(0.1f);  // 6 frames: the loops end after frames 3 and 6
  // The frame that ends a loop logs its update first, then step, and complete comes after the last
  // step.
  std::vector<std::string> expected = {"update", "update", "update", "step",     "update",
                                       "update", "update", "step",   "complete"};
  EXPECT_EQ(log, expected);
}

TEST_F(TweenPlay, CallbacksMayStartAndKillTweens) {
  float a = 0, b = 0;
  Tween victim = Tweens::value(0, 1, 1, [&](float x) { b = x; });
  bool next_done = false;
  Tween next;
  Tweens::value(0, 1, 0.05f, [&](float x) { a = x; })
      .on_update([&] { victim.kill(); })
      .on_complete([&] {
        // Even a zero-length tween started in a callback must wait for the next frame, or a chain
        // of them could run through within one update.
        next = Tweens::value(0, 1, 0, [](float) {}).on_complete([&] { next_done = true; });
        Tweens::value(0, 1, 0.5f, [](float) {}).on_complete([] {});
      });
  run(0.05f);
  EXPECT_EQ(a, 1);
  EXPECT_FALSE(victim.is_playing());
  EXPECT_LT(b, 0.1f);  // killed on its first frame at the latest
  EXPECT_TRUE(next.is_playing());
  EXPECT_FALSE(next_done);  // made during the update: it moves on the next one
  run(1.0f / 60);
  EXPECT_TRUE(next_done);
}

TEST_F(TweenPlay, PunchAndShakeReturnToTheStart) {
  // The shake draws random numbers; a fixed seed makes the bounds below give the same result in
  // each run.
  Random::seed(7);
  go.transform().set_local_scale({0.4f, 0.4f, 1});
  Tween punch = Tweens::punch_scale(go.transform(), {0.1f, 0.1f, 0.1f}, 0.1f, 10, 1).set_ease(Ease::InOutElastic);
  GameObject& button = engine.create_object("Button");
  button.transform().set_local_position({5, 5, 0});
  float max_off = 0;
  Tweens::shake_position(button.transform(), 1, 10, 10, 90, true).set_update(true).on_update([&] {
    Vec3 p = button.transform().local_position();
    max_off = std::max(max_off, Vec2::distance(p.xy(), {5, 5}));
  });
  bool punch_moved = false;
  for (int i = 0; i < 6; ++i) {
    engine.step(1.0 / 60);
    // Compares exactly, since one written value that differs from the start is enough to show that
    // the punch moved.
    punch_moved |= go.transform().local_scale().x != 0.4f;
  }
  EXPECT_TRUE(punch_moved);
  EXPECT_FALSE(punch.is_playing());
  // Six frames are the punch's whole 0.1 s. The end has to restore the start exactly, or repeated
  // punches would make the scale drift.
  EXPECT_EQ(go.transform().local_scale(), Vec3(0.4f, 0.4f, 1));
  run(1);
  EXPECT_GT(max_off, 3);
  // The offset may not exceed the strength of 10; the small extra allows for float rounding.
  EXPECT_LE(max_off, 10.001f);
  EXPECT_EQ(button.transform().local_position(), Vec3(5, 5, 0));
}

TEST_F(TweenPlay, GroupWaitEndsWhenTheLastTweenEnds) {
  TweenGroup group;
  // Lengths of 0.25, 0.5 and 0.75 s, so after 0.5 s at least one tween is still running.
  for (int i = 1; i <= 3; ++i) group.add(Tweens::value(0, 1, 0.25f * i, [](float) {}));
  int fired = 0;
  float at = 0;
  group.when_all([&] {
    ++fired;
    at = Time::time();
  });
  run(0.5f);
  EXPECT_EQ(fired, 0);
  EXPECT_FALSE(group.all_ended());
  run(0.5f);
  EXPECT_EQ(fired, 1);
  // The wait may notice the last end one frame late, so a frame of slack is allowed.
  EXPECT_NEAR(at, 0.75f, 1.0f / 60 + 1e-4);

  TweenGroup empty;
  // An empty group has nothing to wait for, but it still calls back from the next step, so callers
  // can rely on when_all returning first.
  empty.when_all([&] { ++fired; });
  EXPECT_EQ(fired, 1);  // never inside the call
  run(1.0f / 60);
  EXPECT_EQ(fired, 2);

  // A wait whose owner is freed never calls back.
  GameObject& menu = engine.create_object("Menu");
  TweenGroup flights{Tweens::value(0, 1, 0.1f, [](float) {})};
  // The flight would end at 0.1 s, but menu is gone by the end of the first frame, and with it the
  // wait.
  flights.when_all([&] { ++fired; }, &menu);
  engine.destroy(&menu);
  run(0.5f);
  EXPECT_EQ(fired, 2);
}

}  // namespace
}  // namespace platform

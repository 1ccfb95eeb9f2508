// Animator timing: clip events and keys once per play or loop, normalized time, speed, time scale.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/animation/animator.hpp"
#include "platform/core/behaviour.hpp"
#include "platform/core/engine.hpp"

namespace platform {
namespace {

// Records the events in arrival order. The name is stored before react runs, so a handler that
// plays another state or hides the object still leaves its own event in the list.
class Listener : public Behaviour {
 public:
  std::vector<std::string> got;
  std::function<void(std::string_view)> react;
  void on_animation_event(std::string_view name) override {
    got.emplace_back(name);
    if (react) react(name);
  }
  int count(std::string_view name) const {
    int n = 0;
    for (auto& g : got) n += g == name;
    return n;
  }
};

// The base setup has a looping Swim, which is the starting state, and a one-shot Turn, both 0.5 s
// long. The constructor body runs after the member initializers below, so controller and listener
// already exist when it uses them. Tests add the Animator themselves, which lets them extend the
// controller first.
class AnimatorEvents : public testing::Test {
 protected:
  AnimatorEvents() {
    AnimationClip turn("turn", 0.5f);
    // The end event is added before the one at 0.25 s on purpose: events have to come out by their
    // time, not by the order of adding.
    turn.add_event(0, "TurnBegin").add_end_event("TurnDidFinish").add_event(0.25f, "Middle");
    // Stores how many events had arrived when the key ran, which lets a test place the key among
    // the events.
    turn.add_key(0.5f, [this](GameObject&) { got_key_at_end.push_back(listener.got.size()); });
    AnimationClip swim("swim", 0.5f, true);
    swim.add_event(0.25f, "Stroke").add_end_event("LoopEnd");
    controller->add_bool("isTurn").add_state("Swim", swim).add_state("Turn", turn);
    controller->add_transition("Swim", {"Turn", {AnimatorCondition::when("isTurn")}});
    // No conditions and an exit time of 1: Turn goes back to Swim after one whole clip, without
    // any parameter being set.
    controller->add_transition("Turn", {"Swim", {}, true, 1});
  }
  void run(float seconds) {
    // Rounds instead of truncating, since a float product a hair under a whole number would
    // otherwise lose a frame.
    long frames = std::lround(seconds * 60);
    for (long i = 0; i < frames; ++i) engine.step(1.0 / 60);
  }
  Engine engine;
  std::shared_ptr<AnimatorController> controller = std::make_shared<AnimatorController>("Fish");
  GameObject& go = engine.create_object("Fish");
  Listener& listener = go.add_component<Listener>();
  std::vector<std::size_t> got_key_at_end;
};

TEST_F(AnimatorEvents, LoopingClipRaisesItsEventsOncePerLoop) {
  auto& anim = go.add_component<Animator>(controller);
  run(1.6f);  // loops end at 0.5, 1.0 and 1.5
  EXPECT_EQ(listener.count("Stroke"), 3);
  EXPECT_EQ(listener.count("LoopEnd"), 3);
  // Normalized time keeps counting whole loops instead of wrapping: 1.6 s / 0.5 s = 3.2.
  EXPECT_NEAR(anim.normalized_time(), 3.2f, 0.05f);
}

TEST_F(AnimatorEvents, ClipEventsRunOncePerPlayAndKeysComeBeforeEventsAtTheirTime) {
  auto& anim = go.add_component<Animator>(controller);
  anim.play("Turn");
  run(2);  // the turn ends, exit time takes it back to swimming
  EXPECT_EQ(anim.current_state_name(), "Swim");
  std::vector<std::string> turn_events;
  // After the turn, Swim plays on and adds its own events to the same list, so these are left out.
  for (auto& g : listener.got)
    if (g != "Stroke" && g != "LoopEnd") turn_events.push_back(g);
  EXPECT_EQ(turn_events, (std::vector<std::string>{"TurnBegin", "Middle", "TurnDidFinish"}));
  ASSERT_EQ(got_key_at_end.size(), 1u);
  EXPECT_EQ(got_key_at_end[0], 2u);  // after TurnBegin and Middle, before TurnDidFinish

  anim.play("Turn");  // a second play raises them again
  run(0.6f);
  EXPECT_EQ(listener.count("TurnDidFinish"), 2);
  EXPECT_EQ(got_key_at_end.size(), 2u);
}

TEST_F(AnimatorEvents, PlayAtANormalizedTimeSkipsEarlierEvents) {
  auto& anim = go.add_component<Animator>(controller);
  // 0.6 of a 0.5 s clip is 0.3 s, already past Middle at 0.25 s. The 0.3 s run below then passes
  // the end at 0.5 s.
  anim.play("Turn", 0.6f);
  EXPECT_EQ(anim.current_state_name(), "Turn");
  EXPECT_NEAR(anim.normalized_time(), 0.6f, 1e-5);
  run(0.3f);
  EXPECT_EQ(listener.count("TurnBegin"), 0);
  EXPECT_EQ(listener.count("Middle"), 0);
  EXPECT_EQ(listener.count("TurnDidFinish"), 1);
}

TEST_F(AnimatorEvents, HandlerThatChangesStateStopsTheOldClipsEvents) {
  auto& anim = go.add_component<Animator>(controller);
  listener.react = [&](std::string_view name) {
    if (name == "TurnBegin") anim.play("Swim");
  };
  anim.play("Turn");
  run(0.6f);
  EXPECT_EQ(listener.count("Middle"), 0);
  EXPECT_EQ(listener.count("TurnDidFinish"), 0);
  // Swim has played for about 0.6 s, so it passed 0.25 s once and has not yet reached its second
  // Stroke at 0.75 s.
  EXPECT_EQ(listener.count("Stroke"), 1);

  // A handler that hides the object ends the clip there too.
  listener.got.clear();
  listener.react = [&](std::string_view name) {
    if (name == "Stroke") go.set_active(false);
  };
  // Swim goes on from about 0.6 s to 1.1 s, which would cover a Stroke at 0.75 s and a LoopEnd at
  // 1.0 s. Hiding the object at the Stroke must hold back the LoopEnd.
  run(0.5f);
  EXPECT_EQ(listener.count("Stroke"), 1);
  EXPECT_EQ(listener.count("LoopEnd"), 0);
}

TEST_F(AnimatorEvents, AHandlerThatRestartsItsStateRaisesTheEarlierEventsAgain) {
  auto& anim = go.add_component<Animator>(controller);
  // Without this flag every Middle would restart the turn and it would never reach its end.
  bool restarted = false;
  listener.react = [&](std::string_view name) {
    if (name == "Middle" && !restarted) {
      restarted = true;
      anim.play("Turn");
    }
  };
  anim.play("Turn");
  run(0.2f);
  EXPECT_EQ(listener.got, (std::vector<std::string>{"TurnBegin"}));
  run(0.3f);  // Middle restarts the turn from its start
  run(0.6f);
  std::vector<std::string> turn_events;
  for (auto& g : listener.got)
    if (g != "Stroke" && g != "LoopEnd") turn_events.push_back(g);
  EXPECT_EQ(turn_events, (std::vector<std::string>{"TurnBegin", "Middle", "TurnBegin", "Middle", "TurnDidFinish"}));
  // The first play was cut off at 0.25 s, so the key at 0.5 s ran in the second play alone.
  EXPECT_EQ(got_key_at_end.size(), 1u);
}

TEST_F(AnimatorEvents, SpeedTimeScaleUnscaledAndEnabled) {
  controller->add_state("Fast", AnimationClip("fast", 1, true), 2);
  auto& anim = go.add_component<Animator>(controller);
  anim.play("Fast");
  // State speed shortens the reported length: a 1 s clip at speed 2 lasts 0.5 s.
  EXPECT_FLOAT_EQ(anim.current_state_length(), 0.5f);
  run(0.25f);
  EXPECT_NEAR(anim.normalized_time(), 0.5f, 1e-3);
  // The animator's speed multiplies the state's: 0.5 s * 2 * 0.5 adds 0.5 to the normalized time.
  anim.speed = 0.5f;
  run(0.5f);
  EXPECT_NEAR(anim.normalized_time(), 1.0f, 1e-3);

  Time::set_time_scale(0);
  run(0.5f);
  EXPECT_NEAR(anim.normalized_time(), 1.0f, 1e-3);
  anim.unscaled_time = true;
  run(0.5f);
  EXPECT_NEAR(anim.normalized_time(), 1.5f, 1e-3);
  // The time scale is static and outlives this fixture's engine, so it must go back to 1 or later
  // tests would run slowed.
  Time::set_time_scale(1);

  anim.enabled = false;
  run(0.5f);
  EXPECT_NEAR(anim.normalized_time(), 1.5f, 1e-3);
  EXPECT_EQ(anim.current_state_name(), "Fast");
}

TEST_F(AnimatorEvents, ClipListAndLengths) {
  controller->add_state("Swim2", AnimationClip("swim", 0.5f, true));  // a clip shared by two states
  auto& anim = go.add_component<Animator>(controller);
  auto clips = anim.clips();
  // Three states but two clips: the list holds a clip name once, in the order the states were
  // added.
  ASSERT_EQ(clips.size(), 2u);
  EXPECT_EQ(clips[0].name, "swim");
  EXPECT_TRUE(clips[0].looping);
  EXPECT_EQ(clips[1].name, "turn");
  EXPECT_FLOAT_EQ(anim.clip_length("turn"), 0.5f);
  EXPECT_EQ(anim.clip_length("none"), 0);
  EXPECT_FLOAT_EQ(anim.current_state_length(), 0.5f);
}

TEST_F(AnimatorEvents, KeysCanFlipThePicture) {
  // Content keys a turn clip to flip the sprite at its end; here the key writes the flip into a
  // stand-in field so that the test needs no sprite renderer.
  bool flip_x = false;
  AnimationClip turn("turn_left_to_right", 0.3f);
  turn.add_key(0.3f, [&](GameObject&) { flip_x = !flip_x; });
  auto c = std::make_shared<AnimatorController>("Pet");
  c->add_state("TurnLR", turn).add_state("SwimR", AnimationClip("swim_r", 1, true));
  c->add_transition("TurnLR", {"SwimR", {}, true, 1});
  auto& anim = go.add_component<Animator>(c);
  run(0.5f);
  // The flip is a toggle, so a key that ran twice would leave false here.
  EXPECT_TRUE(flip_x);
  EXPECT_EQ(anim.current_state_name(), "SwimR");
}

}  // namespace
}  // namespace platform

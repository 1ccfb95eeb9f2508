// Animator transitions: every condition kind, triggers, exit times, any-state, reactivation.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/animation/animator.hpp"
#include "platform/core/dump_fields.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"

namespace platform {
namespace {

// Builds a controller that starts in A and moves to B as soon as cond holds, as the transition has
// no exit time. It declares one parameter of each type, so a condition of any kind has something
// to test. B has no way out unless the caller adds one.
std::shared_ptr<AnimatorController> two_states(AnimatorCondition cond) {
  auto c = std::make_shared<AnimatorController>("Test");
  c->add_bool("flag").add_int("count").add_float("speed").add_trigger("go");
  c->add_state("A", AnimationClip("a", 1, true)).add_state("B", AnimationClip("b", 1, true));
  c->add_transition("A", {"B", {std::move(cond)}});
  return c;
}

// One row of the table: set changes parameters before a single frame is stepped, and moves tells
// whether that frame must end in B. A set that does nothing tests the parameter's default value.
struct ConditionCase {
  const char* name;
  AnimatorCondition cond;
  std::function<void(Animator&)> set;
  bool moves;
};

TEST(AnimatorStateMachine, EachConditionKind) {
  // The rows with a value equal to the threshold pin down that greater and less are strict: a
  // count of 2 is neither greater nor less than 2.
  const ConditionCase cases[] = {
      {"bool if, true", AnimatorCondition::when("flag"), [](Animator& a) { a.set_bool("flag", true); }, true},
      {"bool if, false", AnimatorCondition::when("flag"), [](Animator& a) { a.set_bool("flag", false); }, false},
      {"bool if-not, false", AnimatorCondition::when_not("flag"), [](Animator&) {}, true},
      {"bool if-not, true", AnimatorCondition::when_not("flag"), [](Animator& a) { a.set_bool("flag", true); }, false},
      {"int greater, above", AnimatorCondition::greater("count", 2), [](Animator& a) { a.set_integer("count", 3); }, true},
      {"int greater, equal", AnimatorCondition::greater("count", 2), [](Animator& a) { a.set_integer("count", 2); }, false},
      {"int less, below", AnimatorCondition::less("count", 2), [](Animator& a) { a.set_integer("count", 1); }, true},
      {"int less, equal", AnimatorCondition::less("count", 2), [](Animator& a) { a.set_integer("count", 2); }, false},
      {"int equals, equal", AnimatorCondition::equals("count", 2), [](Animator& a) { a.set_integer("count", 2); }, true},
      {"int equals, other", AnimatorCondition::equals("count", 2), [](Animator& a) { a.set_integer("count", 3); }, false},
      {"int not-equal, other", AnimatorCondition::not_equal("count", 2), [](Animator& a) { a.set_integer("count", 3); }, true},
      {"int not-equal, equal", AnimatorCondition::not_equal("count", 2), [](Animator& a) { a.set_integer("count", 2); }, false},
      {"float greater", AnimatorCondition::greater("speed", 0.5), [](Animator& a) { a.set_float("speed", 0.6f); }, true},
      {"float greater, equal", AnimatorCondition::greater("speed", 0.5), [](Animator& a) { a.set_float("speed", 0.5f); }, false},
      {"float less", AnimatorCondition::less("speed", -0.5), [](Animator& a) { a.set_float("speed", -1); }, true},
      {"float less, above", AnimatorCondition::less("speed", -0.5), [](Animator&) {}, false},
      {"trigger set", AnimatorCondition::when("go"), [](Animator& a) { a.set_trigger("go"); }, true},
      {"trigger reset", AnimatorCondition::when("go"), [](Animator& a) { a.set_trigger("go"); a.reset_trigger("go"); }, false},
  };
  for (const ConditionCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh engine and animator per row, so that no parameter or trigger carries over to the
    // next.
    Engine engine;
    GameObject& go = engine.create_object("Fish");
    auto& anim = go.add_component<Animator>(two_states(c.cond));
    // The starting state is entered when the component is added, before any frame has run.
    EXPECT_EQ(anim.current_state_name(), "A");
    c.set(anim);
    engine.step(1.0 / 60);
    EXPECT_EQ(anim.current_state_name(), c.moves ? "B" : "A");
  }
}

TEST(AnimatorStateMachine, TriggersAreSpentByTheTransitionThatUsesThem) {
  Engine engine;
  GameObject& go = engine.create_object("Fish");
  auto c = two_states(AnimatorCondition::when("go"));
  c->add_transition("B", {"A", {}, true, 0.5f});  // back after half a clip
  auto& anim = go.add_component<Animator>(c);
  anim.set_trigger("go");
  engine.step(1.0 / 60);
  ASSERT_EQ(anim.current_state_name(), "B");
  // Half of B's 1 s clip is 30 frames. The extra frame gives room for rounding in the summed frame
  // times.
  for (int i = 0; i < 31; ++i) engine.step(1.0 / 60);
  EXPECT_EQ(anim.current_state_name(), "A");
  // The trigger parameter is never set again here. Had it stayed set, A would have moved to B on
  // the first of these frames.
  for (int i = 0; i < 10; ++i) engine.step(1.0 / 60);
  EXPECT_EQ(anim.current_state_name(), "A");  // the trigger was used once
}

TEST(AnimatorStateMachine, ExitTimeWaitsForTheClipAndTheConditions) {
  Engine engine;
  GameObject& go = engine.create_object("Egg");
  auto c = std::make_shared<AnimatorController>("Egg");
  c->add_bool("ready");
  c->add_state("Crack", AnimationClip("crack", 0.5f)).add_state("Open", AnimationClip("open", 1));
  c->add_transition("Crack", {"Open", {AnimatorCondition::when("ready")}, true, 1});
  auto& anim = go.add_component<Animator>(c);
  anim.set_bool("ready", true);
  // 20 frames are 0.33 s of a 0.5 s clip: the condition holds, but the exit time is not reached.
  for (int i = 0; i < 20; ++i) engine.step(1.0 / 60);
  EXPECT_EQ(anim.current_state_name(), "Crack");
  anim.set_bool("ready", false);
  // Now 40 frames, or 0.67 s, have passed. Crack does not loop, yet its exit time has to stay
  // reached, so that the change of ready below moves it in one frame.
  for (int i = 0; i < 20; ++i) engine.step(1.0 / 60);
  EXPECT_EQ(anim.current_state_name(), "Crack");  // past its exit time, but not ready
  anim.set_bool("ready", true);
  engine.step(1.0 / 60);
  EXPECT_EQ(anim.current_state_name(), "Open");
}

// Transitions are looked at again only after something changed; a condition met frames later,
// by a parameter or by reaching another state, must still move it.
TEST(AnimatorStateMachine, ConditionsMetLaterStillMove) {
  Engine engine;
  GameObject& go = engine.create_object("Fish");
  auto c = two_states(AnimatorCondition::greater("count", 2));
  c->add_state("C", AnimationClip("c", 1, true));
  c->add_transition("B", {"C", {AnimatorCondition::when("flag")}});
  auto& anim = go.add_component<Animator>(c);
  auto frames = [&](int n) {
    for (int i = 0; i < n; ++i) engine.step(1.0 / 60);
  };
  anim.set_bool("flag", true);  // waits in A: B's own condition is already met
  frames(5);
  // The condition is greater than 2, so this change makes the transition be looked at again
  // without letting it pass.
  anim.set_integer("count", 2);
  frames(5);
  EXPECT_EQ(anim.current_state_name(), "A");
  anim.set_integer("count", 3);
  // flag has been true all along, but this frame stops in B: one step takes one transition, and
  // the move to C needs the next.
  frames(1);
  EXPECT_EQ(anim.current_state_name(), "B");
  frames(1);
  EXPECT_EQ(anim.current_state_name(), "C");  // entering B is a change of its own
}

// A copy of a controller plays on its own, even once the one it was copied from is gone.
TEST(AnimatorStateMachine, ACopiedControllerPlaysItsOwnStates) {
  Engine engine;
  GameObject& go = engine.create_object("Fish");
  auto original = two_states(AnimatorCondition::when("flag"));
  auto& first = go.add_component<Animator>(original);
  first.set_bool("flag", true);
  engine.step(1.0 / 60);  // the original has been played, so it has been prepared
  ASSERT_EQ(first.current_state_name(), "B");
  auto copy = std::make_shared<AnimatorController>(*original);
  // Drops the test's own reference; set_controller below then replaces the one given to the
  // animator. The copy must not depend on anything prepared inside the original, since nothing
  // here keeps that alive any longer.
  original.reset();
  first.set_controller(copy);
  // Set again for the new controller, so the move to B has to come from the copy's own transition.
  first.set_bool("flag", true);
  engine.step(1.0 / 60);
  EXPECT_EQ(first.current_state_name(), "B");
}

TEST(AnimatorStateMachine, AnyStateTransitionsComeFirstAndDoNotRestartThemselves) {
  Engine engine;
  GameObject& go = engine.create_object("Fish");
  auto c = two_states(AnimatorCondition::when("flag"));
  c->add_bool("isDead").add_state("Dead", AnimationClip("dead", 1));
  c->add_any_state_transition({"Dead", {AnimatorCondition::when("isDead")}});
  auto& anim = go.add_component<Animator>(c);
  anim.set_bool("flag", true);
  // Both conditions hold in the same frame. The transition from A to B was added first, yet the
  // any-state one has to win.
  anim.set_bool("isDead", true);
  engine.step(1.0 / 60);
  EXPECT_EQ(anim.current_state_name(), "Dead");
  // isDead stays true throughout. If Dead could enter itself again, the time would go back to the
  // start each frame instead of reaching 30 / 60 = 0.5.
  for (int i = 0; i < 30; ++i) engine.step(1.0 / 60);
  EXPECT_NEAR(anim.normalized_time(), 0.5f, 0.02f);  // not re-entered every frame
}

TEST(AnimatorStateMachine, ReactivationPlaysTheDefaultStateWithDefaultParameters) {
  Engine engine;
  GameObject& go = engine.create_object("Egg");
  auto& anim = go.add_component<Animator>(two_states(AnimatorCondition::when("flag")));
  anim.set_bool("flag", true);
  anim.set_integer("count", 4);
  engine.step(1.0 / 60);
  ASSERT_EQ(anim.current_state_name(), "B");
  go.set_active(false);
  // Parameters go back to their defaults when the object is hidden, not when it is shown. That
  // order is what lets a value set in between survive.
  EXPECT_FALSE(anim.get_bool("flag"));
  anim.set_integer("count", 7);  // set while hidden: kept
  go.set_active(true);
  // The default state is in place as soon as set_active returns, without a frame being stepped.
  EXPECT_EQ(anim.current_state_name(), "A");
  EXPECT_EQ(anim.normalized_time(), 0);
  EXPECT_EQ(anim.get_integer("count"), 7);
  engine.step(1.0 / 60);
  // flag was true before the object was hidden. Had it survived, this frame would have moved A to
  // B.
  EXPECT_EQ(anim.current_state_name(), "A");
}

TEST(AnimatorStateMachine, BadNamesAreReportedAndIgnored) {
  Engine engine;
  std::vector<std::string> lines;
  // The sink is global and holds a reference to the local lines, so it has to be removed before
  // this test returns.
  Log::set_sink([&](std::string_view, std::string_view line) { lines.emplace_back(line); });
  GameObject& go = engine.create_object("Fish");
  auto& anim = go.add_component<Animator>(two_states(AnimatorCondition::when("flag")));
  anim.set_bool("nope", true);
  anim.set_integer("flag", 1);  // a bool, not an int
  anim.play("Nowhere");
  EXPECT_FALSE(anim.get_bool("nope"));
  EXPECT_FALSE(anim.get_bool("flag"));
  EXPECT_EQ(anim.current_state_name(), "A");
  // One line for each wrong call: the unknown parameter, the wrong type and the unknown state. The
  // failed set_integer must also leave flag false.
  EXPECT_EQ(lines.size(), 3u);
  Log::set_sink({});

  AnimatorController bad("Bad");
  bad.add_float("speed").add_state("A", AnimationClip("a", 1));
  bad.add_transition("A", {"Z", {AnimatorCondition::equals("speed", 1), AnimatorCondition::when("missing")}});
  EXPECT_EQ(bad.validate().size(), 3u);  // no state Z, float equality, no parameter
  // A trigger is tested with when, like a bool, and validate must accept that.
  EXPECT_TRUE(two_states(AnimatorCondition::when("go"))->validate().empty());

  // No controller at all: calls are harmless.
  auto& empty = engine.create_object("Empty").add_component<Animator>();
  // Swallows the messages from the calls below, as this part checks just that they do nothing.
  Log::set_sink([](std::string_view, std::string_view) {});
  empty.set_bool("x", true);
  empty.play("A");
  Log::set_sink({});
  engine.step(1.0 / 60);
  EXPECT_EQ(empty.current_state_name(), "");
}

TEST(AnimatorStateMachine, ParametersAreFoundByTheirWholeName) {
  // Names that share a length and one or both of their ends, short and long.
  const char* names[] = {"a", "b", "ab", "ba", "abc", "acb", "isEat", "isEbt", "isDead", "isStarveState",
                         "isStarveStatf", "abcdefgh_1_ijklmnop", "abcdefgh_2_ijklmnop", "abcdefghijklmnop",
                         "abcdefghijklmnoq", ""};
  AnimatorController c("Names");
  for (const char* n : names) c.add_bool(n);
  // An index is the position in the order of adding. The empty string is a name like the others
  // and has to be found at 15.
  for (std::size_t i = 0; i < std::size(names); ++i) EXPECT_EQ(c.parameter_index(names[i]), int(i)) << names[i];
  // Near misses that a check of length and a few characters could let through: "isEa" is a prefix
  // of a real name, "isEatt" is one longer, and the last two differ in one character, in the
  // middle or at the start.
  for (const char* miss : {"c", "aa", "isEa", "isEatt", "abcdefgh_3_ijklmnop", "bbcdefghijklmnop"})
    EXPECT_EQ(c.parameter_index(miss), -1) << miss;
  c.add_int("isEat", 4);  // a second add replaces the parameter in its place
  EXPECT_EQ(c.parameter_index("isEat"), 6);
  // The type changes from Bool to Int while the index stays 6, so indices looked up earlier stay
  // good.
  EXPECT_EQ(c.parameters()[6].type, AnimatorParameterType::Int);
}

TEST(AnimatorStateMachine, DescribeShowsStateAndParameters) {
  Engine engine;
  GameObject& go = engine.create_object("Fish");
  auto& anim = go.add_component<Animator>(two_states(AnimatorCondition::when("flag")));
  anim.set_integer("count", 3);
  DumpFields f;
  anim.describe(f);
  // Gives null for a missing key, so the ASSERT_NE before each use ends the test instead of
  // letting it read through a null pointer.
  auto find = [&](const std::string& key) -> const DumpFields::Value* {
    for (auto& [k, v] : f.items())
      if (k == key) return &v;
    return nullptr;
  };
  ASSERT_NE(find("state"), nullptr);
  EXPECT_EQ(std::get<std::string>(*find("state")), "A");
  ASSERT_NE(find("param.count"), nullptr);
  // std::get by type throws when another type is held, so these lines also check that an int
  // parameter is dumped as long long and a bool as bool.
  EXPECT_EQ(std::get<long long>(*find("param.count")), 3);
  ASSERT_NE(find("param.flag"), nullptr);
  EXPECT_EQ(std::get<bool>(*find("param.flag")), false);
}

}  // namespace
}  // namespace platform

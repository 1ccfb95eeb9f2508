// Trigger contacts across fixed steps: enter, stay, exit; exits when a side leaves the world;
// which pairs report; handlers that destroy or disable things mid-delivery.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <ostream>
#include <string>
#include <vector>

#include "platform/physics/box_collider_2d.hpp"
#include "platform/physics/circle_collider_2d.hpp"
#include "platform/core/engine.hpp"
#include "platform/physics/physics_2d.hpp"
#include "platform/physics/physics_system.hpp"
#include "platform/core/scene_manager.hpp"

namespace platform {
namespace {

using Log = std::vector<std::string>;

class Recorder : public Behaviour {
 public:
  explicit Recorder(Log& log) : log_(&log) {}
  std::function<void(Collider2D&)> on_enter;
  void on_trigger_enter(Collider2D& other) override {
    note("enter", other);
    if (on_enter) on_enter(other);
  }
  void on_trigger_stay(Collider2D& other) override { note("stay", other); }
  void on_trigger_exit(Collider2D& other) override { note("exit", other); }

 private:
  void note(const char* what, Collider2D& other) {
    log_->push_back(game_object().name() + " " + what + " " + other.game_object().name());
  }
  Log* log_;
};

void frames(Engine& e, int n) {
  for (int i = 0; i < n; ++i) e.step(1.0 / 60);
}

struct World {
  Log log;
  Engine engine;
  GameObject& add(const std::string& name, Vec2 at, bool trigger, GameObject* parent = nullptr) {
    GameObject& go = engine.create_object(name, parent);
    go.transform().set_position(at);
    go.add_component<BoxCollider2D>(Vec2{1, 1}).is_trigger = trigger;
    go.add_component<Recorder>(log);
    return go;
  }
  Log take() { return std::exchange(log, {}); }
};

TEST(TriggerContacts, EnterThenStayEachFixedStepThenExit) {
  World w;
  GameObject& a = w.add("A", {0, 0}, true);
  w.add("B", {0.5f, 0}, false);
  // At 60 frames per second the 0.02 s step first runs in frame 2, then once a frame to frame 6.
  frames(w.engine, 1);
  EXPECT_TRUE(w.take().empty());
  frames(w.engine, 1);
  EXPECT_EQ(w.take(), (Log{"A enter B", "B enter A"}));
  frames(w.engine, 4);
  Log stays;
  for (int i = 0; i < 4; ++i) stays.insert(stays.end(), {"A stay B", "B stay A"});
  EXPECT_EQ(w.take(), stays);

  a.transform().set_position({3, 0});
  frames(w.engine, 1);  // frame 7 has no fixed step
  EXPECT_TRUE(w.take().empty());
  frames(w.engine, 1);
  EXPECT_EQ(w.take(), (Log{"A exit B", "B exit A"}));
  frames(w.engine, 3);
  EXPECT_TRUE(w.take().empty());
  EXPECT_EQ(w.engine.system<PhysicsSystem>()->contact_count(), 0u);
}

TEST(TriggerContacts, OnlyPairsWithATriggerOnTwoObjectsReport) {
  World w;
  w.add("Solid1", {0, 0}, false);
  w.add("Solid2", {0.2f, 0}, false);
  GameObject& both = w.add("Both", {10, 0}, true);
  both.add_component<CircleCollider2D>(1.f).is_trigger = true;  // same object: never a pair
  frames(w.engine, 3);
  EXPECT_TRUE(w.take().empty());

  // A child is an object of its own, so it pairs with its parent.
  w.add("Child", {10.2f, 0}, false, &both);
  frames(w.engine, 1);
  // One pair per collider of Both.
  EXPECT_EQ(w.take(), (Log{"Both enter Child", "Child enter Both", "Both enter Child", "Child enter Both"}));
}

// A listener whose hooks are not public still counts as one.
class HiddenListener : public Behaviour {
 public:
  int enters = 0;

 protected:
  void on_trigger_enter(Collider2D&) override { ++enters; }
};
struct Silent : Behaviour {
  void on_update() override {}
};

TEST(TriggerContacts, OnlyPairsThatSomeoneHearsAndWhoseLayersReportAreMade) {
  Engine engine;
  auto body = [&](const char* name, Vec2 at, int layer) -> GameObject& {
    GameObject& go = engine.create_object(name);
    go.transform().set_position(at);
    go.set_layer(layer);
    go.add_component<BoxCollider2D>(Vec2{1, 1}).is_trigger = true;
    go.add_component<Silent>();
    return go;
  };
  auto* physics = engine.system<PhysicsSystem>();
  // Nobody listens: no contact at all.
  GameObject& a = body("A", {0, 0}, 3);
  GameObject& b = body("B", {0.5f, 0}, 3);
  frames(engine, 2);
  EXPECT_EQ(physics->contact_count(), 0u);
  // One side starts listening: the pair is made and that side hears it.
  auto& ear = a.add_component<HiddenListener>();
  frames(engine, 1);
  EXPECT_TRUE(physics->in_contact(*a.get_component<Collider2D>(), *b.get_component<Collider2D>()));
  EXPECT_EQ(ear.enters, 1);

  // Layers that do not report to each other make no pair, both ways round, even with listeners.
  Physics2D::ignore_layer_collision(3, 4);
  EXPECT_TRUE(Physics2D::get_ignore_layer_collision(4, 3));
  GameObject& c = body("C", {0, 0.5f}, 4);
  auto& c_ear = c.add_component<HiddenListener>();
  frames(engine, 2);
  EXPECT_EQ(c_ear.enters, 0);
  EXPECT_EQ(ear.enters, 1);
  EXPECT_EQ(physics->contact_count(), 1u);  // A with B still
  Physics2D::ignore_layer_collision(3, 4, false);
  frames(engine, 1);
  EXPECT_EQ(c_ear.enters, 2);  // with A and with B
  EXPECT_EQ(ear.enters, 2);
}

// Behaviours that each override one hook, one of them privately: each hears its own hook at the
// moments a full listener would, and the calls keep the order the behaviours were added in.
struct EnterOnly : Behaviour {
  explicit EnterOnly(Log& l) : log(&l) {}
  void on_trigger_enter(Collider2D&) override { log->push_back("enter"); }
  Log* log;
};
struct StayOnly : Behaviour {
  explicit StayOnly(Log& l) : log(&l) {}
  void on_trigger_stay(Collider2D&) override { log->push_back("stay"); }
  Log* log;
};
class PrivateExit : public Behaviour {
 public:
  explicit PrivateExit(Log& l) : log(&l) {}

 private:
  void on_trigger_exit(Collider2D&) override { log->push_back("exit"); }
  Log* log;
};

static_assert(contact_hooks_of<EnterOnly>() == kHookEnter && contact_hooks_of<StayOnly>() == kHookStay);
static_assert(contact_hooks_of<PrivateExit>() == kHookExit);  // a private override counts
static_assert(contact_hooks_of<Silent>() == 0);

TEST(TriggerContacts, BehavioursOverridingOneHookHearItAtTheirMoments) {
  Log log;
  Engine engine;
  GameObject& a = engine.create_object("A");
  a.add_component<BoxCollider2D>(Vec2{1, 1}).is_trigger = true;
  a.add_component<StayOnly>(log);
  a.add_component<PrivateExit>(log);
  a.add_component<EnterOnly>(log);
  GameObject& b = engine.create_object("B");
  b.add_component<BoxCollider2D>(Vec2{1, 1});
  frames(engine, 2);
  EXPECT_EQ(log, (Log{"enter"}));
  frames(engine, 2);
  EXPECT_EQ(log, (Log{"enter", "stay", "stay"}));
  b.transform().set_position({5, 0});
  frames(engine, 1);
  EXPECT_EQ(log, (Log{"enter", "stay", "stay", "exit"}));
  // A side that only hears exits still ends its contact when it leaves the world.
  log.clear();
  b.transform().set_position({0, 0});
  frames(engine, 1);
  b.set_active(false);
  EXPECT_EQ(log, (Log{"enter", "exit"}));
}

struct Counter : Behaviour {
  void on_trigger_enter(Collider2D&) override {}
};

// A crowd on layers that do and do not report to themselves and to each other, some outside the
// matrix, moved about for many steps: the contacts are exactly the pairs a test of every pair
// against every other finds.
TEST(TriggerContacts, ContactsAreExactlyTheOverlappingPairsThatReport) {
  Physics2D::ignore_layer_collision(8, 8);
  Physics2D::ignore_layer_collision(10, 10);
  Physics2D::ignore_layer_collision(3, 10);
  Engine engine;
  auto* physics = engine.system<PhysicsSystem>();
  std::mt19937 rng(7);
  auto uniform = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
  const int layers[] = {0, 3, 8, 8, 8, 10, 10, 10, -1, 40};
  std::vector<Collider2D*> colliders;
  for (int i = 0; i < 90; ++i) {
    GameObject& go = engine.create_object("O" + std::to_string(i));
    go.set_layer(layers[i % 10]);
    go.transform().set_position({uniform(-6, 6), uniform(-4, 4)});
    Collider2D* c = nullptr;
    if (i % 3 == 0) c = &go.add_component<BoxCollider2D>(Vec2{uniform(0.2f, 2), uniform(0.2f, 2)});
    else c = &go.add_component<CircleCollider2D>(uniform(0.1f, 1));
    c->is_trigger = i % 4 != 1;
    if (i % 5 != 2) go.add_component<Counter>();
    colliders.push_back(c);
    if (i % 9 == 0) colliders.push_back(&go.add_component<CircleCollider2D>(0.3f));  // a second one
  }
  auto reports = [](int a, int b) {
    if (a < 0 || a > 31 || b < 0 || b > 31) return true;
    return !Physics2D::get_ignore_layer_collision(a, b);
  };
  for (int step = 0; step < 40; ++step) {
    for (Collider2D* c : colliders) {
      Transform& t = c->transform();
      t.set_position(t.position() + Vec3{uniform(-0.4f, 0.4f), uniform(-0.4f, 0.4f), 0});
    }
    physics->fixed_step(0.02f);
    int expected = 0;
    for (std::size_t i = 0; i < colliders.size(); ++i)
      for (std::size_t j = i + 1; j < colliders.size(); ++j) {
        const Collider2D& a = *colliders[i];
        const Collider2D& b = *colliders[j];
        const GameObject& ga = a.game_object();
        const GameObject& gb = b.game_object();
        const bool want = &ga != &gb && (a.is_trigger || b.is_trigger) &&
                          (ga.contact_hooks() || gb.contact_hooks()) && reports(ga.layer(), gb.layer()) &&
                          a.is_touching(b);
        expected += want;
        ASSERT_EQ(physics->in_contact(a, b), want) << ga.name() << " with " << gb.name() << " at step " << step;
      }
    EXPECT_EQ(physics->contact_count(), std::size_t(expected));
  }
  Physics2D::ignore_layer_collision(8, 8, false);
  Physics2D::ignore_layer_collision(10, 10, false);
  Physics2D::ignore_layer_collision(3, 10, false);
}

TEST(TriggerContacts, EveryCreatedBehaviourHearsEvenWhenDisabled) {
  World w;
  GameObject& a = w.add("A", {0, 0}, true);
  a.add_component<Recorder>(w.log).set_enabled(false);
  w.add("B", {0, 0}, false);
  frames(w.engine, 2);
  EXPECT_EQ(w.take(), (Log{"A enter B", "A enter B", "B enter A"}));
}

TEST(TriggerContacts, ReportsChangesOfTheTriggerFlagAndActivation) {
  World w;
  GameObject& a = w.add("A", {0, 0}, true);
  GameObject& b = w.add("B", {0, 0}, false);
  b.set_active(false);
  frames(w.engine, 2);
  EXPECT_TRUE(w.take().empty());
  b.set_active(true);
  frames(w.engine, 1);
  EXPECT_EQ(w.take(), (Log{"A enter B", "B enter A"}));
  a.get_component<Collider2D>()->is_trigger = false;  // two solid colliders: the pair ends
  frames(w.engine, 1);
  EXPECT_EQ(w.take(), (Log{"A exit B", "B exit A"}));
}

struct LeaveCase {
  const char* name;
  std::function<void(World&, GameObject& a)> leave;
  std::function<void(World&, GameObject& a)> come_back;  // null: A is gone for good
  bool a_hears_exit;
  bool exit_at_once;  // before the next frame; else during it
};

void PrintTo(const LeaveCase& c, std::ostream* os) { *os << c.name; }

class TriggerLeave : public ::testing::TestWithParam<LeaveCase> {};

TEST_P(TriggerLeave, OtherSideHearsExitOnce) {
  const LeaveCase& c = GetParam();
  World w;
  GameObject& holder = w.engine.create_object("Holder");
  GameObject& a = w.add("A", {0, 0}, true, &holder);
  Ref<GameObject> a_ref(a);
  w.add("B", {0.3f, 0}, false);
  frames(w.engine, 2);
  w.take();

  c.leave(w, a);
  if (!c.exit_at_once) {
    EXPECT_TRUE(w.log.empty());
    frames(w.engine, 1);
  }
  Log expected;
  if (c.a_hears_exit) expected.push_back("A exit B");
  expected.push_back("B exit A");
  EXPECT_EQ(w.take(), expected);
  EXPECT_EQ(w.engine.system<PhysicsSystem>()->contact_count(), 0u);
  frames(w.engine, 3);
  EXPECT_TRUE(w.take().empty());

  if (!c.come_back) {
    EXPECT_FALSE(a_ref);
    return;
  }
  c.come_back(w, a);
  frames(w.engine, 1);
  EXPECT_EQ(w.take(), (Log{"A enter B", "B enter A"}));
}

INSTANTIATE_TEST_SUITE_P(
    Ways, TriggerLeave,
    ::testing::Values(
        LeaveCase{"disable_collider", [](World&, GameObject& a) { a.get_component<Collider2D>()->set_enabled(false); },
                  [](World&, GameObject& a) { a.get_component<Collider2D>()->set_enabled(true); }, true, true},
        LeaveCase{"deactivate_object", [](World&, GameObject& a) { a.set_active(false); },
                  [](World&, GameObject& a) { a.set_active(true); }, false, true},
        LeaveCase{"deactivate_parent", [](World&, GameObject& a) { a.parent()->set_active(false); },
                  [](World&, GameObject& a) { a.parent()->set_active(true); }, false, true},
        LeaveCase{"destroy_object", [](World& w, GameObject& a) { w.engine.destroy(&a); }, nullptr, false, false},
        LeaveCase{"destroy_parent", [](World& w, GameObject& a) { w.engine.destroy(a.parent()); }, nullptr, false,
                  false}),

    [](const auto& info) { return std::string(info.param.name); });

TEST(TriggerContacts, DestroyingBothSidesTellsNobody) {
  World w;
  GameObject& a = w.add("A", {0, 0}, true);
  GameObject& b = w.add("B", {0, 0}, true);
  frames(w.engine, 2);
  w.take();
  w.engine.destroy(&a);
  w.engine.destroy(&b);
  frames(w.engine, 2);
  EXPECT_TRUE(w.take().empty());
}

TEST(TriggerContacts, SceneLoadEndsContactsWithPersistentObjects) {
  World w;
  SceneManager::register_builder("PhysicsEmptyScene", [](Engine&) {});
  GameObject& keeper = w.add("Keeper", {0, 0}, true);
  w.engine.dont_destroy_on_load(keeper);
  w.add("Local", {0, 0}, false);
  frames(w.engine, 2);
  w.take();
  SceneManager::load_scene("PhysicsEmptyScene");  // at the end of the frame, after its step
  frames(w.engine, 1);
  EXPECT_EQ(w.take(), (Log{"Keeper stay Local", "Local stay Keeper", "Keeper exit Local"}));
  frames(w.engine, 2);
  EXPECT_TRUE(w.take().empty());
}

TEST(TriggerContacts, HandlerDestroyingTheOtherSide) {
  // The fish eats the food on contact; the food still exists for the rest of the frame.
  World w;
  GameObject& fish = w.add("Fish", {0, 0}, false);
  GameObject& food = w.add("Food", {0.2f, 0}, true);
  Ref<GameObject> food_ref(food);
  fish.get_component<Recorder>()->on_enter = [&](Collider2D& other) { w.engine.destroy(&other.game_object()); };
  frames(w.engine, 2);
  EXPECT_EQ(w.take(), (Log{"Fish enter Food", "Food enter Fish", "Fish exit Food"}));
  EXPECT_FALSE(food_ref);
  frames(w.engine, 2);
  EXPECT_TRUE(w.take().empty());
}

TEST(TriggerContacts, HandlerEndingContactsMidDeliveryKeepsEachSideBalanced) {
  // A's first enter turns A's collider off. B never heard its enter, so it hears no exit; the
  // contact with C, found in the same step, is dropped before anyone hears of it.
  World w;
  GameObject& a = w.add("A", {0, 0}, true);
  w.add("B", {0.3f, 0}, false);
  w.add("C", {-0.3f, 0}, false);
  a.get_component<Recorder>()->on_enter = [&](Collider2D&) { a.get_component<Collider2D>()->set_enabled(false); };
  frames(w.engine, 2);
  EXPECT_EQ(w.take(), (Log{"A enter B", "A exit B"}));
  frames(w.engine, 2);
  EXPECT_TRUE(w.take().empty());
}

TEST(TriggerContacts, HandlerDeactivatingTheOtherSide) {
  World w;
  GameObject& a = w.add("A", {0, 0}, true);
  GameObject& b = w.add("B", {0, 0}, false);
  a.get_component<Recorder>()->on_enter = [&](Collider2D& other) { other.game_object().set_active(false); };
  frames(w.engine, 2);
  EXPECT_EQ(w.take(), (Log{"A enter B", "A exit B"}));
  EXPECT_FALSE(b.active_self());
}

}  // namespace
}  // namespace platform
